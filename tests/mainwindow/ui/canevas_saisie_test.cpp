// Le canevas de la fenêtre principale mené à la souris et au clavier, sous la plate-forme
// hors écran : un rectangle de murs cliqué puis fermé par « C », le plan peint sur le
// canevas, la boîte flottante qui montre l'angle et la longueur et reçoit une longueur
// tapée, son bouton droit, le dialogue des parois et le dialogue des pièces.

#include "fenetre_canevas_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "commun/pixels_test.h"
#include "editor/barre_outils.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "identification/paroi_essai.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Ferme, dès qu'il s'ouvre, chaque dialogue modal, et garde leurs textes : la légende du
// dialogue des parois (validé), rien pour la feuille des coefficients U que le dialogue des
// parois ouvre quand aucun type de paroi n'est chargé ; le dialogue des pièces est validé,
// une perte tapée (la pièce n'est sur aucun mur), son texte est le nom de la pièce entre
// guillemets.
class FermeDialogues : public QObject {
public:
    QStringList textes;
    FermeDialogues()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<DialogueProvisoire*>(modal)) {
                textes << d->texte();
                d->accept();
            } else if (auto* p = qobject_cast<Frm_PiecesIdentification*>(modal)) {
                textes << QStringLiteral("« %1 »").arg(p->nom()->currentText());
                QTest::keyClicks(p->boîte(7), QStringLiteral("100"));
                p->boutonValider()->click();
            } else if (auto* p = qobject_cast<Frm_ParoiExtSelection*>(modal); p && p->isVisible()) {
                textes << p->cadrePartie()->title();
                p->valider()->click();
            } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(modal); u && u->isVisible()) {
                u->close();
            }
        });
        m_minuterie.start();
    }

private:
    QTimer m_minuterie;
};

using FenêtreEssai = FenêtreCanevasEssai;

} // namespace

TEST(CanevasSaisie, RectangleDeMursALaSouris)
{
    FenêtreEssai f;
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    FermeDialogues dialogues;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 20);
    f.clic(1010, 800);
    f.clic(0, 790);
    f.souris(QEvent::MouseMove, f.pixel(300, 300));
    QTest::qWait(130);
    f.touche(Qt::Key_C);
    QApplication::processEvents();

    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 4);
    const QList<QLineF> attendus = {{0, 0, 1000, 0}, {1000, 0, 1000, 800}, {1000, 800, 0, 800}, {0, 800, 0, 0}};
    AttendsLesTraits(plan, attendus, QStringList(4, TypesObjets::MurExtérieur), 1e-6);
    // Le dialogue des parois s'est ouvert pour chaque mur et l'a enregistré.
    ASSERT_EQ(dialogues.textes.size(), 4);
    EXPECT_EQ(dialogues.textes.front(), QStringLiteral("Identification de la paroi (Longueur = 10.00 m) :"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(plan.ObjetParoi.at(k).isEmpty()) << k;

    // Le plan est peint sur le canevas : le vert des murs au milieu du premier.
    f.fenêtre.logique().Redessine();
    const QImage image = f.canevas()->grab().toImage();
    const QPoint milieu = f.pixel(500, 0);
    EXPECT_TRUE(CouleurPrès(image, milieu.x(), milieu.y(), Couleur(9498256), 2));
}

TEST(CanevasSaisie, BoîteFlottanteEtLongueurTapée)
{
    FenêtreEssai f;
    // Les types de parois du projet chargés : le dialogue des parois s'ouvre sans passer
    // par la feuille des coefficients U, et la boîte se retrouve telle que le tracé l'a laissée.
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    FermeDialogues dialogues;
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(0, 0);
    // Le pointeur à 3,50 m à droite : la minuterie montre « 0.00° ; 3.50 m » près de lui.
    f.souris(QEvent::MouseMove, f.pixel(350, 0));
    QTest::qWait(250);
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_EQ(boîte->text(), QStringLiteral("0.00° ; 3.50 m"));
    EXPECT_EQ(boîte->selectedText(), QStringLiteral("3.50"));
    EXPECT_TRUE(boîte->hasFocus());
    EXPECT_EQ(boîte->pos(), f.pixel(350, 0) + QPoint(12, 12)); // 180 twips
    // « 5 » remplace la longueur ; un « - » tapé ensuite n'est pas écarté en silence : la
    // boîte le montre (Entrée le refuserait), le retour arrière l'efface ; Entrée pose le
    // point à 5 m.
    QTest::keyClick(boîte, Qt::Key_5);
    QTest::keyClick(boîte, Qt::Key_Minus);
    EXPECT_EQ(boîte->text(), QStringLiteral("0.00° ; 5- m"));
    QTest::keyClick(boîte, Qt::Key_Backspace);
    EXPECT_EQ(boîte->text(), QStringLiteral("0.00° ; 5 m"));
    QTest::keyClick(boîte, Qt::Key_Return);
    // La boîte est cachée dès le point posé (le dialogue des parois s'est ouvert et fermé
    // pendant la frappe ; le pointeur qui bouge ensuite la remontre).
    EXPECT_FALSE(boîte->isVisible());
    QApplication::processEvents();
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_NEAR(plan.ObjetX2.at(1).nombre(), 500, 1e-6);
    EXPECT_NEAR(plan.ObjetY2.at(1).nombre(), 0, 1e-6);
    // Le dialogue des parois fermé, la fenêtre principale reprend la main.
    EXPECT_EQ(dialogues.textes.size(), 1);
    QApplication::setActiveWindow(&f.fenêtre);

    // Le bouton droit sur la boîte : pas de menu, la boîte se cache, le canevas a le focus.
    f.souris(QEvent::MouseMove, f.pixel(500, 300));
    QTest::qWait(250);
    ASSERT_TRUE(boîte->isVisible());
    QTest::mouseClick(boîte, Qt::RightButton);
    QApplication::processEvents();
    EXPECT_FALSE(boîte->isVisible());
    EXPECT_TRUE(f.canevas()->hasFocus());
    EXPECT_EQ(boîte->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(CanevasSaisie, PièceFerméeEtDialogueDesPièces)
{
    FenêtreEssai f;
    FermeDialogues dialogues;
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 400, Qt::RightButton);
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::Surface);
    EXPECT_EQ(NombreEntrées(plan.ObjetX1.at(1).texte()), 4);
    ASSERT_EQ(dialogues.textes.size(), 1);
    EXPECT_TRUE(dialogues.textes.front().startsWith(QStringLiteral("« Pièce 1 »")));
    // Les données de la pièce prennent les choix courants du dialogue des pièces ; la perte
    // tapée y est à la validation.
    EXPECT_TRUE(plan.ObjetPièceDonnées.at(1).contains(f.étude.identification.ventilations.texte()));
    EXPECT_TRUE(plan.ObjetPièceDonnées.at(1).startsWith(QStringLiteral("100\u00A3")));
}

TEST(CanevasSaisie, ZoomEtVueGlisséeALaSouris)
{
    FenêtreEssai f;
    FermeDialogues dialogues;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(1000, 0, Qt::RightButton);
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);

    // Zoom plus au milieu du mur : le point vient au centre du canevas, le mur s'y peint.
    f.fenêtre.boutonBarre(BoutonBarre::ZoomPlus)->click();
    f.clic(500, 0);
    EXPECT_EQ(plan.vue.Zoom(), 4);
    const QPoint centre(f.canevas()->width() / 2, f.canevas()->height() / 2);
    EXPECT_LE((f.pixel(500, 0) - centre).manhattanLength(), 2);
    f.clic(500, 0, Qt::RightButton);
    EXPECT_EQ(f.fenêtre.logique().éditeur.commande().ModeCurseur, CurseurVue::Aucun);
    EXPECT_TRUE(CouleurPrès(f.canevas()->grab().toImage(), centre.x(), centre.y(), Couleur(9498256), 3));

    // La vue glissée de 100 pixels vers la droite : le mur aussi.
    f.fenêtre.boutonBarre(BoutonBarre::DéplacementVue)->click();
    const QPoint avant = f.pixel(500, 0);
    f.souris(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    QMouseEvent glisse(QEvent::MouseMove, QPointF(centre + QPoint(100, 0)),
                       f.canevas()->mapToGlobal(QPointF(centre + QPoint(100, 0))), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(f.canevas(), &glisse);
    f.souris(QEvent::MouseButtonRelease, centre + QPoint(100, 0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_LE((f.pixel(500, 0) - (avant + QPoint(100, 0))).manhattanLength(), 1);
    const QPoint mur = f.pixel(500, 0);
    EXPECT_TRUE(CouleurPrès(f.canevas()->grab().toImage(), mur.x(), mur.y(), Couleur(9498256), 3));
}

TEST(CanevasSaisie, MurEffacéAprèsSaQuestion)
{
    FenêtreEssai f;
    FermeDialogues dialogues;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(1000, 500);
    QApplication::setActiveWindow(&f.fenêtre);
    QTest::keyClick(f.canevas(), Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 2);
    f.clic(1000, 250);
    f.messages.prévoit(RéponseMessage::Oui);
    QTest::keyClick(f.canevas(), Qt::Key_Delete);
    ASSERT_EQ(f.messages.montrés().size(), 1);
    EXPECT_EQ(f.messages.montrés().front().boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 1);
}

// La sélection sur le canevas : un clic sur un mur remplit la grille des propriétés du
// panneau latéral, montre le bouton « Propriétés » et la barre des parties ; la barre
// montre la deuxième partie ; le clic droit sur la grille annule ; le bouton
// « Propriétés » ouvre le dialogue des parois et ne laisse rien de choisi.
TEST(SelectionCanevas, UnMurCliquéSurLeCanevasRemplitLaGrilleDuPanneau)
{
    FenêtreEssai f;
    FermeDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    // Un mur de 4 m à deux parties, posé comme un dessin lu.
    const int k = plan.IndiceObjetEnCours();
    ObjetPlan mur;
    mur.Primitive = Valeur(Primitives::Ligne);
    mur.Type = Valeur(TypesObjets::MurExtérieur);
    mur.Famille = QStringLiteral("Mur");
    mur.X1 = Valeur(0.0), mur.Y1 = Valeur(0.0), mur.X2 = Valeur(400.0), mur.Y2 = Valeur(0.0);
    mur.Couleur = Valeur(9498256.0);
    mur.Epaisseur = Valeur(4.0);
    const auto partie = [k](const QString& hauteur, const QString& tau) {
        PartieParoi p{k, QStringLiteral("Béton, (0.45 W/m².K)"), hauteur, hauteur, hauteur, tau, {}};
        for (int i = 0; i < CellulesGrilleBaies; ++i)
            p.cellules.append(QString());
        return p;
    };
    mur.Paroi = *ÉcritParoi({partie(QStringLiteral("2.50"), QStringLiteral("0.80")),
                             partie(QStringLiteral("3.00"), QStringLiteral("1.00"))});
    plan.pose(k, mur);
    ASSERT_TRUE(plan.RedimensionneVariables().réussi());
    f.fenêtre.logique().Redessine();
    f.fenêtre.actualise();

    f.clic(200, 0);
    const Grille& g = *f.fenêtre.grillePropriétés()->grille();
    EXPECT_EQ(&g, &f.étude.FeuillePropriétés);
    EXPECT_EQ(g.texte(1, 0), QStringLiteral("Nom Partie 1"));
    EXPECT_EQ(g.texte(1, 1), QStringLiteral("Paroi ext."));
    EXPECT_EQ(g.texte(2, 1), QStringLiteral("4.000"));
    EXPECT_EQ(g.texte(5, 1), QStringLiteral("2.50"));
    EXPECT_EQ(g.texte(7, 0), QStringLiteral("Surface brute (m²)"));
    EXPECT_EQ(g.texte(7, 1), QStringLiteral("10.00"));
    EXPECT_EQ(g.texte(8, 1), QStringLiteral("10.00"));
    EXPECT_EQ(g.texte(9, 1), QStringLiteral("0.45"));
    EXPECT_EQ(g.texte(10, 1), QStringLiteral("0.80"));
    auto* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    auto* parties = f.fenêtre.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    ASSERT_TRUE(propriétés && parties);
    EXPECT_TRUE(propriétés->isVisible());
    EXPECT_TRUE(parties->isVisible());
    EXPECT_EQ(parties->maximum(), 2);
    EXPECT_EQ(parties->value(), 1);

    // La deuxième partie par la barre.
    parties->setValue(2);
    QApplication::processEvents();
    EXPECT_EQ(g.texte(1, 0), QStringLiteral("Nom Partie 2"));
    EXPECT_EQ(g.texte(5, 1), QStringLiteral("3.00"));
    EXPECT_EQ(g.texte(7, 1), QStringLiteral("12.00"));

    // Le clic droit sur la grille annule comme Échap.
    QWidget* grille = f.fenêtre.grillePropriétés();
    for (const QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(genre, QPointF(10, 10), grille->mapToGlobal(QPointF(10, 10)), Qt::RightButton,
                      genre == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grille, &e);
    }
    QApplication::processEvents();
    EXPECT_TRUE(f.fenêtre.logique().éditeur.SélectionCourante().isEmpty());
    EXPECT_FALSE(propriétés->isVisible());
    EXPECT_FALSE(parties->isVisible());
    EXPECT_EQ(g.texte(1, 0), QString());

    // Choisi de nouveau, puis « Propriétés » : le dialogue des parois, et plus rien de choisi.
    f.clic(200, 0);
    ASSERT_TRUE(propriétés->isVisible());
    propriétés->click();
    QApplication::processEvents();
    ASSERT_EQ(dialogues.textes.size(), 1);
    EXPECT_EQ(dialogues.textes.front(), QStringLiteral("Identification de la paroi (Longueur = 4.00 m) :"));
    EXPECT_EQ(plan.ObjetSélectionné, 0);
    EXPECT_TRUE(f.fenêtre.logique().éditeur.SélectionCourante().isEmpty());
    EXPECT_FALSE(propriétés->isVisible());
}

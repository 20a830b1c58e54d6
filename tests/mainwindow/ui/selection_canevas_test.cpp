// La sélection sur le vrai canevas, sous la plate-forme hors écran : un clic sur un mur
// remplit la grille des propriétés du panneau latéral, montre le bouton « Propriétés » et
// la barre des parties ; la barre montre la deuxième partie ; le clic droit sur la grille
// annule ; le bouton « Propriétés » ouvre le dialogue des parois et ne laisse rien de choisi.

#include "../dossier_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Ferme, dès qu'il s'ouvre, chaque dialogue modal, et garde leurs titres.
class FermeDialogues : public QObject {
public:
    QStringList titres;
    FermeDialogues()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<DialogueProvisoire*>(QApplication::activeModalWidget())) {
                titres << d->windowTitle();
                d->accept();
            }
        });
        m_minuterie.start();
    }

private:
    QTimer m_minuterie;
};

PartieParoi Partie(int k, const QString& hauteur, const QString& tau)
{
    PartieParoi p{k, QStringLiteral("Béton, (0.45 W/m².K)"), hauteur, hauteur, hauteur, tau, {}};
    for (int i = 0; i < CellulesGrilleBaies; ++i)
        p.cellules.append(QString());
    return p;
}

struct FenêtreEssai {
    DossierEssai dossier;
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre{étude, messages};
    FenêtreEssai()
    {
        // Pas de fenêtre d'accueil.
        QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        octets.chop(QByteArray("0\r\n").size());
        octets += "4\r\n";
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
        fenêtre.démarre(QString());
        fenêtre.resize(1440, 900);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        QApplication::processEvents();
        étude.plan.vue.fixeZoom(3);
        étude.plan.vue.DéfilementH = 300;
        étude.plan.vue.DéfilementV = 300;
    }
    ZoneDessin* canevas() { return fenêtre.canevas(); }
    QPoint pixel(double x, double y) const
    {
        return QPoint(int(std::lround(étude.plan.vue.canevasX(x) / 15)), int(std::lround(étude.plan.vue.canevasY(y) / 15)));
    }
    void souris(QWidget* cible, QEvent::Type genre, QPoint p, Qt::MouseButton bouton = Qt::NoButton)
    {
        const Qt::MouseButtons tenus = genre == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton;
        QMouseEvent e(genre, QPointF(p), cible->mapToGlobal(QPointF(p)), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
    void clic(double x, double y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPoint p = pixel(x, y);
        souris(canevas(), QEvent::MouseMove, p);
        QTest::qWait(130);
        souris(canevas(), QEvent::MouseButtonPress, p, bouton);
        souris(canevas(), QEvent::MouseButtonRelease, p, bouton);
        QApplication::processEvents();
    }
    const Grille& grilleMontrée() { return *fenêtre.grillePropriétés()->grille(); }
};

} // namespace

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
    mur.Paroi = *ÉcritParoi({Partie(k, QStringLiteral("2.50"), QStringLiteral("0.80")),
                             Partie(k, QStringLiteral("3.00"), QStringLiteral("1.00"))});
    plan.pose(k, mur);
    ASSERT_TRUE(plan.RedimensionneVariables().réussi());
    f.fenêtre.logique().Redessine();
    f.fenêtre.actualise();

    f.clic(200, 0);
    const Grille& g = f.grilleMontrée();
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
    f.souris(f.fenêtre.grillePropriétés(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    f.souris(f.fenêtre.grillePropriétés(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton);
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
    EXPECT_EQ(dialogues.titres, QStringList{QStringLiteral("Identification des parois")});
    EXPECT_EQ(plan.ObjetSélectionné, 0);
    EXPECT_TRUE(f.fenêtre.logique().éditeur.SélectionCourante().isEmpty());
    EXPECT_FALSE(propriétés->isVisible());
}

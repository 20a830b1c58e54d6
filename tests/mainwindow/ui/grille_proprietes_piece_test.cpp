// La grille des propriétés de la vraie fenêtre principale et la pièce qu'elle montre, sur
// une maison tracée comme on la trace (les murs extérieurs d'une seule chaîne, la cloison
// ensuite, puis deux pièces fermées et nommées) :
//
// - une pièce effacée du plan (par « Supprimer la surface » de son dialogue, ouvert par
//   « Propriétés » ou par la fermeture de la surface, ou par la touche Suppr) n'est plus
//   montrée par la grille ;
// - le menu du clic droit de la grille refermé sans choix (Échap, ou un clic hors du menu)
//   laisse la grille montrer la pièce, avec le bouton « Propriétés », comme après un
//   choix du menu.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/messages.h"
#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "identification/paroi_essai.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_grille_proprietes_piece {

namespace {

const QString Séjour = QStringLiteral("Séjour et salle à manger ouverte sur la cuisine");
const QString Chambre = QStringLiteral("Chambre des parents avec dressing");

// Tous les textes de la grille des propriétés.
QStringList TextesGrille(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    QStringList t;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            if (!g.texte(l, c).isEmpty())
                t << g.texte(l, c);
    return t;
}

// Le nom de la pièce que la grille montre, vide sans pièce.
QString NomMontré(const Etude& étude)
{
    const Grille& g = étude.FeuillePropriétés;
    return g.texte(1, 0) == LibellesProprietes::Nom ? g.texte(1, 1) : QString();
}

bool BoutonPropriétés(FenêtreCanevasEssai& f)
{
    const QPushButton* b = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    return b && b->isVisible();
}

// Le dialogue d'une pièce qu'on vient de fermer : son nom tapé, puis « Valider ».
std::function<void(Frm_PiecesIdentification&)> Nomme(const QString& nom)
{
    return [nom](Frm_PiecesIdentification& p) { Tape(p.nom()->lineEdit(), nom); };
}

// La maison de 10 m × 8 m : les quatre murs extérieurs d'une seule chaîne, une cloison à
// 6 m du mur de gauche ; le séjour à gauche, la chambre à droite, chacun fermé d'un clic
// droit, Ctrl tenu, et nommé dans son dialogue. `séjour` mène le dialogue du séjour (son
// nom y est déjà tapé) ; `aprèsLeSéjour` passe quand son dialogue s'est refermé.
struct Maison {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    explicit Maison(const std::function<void(Frm_PiecesIdentification&)>& séjour = {},
                    const std::function<void(FenêtreCanevasEssai&)>& aprèsLeSéjour = {})
    {
        ParoiEssai::RemplitProjet(f.étude.déperditions);
        const auto valide = [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
        dialogues.murs << valide << valide << valide << valide << valide;
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        for (const QPointF& p :
             {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 800), QPointF(0, 800), QPointF(0, 0)})
            f.clic(p.x(), p.y());
        f.clic(0, 0, Qt::RightButton);
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(600, 0);
        f.clic(600, 800);
        f.clic(600, 800, Qt::RightButton);
        EXPECT_EQ(dialogues.mursMenés, 5);

        dialogues.pièces << [séjour](Frm_PiecesIdentification& p) {
            Nomme(Séjour)(p);
            if (séjour)
                séjour(p);
        };
        dialogues.pièces << Nomme(Chambre);
        for (const QRectF& r : {QRectF(0, 0, 600, 800), QRectF(600, 0, 400, 800)}) {
            f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
            QTest::keyClick(f.canevas(), Qt::Key_Control);
            f.clic(r.left(), r.top());
            f.clic(r.right(), r.bottom(), Qt::RightButton);
            if (r.left() == 0 && aprèsLeSéjour)
                aprèsLeSéjour(f);
        }
        EXPECT_EQ(dialogues.piècesMenées, 2);
        QTest::keyClick(f.canevas(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    // Les noms des pièces du plan.
    QStringList pièces() const
    {
        const ModèlePlan& plan = f.étude.plan;
        QStringList noms;
        for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
            if (plan.ObjetType.at(k).texte() == TypesObjets::Surface)
                noms << plan.ObjetPièce.at(k).section(u'-', 2, 2);
        return noms;
    }
};

// Le menu de la grille ouvert comme on l'ouvre (bouton droit enfoncé puis relâché sur la
// grille), puis refermé sans choix par `ferme`.
void MenuRefermé(FenêtreCanevasEssai& f, const std::function<void(QMenu&)>& ferme)
{
    VueGrille* grille = f.fenêtre.grillePropriétés();
    bool ouvert = false;
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        minuterie.stop();
        ouvert = true;
        ferme(*menu);
    });
    minuterie.start();
    QApplication::setActiveWindow(&f.fenêtre);
    const QPoint p = grille->mapTo(&f.fenêtre, grille->rectangleCellule(3, 1).center());
    QTest::mousePress(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(f.fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
    minuterie.stop();
    QApplication::processEvents();
    ASSERT_TRUE(ouvert) << "le menu de la grille ne s'est pas ouvert";
}

} // namespace

TEST(GrillePropriétésPièce, UnePièceEffacéeNEstPlusMontrée)
{
    const auto supprimeParLeDialogue = [](Frm_PiecesIdentification& p) {
        auto* supprimer = p.findChild<QPushButton*>(QStringLiteral("Command2"));
        ASSERT_NE(supprimer, nullptr);
        QTest::mouseClick(supprimer, Qt::LeftButton);
    };
    struct Cas {
        const char* chemin;
        bool dèsLaFermeture; // le séjour effacé par le dialogue qui s'ouvre à sa fermeture
        std::function<void(Maison&)> efface;
    };
    const QList<Cas> cas = {
        {"« Propriétés », puis « Supprimer la surface »", false,
         [&](Maison& m) {
             m.dialogues.pièces << supprimeParLeDialogue;
             m.f.propriétésDe(300, 400);
         }},
        {"un clic dans la pièce, puis la touche Suppr", false,
         [](Maison& m) {
             m.f.clic(300, 400);
             ASSERT_EQ(NomMontré(m.f.étude), Séjour);
             QTest::keyClick(m.f.canevas(), Qt::Key_Delete);
             QApplication::processEvents();
         }},
        {"« Supprimer la surface » du dialogue qui s'ouvre à la fermeture de la surface", true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        // Ce que la grille montre juste après que le dialogue du séjour, qui l'a effacé, s'est
        // refermé.
        QStringList grilleAprèsLeSéjour;
        QString pièceAprèsLeSéjour;
        std::unique_ptr<Maison> maison;
        const auto aprèsLeSéjour = [&](FenêtreCanevasEssai& f) {
            grilleAprèsLeSéjour = TextesGrille(f.étude);
            pièceAprèsLeSéjour = NomMontré(f.étude);
        };
        if (c.dèsLaFermeture)
            maison = std::make_unique<Maison>(supprimeParLeDialogue, aprèsLeSéjour);
        else
            maison = std::make_unique<Maison>();
        Maison& m = *maison;
        m.f.messages.prévoit(RéponseMessage::Oui);
        if (c.dèsLaFermeture) {
            // La maison s'est tracée avec le séjour effacé : la chambre seule reste.
            EXPECT_EQ(m.pièces(), QStringList{Chambre});
            // La grille ne montre plus la pièce, ni sous le nom tapé ni sous celui que la
            // fermeture de la surface lui avait donné.
            EXPECT_EQ(pièceAprèsLeSéjour, QString()) << grilleAprèsLeSéjour.join(u'|').toStdString();
            EXPECT_FALSE(grilleAprèsLeSéjour.contains(Séjour)) << grilleAprèsLeSéjour.join(u'|').toStdString();
        } else {
            // La chambre montrée d'abord, puis le séjour.
            m.f.clic(800, 400);
            ASSERT_EQ(NomMontré(m.f.étude), Chambre);
            m.f.clic(300, 400);
            ASSERT_EQ(NomMontré(m.f.étude), Séjour);
            ASSERT_NO_FATAL_FAILURE(c.efface(m));
            ASSERT_EQ(m.pièces(), QStringList{Chambre});
            EXPECT_EQ(NomMontré(m.f.étude), QString()) << TextesGrille(m.f.étude).join(u'|').toStdString();
            EXPECT_FALSE(TextesGrille(m.f.étude).contains(Séjour)) << TextesGrille(m.f.étude).join(u'|').toStdString();
            EXPECT_FALSE(BoutonPropriétés(m.f));
        }
        // La chambre, qui a pris une autre place dans le plan, se montre toujours d'un clic.
        m.f.clic(800, 400);
        EXPECT_EQ(NomMontré(m.f.étude), Chambre);
        EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
    }
}

TEST(GrillePropriétésPièce, MenuRefermeSansChoixLaissePièceMontrée)
{
    struct Cas {
        const char* geste;
        std::function<void(QMenu&)> ferme;
    };
    const QList<Cas> cas = {
        {"Échap", [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); }},
        {"un clic hors du menu",
         [](QMenu& menu) {
             const QPoint dehors = menu.mapFromGlobal(menu.geometry().topLeft()) - QPoint(40, 40);
             QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, dehors);
             if (menu.isVisible())
                 menu.close();
         }},
    };
    Maison m;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        for (const auto& [x, nom] : {std::pair{300.0, Séjour}, std::pair{800.0, Chambre}}) {
            m.f.clic(x, 400);
            ASSERT_EQ(NomMontré(m.f.étude), nom);
            const QStringList avant = TextesGrille(m.f.étude);
            ASSERT_NO_FATAL_FAILURE(MenuRefermé(m.f, c.ferme));
            EXPECT_EQ(TextesGrille(m.f.étude), avant);
            EXPECT_EQ(NomMontré(m.f.étude), nom);
            EXPECT_TRUE(BoutonPropriétés(m.f));
            // La pièce montrée est bien celle que « Propriétés » ouvre.
            QString ouverte;
            m.dialogues.pièce = [&](Frm_PiecesIdentification& p) { ouverte = p.nom()->currentText(); };
            QTest::mouseClick(m.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
            QApplication::processEvents();
            m.dialogues.pièce = {};
            EXPECT_EQ(ouverte, nom);
            m.f.touche(Qt::Key_Escape);
        }
    }
    EXPECT_TRUE(m.dialogues.autres.isEmpty()) << m.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_grille_proprietes_piece

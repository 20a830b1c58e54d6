// La longueur tapée dans la boîte flottante de l'angle et de la longueur, pendant le tracé
// de la chaîne des murs extérieurs dans la vraie fenêtre principale, la minuterie et la
// boucle des événements tournant : les lettres n'y entrent pas (la longueur montrée reste
// celle que Entrée prend) ; « 2..5 » et « 0 » sont refusés par un message qui nomme la
// longueur, sans mur posé ni sous le pointeur ni à 2 m ; « 2,5 » pose un mur de 2.50 m.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"

#include "core/enregistrement_paroi.h"
#include "editor/barre_outils.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_longueur_tapee_boite {

using namespace ParoisLivrées;

namespace {

// La longueur du mur k, en unités du plan (1 m = 100).
double Longueur(const ModèlePlan& plan, int k)
{
    return std::hypot(plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre(),
                      plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre());
}

} // namespace

TEST(LongueurTapéeDansLaBoîteFlottante, CeQuiNeSeLitPasNePoseRien)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    static Types t;
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur);
    const ModèlePlan& plan = f.étude.plan;
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);

    // Le pointeur à 3 m à droite, « xyz » tapé : aucune lettre n'entre, Entrée pose le mur
    // de la longueur montrée, 3.00 m. (« c » et « u » ne s'y tapent pas : ce sont les
    // touches qui ferment la chaîne et qui reprennent le dernier point.)
    QApplication::setActiveWindow(&f.fenêtre);
    f.souris(QEvent::MouseMove, f.pixel(300, 0));
    QTest::qWait(250);
    ASSERT_TRUE(boîte->isVisible());
    ASSERT_EQ(boîte->text(), QStringLiteral("0.00° ; 3.00 m"));
    QTest::keyClicks(boîte, QStringLiteral("xyz"));
    EXPECT_EQ(boîte->text(), QStringLiteral("0.00° ; 3.00 m"));
    QTest::keyClick(boîte, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_NEAR(Longueur(plan, 1), 300, 1e-3);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Vers le bas, « 2..5 » puis « 0 » : chacun refusé par un message, aucun mur posé.
    for (const auto& [tapé, refus] :
         {std::pair{QStringLiteral("2..5"), QStringLiteral("« Longueur (m) » : « 2..5 » n'est pas un nombre.")},
          std::pair{QStringLiteral("0"), QStringLiteral("« Longueur (m) » : 0 m n'est pas une valeur possible.")}}) {
        SCOPED_TRACE(tapé.toStdString());
        f.messages.vide();
        f.tapeDansLaBoîte(300, 400, tapé);
        EXPECT_EQ(plan.nombreObjets(), 1);
        ASSERT_EQ(f.messages.textes().size(), 1);
        EXPECT_TRUE(f.messages.textes().front().startsWith(refus)) << f.messages.textes().front().toStdString();
        EXPECT_TRUE(f.messages.textes().front().contains(
            QStringLiteral("Le champ accepte une longueur au-dessus de 0 m et jusqu'à 1000 m")));
    }

    // « 2,5 » : le mur de 2.50 m, du bout du premier vers le bas.
    f.messages.vide();
    f.tapeDansLaBoîte(300, 400, QStringLiteral("2,5"));
    ASSERT_EQ(plan.nombreObjets(), 2);
    EXPECT_NEAR(Longueur(plan, 2), 250, 1e-3);
    EXPECT_NEAR(plan.ObjetX2.at(2).nombre(), 300, 1e-3);
    EXPECT_NEAR(plan.ObjetY2.at(2).nombre(), 250, 1e-3);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.mursMenés, 2);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_longueur_tapee_boite

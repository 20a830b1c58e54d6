// L'aimant armé pendant le tracé des murs extérieurs, dans la vraie fenêtre principale : le
// clic pose le point accroché sous le pointeur, mais une longueur tapée dans la boîte
// flottante l'emporte (Entrée pose le mur de la longueur tapée), et une longueur qui ne se
// lit pas est refusée par son message, sans mur posé ni aimant perdu. Tant que l'aimant est
// armé, la bande d'aide le dit : sa boîte d'aide commence par la ligne de l'aimant, et
// l'étiquette « Aimant (F3) » s'y montre en gras ; le point posé, l'aimant désarmé, elles
// s'en vont. L'aimant est armé par le bouton « Extrémité » de la barre ou par F3 dans la
// boîte flottante.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/textes_coupes.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "identification/paroi_essai.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_aimant_aide {

namespace {

// La boîte d'aide telle qu'on la lit.
QString Aide(FenêtreCanevasEssai& f)
{
    return f.fenêtre.boîteAide()->toPlainText();
}

// Ce que la bande d'aide dit de l'aimant : sa ligne en tête de la boîte d'aide, et
// l'étiquette « Aimant (F3) » montrée en gras.
bool AimantDitArmé(FenêtreCanevasEssai& f)
{
    const QLabel* étiquette = f.fenêtre.findChild<QLabel*>(QStringLiteral("Label_Aimant"));
    const bool ligne = Aide(f).startsWith(AideAimantArmé());
    const bool montrée = étiquette && étiquette->isVisible() && étiquette->font().bold();
    EXPECT_EQ(ligne, montrée) << Aide(f).toStdString();
    return ligne && montrée;
}

// Le pointeur posé vers (x, y) : la minuterie montre la boîte flottante près de lui et lui
// donne le focus.
QLineEdit* BoîteVers(FenêtreCanevasEssai& f, double x, double y)
{
    QApplication::setActiveWindow(&f.fenêtre);
    f.souris(QEvent::MouseMove, f.pixel(x, y));
    QTest::qWait(250);
    return f.fenêtre.saisieFlottante();
}

} // namespace

TEST(AimantAide, LaLongueurTapéeLEmporteEtLaBandeDAideLeDit)
{
    struct Cas {
        const char* geste;
        std::function<void(FenêtreCanevasEssai&, QLineEdit*)> arme;
    };
    const QList<Cas> cas = {
        {"bouton « Extrémité » de la barre",
         [](FenêtreCanevasEssai& f, QLineEdit*) {
             f.fenêtre.boutonBarre(BoutonBarre::AimantExtrémité)->click();
             QApplication::processEvents();
         }},
        {"F3 dans la boîte flottante",
         [](FenêtreCanevasEssai& f, QLineEdit* boîte) {
             QTest::keyClick(boîte, Qt::Key_F3);
             QApplication::processEvents();
             (void)f;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        ParoiEssai::RemplitProjet(f.étude.déperditions);
        const auto valide = [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
        dialogues.murs << valide << valide << valide << valide;
        const ModèlePlan& plan = f.étude.plan;

        // La chaîne des murs extérieurs : « 10 » vers la droite.
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.tapeDansLaBoîte(300, 0, QStringLiteral("10"));
        ASSERT_EQ(plan.nombreObjets(), 1);
        EXPECT_FALSE(AimantDitArmé(f));

        // Le deuxième mur : le pointeur à 3.60 m sous le coin, l'aimant armé. « 0 » tapé :
        // refusé par le message de la longueur, aucun mur, l'aimant toujours armé.
        QLineEdit* boîte = BoîteVers(f, 1000, 360);
        ASSERT_TRUE(boîte->isVisible());
        c.arme(f, boîte);
        boîte = BoîteVers(f, 1000, 360);
        ASSERT_TRUE(boîte->isVisible());
        EXPECT_TRUE(AimantDitArmé(f));
        f.messages.vide();
        QTest::keyClicks(boîte, QStringLiteral("0"));
        QTest::keyClick(boîte, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(plan.nombreObjets(), 1);
        ASSERT_EQ(f.messages.textes().size(), 1);
        EXPECT_TRUE(f.messages.textes().front().startsWith(
            QStringLiteral("« Longueur (m) » : 0 m n'est pas une valeur possible.")))
            << f.messages.textes().front().toStdString();
        EXPECT_TRUE(AimantDitArmé(f));

        // « 6 » tapé : la boîte le montre, la bande dit que ce qui est tapé l'emporte.
        boîte = BoîteVers(f, 1000, 360);
        ASSERT_TRUE(boîte->isVisible());
        QTest::keyClicks(boîte, QStringLiteral("6"));
        QApplication::processEvents();
        EXPECT_TRUE(boîte->text().contains(QStringLiteral("6 m"))) << boîte->text().toStdString();
        EXPECT_TRUE(AimantDitArmé(f));
        EXPECT_TRUE(Aide(f).contains(QStringLiteral("un angle ou une longueur tapés dans la fenêtre mobile "
                                                    "l'emportent sur l'aimant")))
            << Aide(f).toStdString();
        // La ligne de l'aimant, la première de la boîte, et l'étiquette se lisent entières.
        EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&f.fenêtre)), QString());

        // Entrée : le mur de 6 m tapés, non celui du pointeur (3.60 m) ; l'aimant ne
        // servait qu'un point, la bande d'aide ne le dit plus.
        QTest::keyClick(boîte, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(plan.nombreObjets(), 2);
        EXPECT_NEAR(plan.ObjetX2.at(2).nombre(), 1000, 1e-3);
        EXPECT_NEAR(plan.ObjetY2.at(2).nombre(), 600, 1e-3);
        EXPECT_FALSE(AimantDitArmé(f));
        EXPECT_EQ(f.messages.textes().size(), 1);

        // La chaîne continue à la longueur tapée, puis « C » la ferme.
        f.tapeDansLaBoîte(500, 600, QStringLiteral("10"));
        ASSERT_EQ(plan.nombreObjets(), 3);
        EXPECT_NEAR(plan.ObjetX2.at(3).nombre(), 0, 1e-3);
        EXPECT_NEAR(plan.ObjetY2.at(3).nombre(), 600, 1e-3);
        f.souris(QEvent::MouseMove, f.pixel(0, 200));
        QTest::qWait(130);
        f.touche(Qt::Key_C);
        EXPECT_EQ(plan.nombreObjets(), 4);
        EXPECT_FALSE(AimantDitArmé(f));
        EXPECT_EQ(dialogues.mursMenés, 4);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_aimant_aide

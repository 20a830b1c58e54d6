// Le canevas de la vraie fenêtre principale juste après qu'un dialogue modal ouvert par le
// tracé s'est refermé par « Valider », sans que le pointeur ait bougé : le plan y montre
// déjà ce que le tracé vient d'ajouter. Et pendant le dialogue des parois, le mur qu'il
// identifie tel qu'il a été retenu.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/pixels_test.h"
#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

TEST(CanevasAprèsDialogue, LeTracéSeVoitDèsLaValidation)
{
    struct Cas {
        const char* quoi;
        // Le tracé, qui ouvre un dialogue d'identification ; le dernier geste est un clic
        // ou une touche, le pointeur ne bouge plus ensuite.
        std::function<void(FenêtreCanevasEssai&)> trace;
        // Un point du plan et la couleur qu'il doit y avoir sur le canevas.
        QPointF point;
        Couleur couleur;
        // Le type choisi dans le dialogue des parois avant « Valider » (rien : celui qu'il
        // propose).
        QString type = {};
    };
    const QList<Cas> cas = {
        {"un mur cliqué",
         [](FenêtreCanevasEssai& f) {
             f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
             f.clic(0, 0);
             f.clic(500, 0);
         },
         {250, 0}, 9498256},
        {"une cloison à la longueur tapée",
         [](FenêtreCanevasEssai& f) {
             f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
             f.clic(0, 0);
             f.souris(QEvent::MouseMove, f.pixel(350, 0));
             QTest::qWait(250);
             QLineEdit* boîte = f.fenêtre.saisieFlottante();
             ASSERT_TRUE(boîte->isVisible());
             QTest::keyClick(boîte, Qt::Key_5);
             QTest::keyClick(boîte, Qt::Key_Return);
         },
         {420, 0}, 14772545},
        {"un mur que son dialogue fait cloison",
         [](FenêtreCanevasEssai& f) {
             f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
             f.clic(0, 0);
             f.clic(500, 0);
         },
         {250, 0}, 14772545, ParoiEssai::Plâtre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        ParoiEssai::RemplitProjet(f.étude.déperditions);
        MèneDialogues dialogues;
        dialogues.murs << [&c](Frm_ParoiExtSelection& d) {
            if (!c.type.isEmpty())
                Choisit(d.types(), c.type);
            d.valider()->click();
        };
        c.trace(f);
        ASSERT_EQ(dialogues.mursMenés, 1);
        ASSERT_EQ(f.étude.plan.nombreObjets(), 1);
        // L'image du canevas telle qu'elle se montre, la boucle d'événements passée.
        QApplication::processEvents();
        const QImage image = f.canevas()->grab().toImage();
        const QPoint p = f.pixel(c.point.x(), c.point.y());
        EXPECT_TRUE(CouleurPrès(image, p.x(), p.y(), c.couleur, 2));
    }
}

// Pendant que le dialogue des parois identifie un mur dont la longueur a été tapée, le
// canevas montre ce mur, et non l'élastique qui allait au pointeur.
TEST(CanevasAprèsDialogue, PendantLeDialogueLeMurTapéSeVoit)
{
    struct Cas {
        const char* quoi;
        // Où le pointeur repose, la touche de la longueur tapée (en mètres), et ce que le
        // canevas montre en deux points du plan pendant le dialogue.
        double pointeurX;
        Qt::Key longueur;
        QPointF surLeMur, horsDuMur;
    };
    const QList<Cas> cas = {
        {"le mur tapé va plus loin que le pointeur", 200, Qt::Key_6, {450, 0}, {700, 0}},
        {"le mur tapé s'arrête avant le pointeur", 600, Qt::Key_2, {100, 0}, {450, 0}},
    };
    constexpr Couleur VertMur = 9498256;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        ParoiEssai::RemplitProjet(f.étude.déperditions);
        MèneDialogues dialogues;
        QImage pendant;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            pendant = f.canevas()->grab().toImage();
            d.valider()->click();
        };
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.souris(QEvent::MouseMove, f.pixel(c.pointeurX, 0));
        QTest::qWait(250);
        QLineEdit* boîte = f.fenêtre.saisieFlottante();
        ASSERT_TRUE(boîte->isVisible());
        QTest::keyClick(boîte, c.longueur);
        QTest::keyClick(boîte, Qt::Key_Return);
        ASSERT_EQ(dialogues.mursMenés, 1);
        ASSERT_FALSE(pendant.isNull());
        const QPoint sur = f.pixel(c.surLeMur.x(), c.surLeMur.y());
        const QPoint hors = f.pixel(c.horsDuMur.x(), c.horsDuMur.y());
        EXPECT_TRUE(CouleurPrès(pendant, sur.x(), sur.y(), VertMur, 2));
        EXPECT_FALSE(CouleurPrès(pendant, hors.x(), hors.y(), VertMur, 2));
    }
}

// Le canevas de la vraie fenêtre principale juste après qu'un dialogue modal ouvert par le
// tracé s'est refermé par « Valider », sans que le pointeur ait bougé : le plan y montre
// déjà ce que le tracé vient d'ajouter. Et pendant le dialogue des parois, le mur qu'il
// identifie tel qu'il a été retenu. Et les textes du plan, qui restent écrits après que le
// dialogue d'un mur a marqué sur le canevas le point de chacune de ses hauteurs.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/pixels_test.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_texte.h"
#include "identification/paroi_essai.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// Un texte posé sous un mur, puis le dialogue du mur ouvert par « Propriétés », ses trois
// hauteurs tapées « 2,70 » (chaque boîte cliquée marque son point du mur sur le canevas) et
// « Valider » : le texte reste écrit sur le canevas redessiné, et sur celui d'un dessin
// ouvert ensuite.
TEST(CanevasAprèsDialogue, LesTextesRestentÉcritsAprèsLesHauteursDUnMur)
{
    FenêtreCanevasEssai f;
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    const ModèlePlan& plan = f.étude.plan;
    MèneDialogues dialogues;
    const QString texte = QStringLiteral("Cellier sous l'escalier");
    dialogues.autre = [&texte](QWidget& w) {
        auto* t = qobject_cast<Frm_Texte*>(&w);
        if (!t)
            return false;
        auto* zone = t->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox1"));
        if (zone)
            QTest::keyClicks(zone, texte);
        QTest::mouseClick(t->findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return true;
    };
    dialogues.murs << [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(600, 0);
    f.clic(600, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    const QPointF coinDuTexte(100, 150);
    f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
    f.clic(coinDuTexte.x(), coinDuTexte.y());
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 2);
    ASSERT_EQ(plan.ObjetType.at(2).texte(), texte);
    // Les pixels sombres de la place du texte, sur le canevas tel qu'il se montre.
    const auto pixelsDuTexte = [&] {
        QApplication::processEvents();
        const QImage image = f.canevas()->grab().toImage();
        const QPoint coin = f.pixel(coinDuTexte.x(), coinDuTexte.y());
        int n = 0;
        for (int y = coin.y(); y < coin.y() + 20; ++y)
            for (int x = coin.x(); x < coin.x() + 150; ++x)
                n += image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
        return n;
    };
    const int écrits = pixelsDuTexte();
    ASSERT_GT(écrits, 50);
    const QByteArray avecLeTexte = f.enregistreSous(QStringLiteral("Cellier.vec"));
    ASSERT_FALSE(avecLeTexte.isEmpty());

    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(d.hauteur(i), Qt::LeftButton);
            Tape(d.hauteur(i), QStringLiteral("2,70"));
            QTest::keyClick(d.hauteur(i), Qt::Key_Return);
            EXPECT_EQ(d.hauteur(i)->text(), QStringLiteral("2.70")) << i;
        }
        d.valider()->click();
    };
    f.propriétésDe(300, 0);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 2);
    ASSERT_TRUE(plan.ObjetParoi.at(1).contains(QStringLiteral("£2.70£2.70£2.70£")))
        << plan.ObjetParoi.at(1).toStdString();
    EXPECT_EQ(pixelsDuTexte(), écrits) << "après le dialogue du mur";

    // Un autre dessin ouvert, celui d'avant les hauteurs, sans enregistrer celui-ci : son
    // texte s'écrit aussi.
    f.messages.prévoit(RéponseMessage::Non);
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Cellier.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 2);
    ASSERT_FALSE(plan.ObjetParoi.at(1).contains(QStringLiteral("£2.70£")));
    EXPECT_EQ(pixelsDuTexte(), écrits) << "dans le dessin ouvert ensuite";
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

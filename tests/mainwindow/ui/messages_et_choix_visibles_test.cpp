// Ce que la personne voit, dans la vraie fenêtre principale, sur une maison tracée comme on
// la trace (les murs extérieurs d'une seule chaîne, le séjour sur eux, une boucle de
// plancher chauffant qui y serpente), dans une étude dont le site n'est pas encore choisi :
// - le calcul des boucles, lancé par la barre d'outils, s'arrête sur un message qui dit que
//   le site n'est pas choisi et où il se choisit, sans guillemets vides ;
// - ce que la grille des propriétés, la bande d'aide, le bouton « Propriétés » et la touche
//   Suppr disent choisi se voit choisi sur le plan, et rien d'autre : le séjour choisi reste
//   montré avec ses hachures après sa feuille des déperditions, après un clic sur un endroit
//   vide et après « Non » à la question de Suppr ; la vidéo d'aide ouverte puis fermée ne
//   laisse rien de choisi, ni dans la bande, ni dans la grille, ni sur le plan, et un clic
//   sur un endroit vide puis Suppr ensuite non plus ; la rose des vents ouverte puis fermée
//   laisse le séjour choisi partout, grille comprise ; Suppr n'efface que ce que le plan
//   montre choisi ;
// - une image de fond mise aux dimensions : le refus de « abc » s'ouvre dans une vraie
//   boîte de message devant la fenêtre de mise aux dimensions (qui reste au-dessus des
//   autres), modale et active, centrée sur elle, et Échap ou un clic la ferme.

#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "pixels_canevas.h"

#include "core/demande.h"
#include "core/nombres.h"
#include "editor/redessin_hachures.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "floorheating/calcul_boucles.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/lecture_image_qt.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_messages_et_choix_visibles {

namespace {

const QString SurfaceChoisie = QStringLiteral("Élément sélectionné : Surface");
const QPointF DansLeSéjour(500, 150), Dehors(1400, 400);

// Le séjour se montre-t-il avec ses hachures (leur fond bleu pâle autour du point) ?
bool SéjourHachuré(FenêtreCanevasEssai& f)
{
    return PeintEn(f, DansLeSéjour.x(), DansLeSéjour.y(), CouleurFondHachures, 4);
}

// La bande d'aide dit-elle une pièce choisie ?
bool AideDitPièceChoisie(FenêtreCanevasEssai& f)
{
    return f.fenêtre.boîteAide()->toPlainText().contains(SurfaceChoisie);
}

// La grille des propriétés montre-t-elle le séjour ?
bool GrilleMontreLeSéjour(FenêtreCanevasEssai& f)
{
    const Grille& g = f.étude.FeuillePropriétés;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            if (g.texte(l, c) == QStringLiteral("Séjour"))
                return true;
    return false;
}

} // namespace

TEST(MessagesEtChoixVisibles, MaisonSansSiteBouclesChoixEtImageDeFond)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure().trimmed(), QString());

    // « Plancher chauffant » coché à la souris, les murs d'une chaîne, le séjour tracé sur
    // eux (Ctrl, deux coins), une boucle qui y serpente.
    QCheckBox* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
    TraceLesMursExtérieurs(f, dialogues);
    ASSERT_EQ(plan.nombreObjets(), 4);
    // Son type de plancher créé par le « + » de son dialogue.
    const QString carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
    dialogues.planchers = CocheLePlancher(carrelage);
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), carrelage);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(1000, 800, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ASSERT_EQ(plan.nombreObjets(), 5);
    const int séjour = 5;
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    for (const QPointF& p : {QPointF(80, 300), QPointF(920, 300), QPointF(920, 520), QPointF(80, 520),
                             QPointF(80, 720), QPointF(920, 720)})
        f.clic(p.x(), p.y());
    f.clic(920, 720, Qt::RightButton);
    ASSERT_EQ(dialogues.tubesMenés, 1);
    ASSERT_EQ(plan.NombreBoucles, 1);
    f.touche(Qt::Key_Escape);
    f.messages.vide();

    // --- Le calcul des boucles sans site : un message qui dit où choisir le site.
    QToolButton* boucles = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(boucles->isEnabled());
    QTest::mouseClick(boucles, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
    const QString arrêt = f.messages.montrés().first().texte;
    EXPECT_EQ(arrêt, QStringLiteral("Le site de l'étude n'est pas choisi : les boucles ne se calculent pas sans sa "
                                    "température extérieure corrigée. Choisir le site (clic droit sur la grille des "
                                    "propriétés, « Site de l'étude… ») avant le calcul des boucles."));
    EXPECT_FALSE(arrêt.contains(QStringLiteral("« »")));
    EXPECT_EQ(dialogues.résultatsMenés, 0);
    f.messages.vide();

    // --- Ce qui est dit choisi se voit choisi : après chaque geste, la bande d'aide ne dit
    // le séjour choisi que s'il est montré avec ses hachures, le pointeur ayant bougé.
    const auto pointeurDehors = [&] {
        f.souris(QEvent::MouseMove, f.pixel(Dehors.x() + 50, Dehors.y()));
        QTest::qWait(130);
        QApplication::processEvents();
    };
    dialogues.pertes = [](Frm_Deperditions& p) { p.close(); };
    int vidéos = 0, roses = 0;
    dialogues.autre = [&](QWidget& w) {
        if (qobject_cast<Frm_Camera*>(&w))
            ++vidéos;
        else if (qobject_cast<Frm_RoseDesVents*>(&w))
            ++roses;
        else
            return false;
        w.close();
        return true;
    };
    const auto suppr = [&](bool question) {
        f.messages.prévoit(RéponseMessage::Non);
        f.touche(Qt::Key_Delete);
        if (!question) {
            EXPECT_EQ(f.messages.textes(), QStringList());
        } else {
            ASSERT_EQ(f.messages.montrés().size(), 1);
            EXPECT_EQ(f.messages.montrés().first().texte,
                      QStringLiteral("Attention, effacement irréversible.\nEffacer l'objet sélectionné (Surface) ?"));
        }
        f.messages.vide();
    };
    QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(propriétés, nullptr);
    const struct {
        const char* geste;
        std::function<void()> fait;
        bool choisi; // le séjour est choisi après le geste
    } gestes[] = {
        {"un clic dans le séjour", [&] { f.clic(DansLeSéjour.x(), DansLeSéjour.y()); }, true},
        {"sa feuille des déperditions ouverte par la grille, puis fermée", [&] { f.pertesParLaGrille(); }, true},
        {"un clic sur un endroit vide", [&] { f.clic(Dehors.x(), Dehors.y()); }, true},
        {"Suppr, « Non » à la question", [&] { suppr(true); }, true},
        {"la vidéo d'aide ouverte puis fermée",
         [&] {
             QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::VidéoAide), Qt::LeftButton);
             QApplication::processEvents();
             // La vidéo d'introduction n'est pas livrée : un message la nomme.
             EXPECT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'\n').toStdString();
             f.messages.vide();
         },
         false},
        {"puis un clic sur un endroit vide", [&] { f.clic(Dehors.x(), Dehors.y()); }, false},
        {"puis Suppr, sans rien à effacer", [&] { suppr(false); }, false},
        {"un clic dans le séjour de nouveau", [&] { f.clic(DansLeSéjour.x(), DansLeSéjour.y()); }, true},
        {"la rose des vents ouverte par la barre, puis fermée",
         [&] {
             QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
             QApplication::processEvents();
         },
         true},
    };
    for (const auto& g : gestes) {
        SCOPED_TRACE(g.geste);
        g.fait();
        pointeurDehors();
        EXPECT_EQ(AideDitPièceChoisie(f), g.choisi) << f.fenêtre.boîteAide()->toPlainText().toStdString();
        EXPECT_EQ(SéjourHachuré(f), g.choisi) << "hachures du séjour";
        EXPECT_EQ(GrilleMontreLeSéjour(f), g.choisi) << "grille des propriétés";
        EXPECT_EQ(propriétés->isVisible(), g.choisi) << "bouton « Propriétés »";
        EXPECT_TRUE(plan.estObjet(séjour));
    }
    EXPECT_EQ(vidéos, 1);
    EXPECT_EQ(roses, 1);
    dialogues.autre = {};
    EXPECT_EQ(dialogues.pertesMenées, 1);
    // « Oui » efface le séjour que le plan montre choisi ; plus rien n'est dit choisi.
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    ASSERT_EQ(f.messages.montrés().size(), 1);
    pointeurDehors();
    EXPECT_EQ(plan.nombreObjets(), 5); // les quatre murs et la boucle
    EXPECT_FALSE(SéjourHachuré(f));
    EXPECT_FALSE(AideDitPièceChoisie(f));
    f.messages.vide();

    // --- Une image de fond mise aux dimensions : « abc » refusé dans une vraie boîte.
    const QString source = f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    ASSERT_TRUE(image.save(source, "BMP"));
    DemandeScriptée<QString, DialogueFichier> images;
    images.prévoit(source);
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
    auto* échelle = f.fenêtre.findChild<Frm_DessinEchelle*>();
    ASSERT_NE(échelle, nullptr);
    ASSERT_TRUE(échelle->isVisible());
    ASSERT_TRUE(échelle->windowFlags() & Qt::WindowStaysOnTopHint);
    f.clic(0, 0);
    f.clic(400, 0);
    ASSERT_EQ(échelle->mesuree()->text(), QStringLiteral("4.00"));
    f.messagesFenêtre.boîtesRéelles = true;

    const struct {
        const char* comment;
        std::function<void(QMessageBox&)> ferme;
    } fermetures[] = {
        {"Échap", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
        {"un clic sur OK", [](QMessageBox& b) { QTest::mouseClick(b.buttons().first(), Qt::LeftButton); }},
    };
    for (const auto& c : fermetures) {
        SCOPED_TRACE(c.comment);
        QStringList vus;
        dialogues.autre = [&](QWidget& w) {
            auto* boîte = qobject_cast<QMessageBox*>(&w);
            if (!boîte)
                return false;
            QApplication::processEvents();
            vus << boîte->text();
            // Devant la fenêtre à laquelle elle répond : modale, active, sa fenêtre parente,
            // au-dessus des autres comme elle, centrée sur elle.
            EXPECT_EQ(QApplication::activeModalWidget(), boîte);
            EXPECT_EQ(QApplication::activeWindow(), boîte);
            EXPECT_EQ(boîte->parentWidget(), échelle);
            EXPECT_TRUE(boîte->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_TRUE(échelle->frameGeometry().contains(boîte->geometry().center()))
                << boîte->geometry().center().x() << ", " << boîte->geometry().center().y();
            c.ferme(*boîte);
            QApplication::processEvents();
            EXPECT_FALSE(boîte->isVisible());
            return true;
        };
        // La personne tape « abc » puis clique le bouton : la fenêtre de mise aux
        // dimensions devient la fenêtre active.
        QApplication::setActiveWindow(échelle);
        Tape(échelle->adaptee(), QStringLiteral("abc"));
        QTest::mouseClick(échelle->boutonValider(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(vus.size(), 1);
        EXPECT_TRUE(vus.first().contains(QStringLiteral("« abc »"))) << vus.first().toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(échelle->isVisible());
        EXPECT_NE(échelle->adaptee()->text(), QStringLiteral("abc"));
    }
    dialogues.autre = {};
    f.messagesFenêtre.boîtesRéelles = false;
    QTest::mouseClick(échelle->boutonTerminer(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_messages_et_choix_visibles

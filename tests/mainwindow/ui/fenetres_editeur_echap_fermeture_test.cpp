// Échap et la case de fermeture des fenêtres de l'éditeur et des fenêtres annexes, dans la
// vraie fenêtre principale, la maison tracée comme on la trace : dans chacune, les deux font
// la même chose, et ce qui est tapé sans être validé n'est jamais pris.
// - La saisie d'un texte du plan : « Cellier » tapé, puis Échap ou la case : aucun texte
//   n'entre dans le plan (seul OK le prend).
// - Le dialogue des tubes : un nom et un diamètre changés, puis Échap ou la case : le tube
//   reste sans enregistrement de boucle, le dessin sans boucle.
// - La mise aux dimensions de l'image de fond : une dimension adaptée tapée sans la valider,
//   puis Échap ou la case : la fenêtre se ferme comme par « Terminer », l'image garde sa
//   taille, sans un mot, même pour un texte qui ne se lit pas. (Dans la boîte où la saisie
//   est en cours, un premier Échap reprend la dimension d'avant, comme dans toute boîte de
//   nombre ; le suivant ferme la fenêtre.)
// - L'accueil (sans case de fermeture) : Échap le ferme comme toute touche, « Ne plus
//   afficher » tel que la personne l'a laissé ; la fenêtre des vidéos : Échap et la case la
//   ferment toutes deux.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "editor/barre_outils.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "editor/ui/frm_texte.h"
#include "editor/ui/frm_tubes_identification.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_splash.h"
#include "mainwindow/ui/lecture_image_qt.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_fenetres_editeur_echap_fermeture {

namespace {

enum class Fermeture { Échap, Case };

const struct {
    const char* nom;
    Fermeture fermeture;
} Fermetures[] = {{"Échap", Fermeture::Échap}, {"la case de fermeture", Fermeture::Case}};

// Échap là où est le clavier dans la fenêtre, ou sa case de fermeture.
void Ferme(QWidget& fenêtre, Fermeture fermeture)
{
    if (fermeture == Fermeture::Case) {
        fenêtre.close();
    } else {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && fenêtre.isAncestorOf(focus) ? focus : &fenêtre, Qt::Key_Escape);
    }
    QApplication::processEvents();
}

} // namespace

TEST(FenêtresÉditeurÉchapEtFermeture, RienDeCeQuiEstTapéNEstPris)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(TraceLesMursExtérieurs(f, dialogues));
    const ModèlePlan& plan = f.étude.plan;
    f.messages.vide();

    // --- La saisie d'un texte du plan ---
    for (const auto& c : Fermetures) {
        SCOPED_TRACE(std::string("texte du plan, ") + c.nom);
        const int objets = plan.nombreObjets();
        bool fermée = false;
        dialogues.autre = [&](QWidget& w) {
            auto* t = qobject_cast<Frm_Texte*>(&w);
            if (!t)
                return false;
            QApplication::setActiveWindow(t);
            QTest::keyClicks(t->zoneTexte(), QStringLiteral("Cellier"));
            Ferme(*t, c.fermeture);
            fermée = !t->isVisible();
            if (!fermée)
                t->reject();
            return true;
        };
        f.fenêtre.boutonBarre(BoutonBarre::TexteMultiple)->click();
        f.clic(300, 400);
        f.touche(Qt::Key_Escape);
        EXPECT_TRUE(fermée);
        EXPECT_EQ(plan.nombreObjets(), objets);
    }
    dialogues.autre = {};

    // --- Le dialogue des tubes ---
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    for (const auto& c : Fermetures) {
        SCOPED_TRACE(std::string("dialogue des tubes, ") + c.nom);
        bool fermé = false;
        QString nomProposé;
        dialogues.tube = [&](Frm_TubesIdentification& d) {
            QApplication::setActiveWindow(&d);
            nomProposé = d.nom()->text();
            Tape(d.nom(), QStringLiteral("Boucle du séjour"));
            QTest::mouseClick(d.diametre(), Qt::LeftButton);
            EXPECT_NE(d.diametre()->text(), QStringLiteral("Automatique"));
            Ferme(d, c.fermeture);
            fermé = !d.isVisible();
            if (!fermé)
                d.reject();
        };
        const int tube = plan.nombreObjets() + 1;
        TraceLeTube(f, {{100, 100}, {400, 100}, {400, 200}, {100, 200}});
        ASSERT_EQ(plan.nombreObjets(), tube);
        EXPECT_TRUE(fermé);
        EXPECT_EQ(nomProposé, QStringLiteral("Boucle 1"));
        EXPECT_EQ(plan.ObjetBoucle.at(tube), QString());
        EXPECT_EQ(plan.NombreBoucles, 0);
    }
    dialogues.tube = {};

    // --- La mise aux dimensions de l'image de fond ---
    const QString image = f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
    QImage fond(469, 300, QImage::Format_RGB32);
    fond.fill(Qt::lightGray);
    ASSERT_TRUE(fond.save(image, "BMP"));
    DemandeScriptée<QString, DialogueFichier> images;
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);
    images.prévoit(image);
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
    const qint32 largeur = plan.ImageFondLargeur;
    ASSERT_GT(largeur, 0);
    const auto échelle = [&] { return f.fenêtre.findChild<Frm_DessinEchelle*>(); };
    for (const QString& tapé : {QStringLiteral("7.5"), QStringLiteral("abc")}) {
        for (const auto& c : Fermetures) {
            SCOPED_TRACE((tapé + QStringLiteral(" tapé, ") + QString::fromUtf8(c.nom)).toStdString());
            QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond), Qt::LeftButton);
            ASSERT_NE(échelle(), nullptr);
            f.clic(0, 0);
            f.clic(500, 0);
            ASSERT_EQ(échelle()->mesuree()->text(), QStringLiteral("5.00"));
            Frm_DessinEchelle& d = *échelle();
            QApplication::setActiveWindow(&d);
            Tape(d.adaptee(), tapé);
            // Dans la boîte où la saisie est en cours, Échap reprend d'abord la dimension
            // d'avant, la fenêtre restant ouverte ; le second Échap vient à la fenêtre.
            if (c.fermeture == Fermeture::Échap) {
                QTest::keyClick(d.adaptee(), Qt::Key_Escape);
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.adaptee()->text(), QString());
            }
            Ferme(d, c.fermeture);
            EXPECT_TRUE(échelle() == nullptr || !échelle()->isVisible()) << "la mise aux dimensions reste ouverte";
            EXPECT_EQ(plan.communs.ModeEchelle, 0);
            EXPECT_EQ(plan.ImageFondLargeur, largeur);
            EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
            f.messages.vide();
        }
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

TEST(FenêtresAnnexesÉchapEtFermeture, AccueilEtVidéos)
{
    // L'accueil n'a pas de case : Échap le ferme comme une autre touche, la case « Ne plus
    // afficher » telle que la personne l'a laissée.
    for (const bool coche : {false, true}) {
        SCOPED_TRACE(coche ? "coché" : "pas coché");
        Frm_Splash accueil;
        accueil.show();
        QApplication::setActiveWindow(&accueil);
        if (coche)
            QTest::mouseClick(accueil.caseNePlusAfficher(), Qt::LeftButton);
        QTest::keyClick(&accueil, Qt::Key_Escape);
        EXPECT_FALSE(accueil.isVisible());
        EXPECT_EQ(accueil.nePlusAfficher(), coche);
    }
    // Les vidéos : rien à valider ; Échap et la case la ferment.
    for (const auto& c : Fermetures) {
        SCOPED_TRACE(c.nom);
        MessagesScriptés messages;
        Frm_Camera vidéo(messages);
        vidéo.show();
        QApplication::setActiveWindow(&vidéo);
        Ferme(vidéo, c.fermeture);
        EXPECT_FALSE(vidéo.isVisible());
    }
}

} // namespace essai_fenetres_editeur_echap_fermeture

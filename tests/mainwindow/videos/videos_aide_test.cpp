// Les vidéos d'aide sur un ordinateur qui ne sait pas les lire : ces tests tournent avec
// les extensions multimédia cachées (greffons GStreamer cachés, ou extension multimédia
// de Qt introuvable ; voir tests/mainwindow/CMakeLists.txt). Aucun plantage, un message
// qui dit quoi installer, la fenêtre reste utilisable et le dessin en cours est
// sauvegardé avant tout chargement du multimédia.

#include "../doublures.h"
#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "mainwindow/disposition.h"
#include "mainwindow/videos_aide.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_principale.h"
#include "mainwindow/ui/lecture_video.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString Accueil = QStringLiteral("Dessin - Page d'accueil.mp4");

void poseVidéo(const DossierEssai& dossier, const QString& nom)
{
    QDir().mkpath(dossier.chemin(QStringLiteral("Vidéo")));
    dossier.écritOctets(QStringLiteral("Vidéo/") + nom, QByteArray("pas une vraie vidéo"));
}

TEST(FenetrePrincipale, VideosDAide)
{
    // Les extensions sont bien cachées.
    ASSERT_FALSE(LectureVidéoPossible());

    DossierEssai dossier;
    MessagesScriptés messages;
    int sauvegardes = 0;
    Frm_Camera vidéo(messages, nullptr, [&] { ++sauvegardes; });
    vidéo.resize(640, 480);
    vidéo.show();

    // La vidéo d'introduction manque : un message la nomme, la fenêtre reste utilisable.
    EXPECT_FALSE(vidéo.joue(Accueil));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("La vidéo d'aide « Vidéo/Dessin - Page d'accueil.mp4 » est introuvable dans le dossier "
                             "programme."));
    EXPECT_TRUE(vidéo.lecteur()->isVisible());
    EXPECT_FALSE(vidéo.palette()->isVisible());
    EXPECT_EQ(vidéo.joueur(), nullptr);
    EXPECT_EQ(sauvegardes, 0);

    // Choisir : la palette et ses 33 boutons ; seul le premier a une vidéo.
    vidéo.boutonChoix()->click();
    EXPECT_TRUE(vidéo.palette()->isVisible());
    EXPECT_FALSE(vidéo.lecteur()->isVisible());
    EXPECT_EQ(vidéo.boutonPalette(1)->toolTip(), QStringLiteral("Tracer une paroi extérieure"));
    EXPECT_EQ(vidéo.boutonPalette(26)->toolTip(), QStringLiteral("Nouveau dessin"));
    EXPECT_EQ(vidéo.boutonPalette(33)->toolTip(), QStringLiteral("Effacer l'image."));
    vidéo.boutonPalette(2)->click();
    EXPECT_TRUE(vidéo.palette()->isVisible());
    EXPECT_EQ(messages.montrés().size(), 1);
    vidéo.boutonPalette(1)->click();
    EXPECT_FALSE(vidéo.palette()->isVisible());
    EXPECT_TRUE(vidéo.lecteur()->isVisible());
    ASSERT_EQ(messages.montrés().size(), 2);
    EXPECT_TRUE(messages.montrés()[1].texte.contains(QStringLiteral("Dessin - Tracer un mur extérieur.mp4")));

    // Une vidéo présente que rien ne sait lire ici : le dessin est sauvegardé avant tout
    // chargement du multimédia, puis un message dit quoi installer ; aucun lecteur n'est
    // créé, la fenêtre reste utilisable.
    poseVidéo(dossier, Accueil);
    EXPECT_FALSE(vidéo.joue(Accueil));
    EXPECT_EQ(sauvegardes, 1);
    ASSERT_EQ(messages.montrés().size(), 3);
    EXPECT_EQ(messages.montrés()[2].texte, VidéosAide::MessageSansLecteur(Accueil));
    EXPECT_EQ(messages.montrés()[2].texte,
              QStringLiteral("La vidéo d'aide « Vidéo/Dessin - Page d'accueil.mp4 » ne peut pas être lue : aucun "
                             "lecteur de vidéos MP4 (H.264) n'est installé sur cet ordinateur.\n"
                             "Installer les greffons de lecture de GStreamer (paquets gstreamer1.0-plugins-base, "
                             "gstreamer1.0-plugins-good et gstreamer1.0-libav), puis relancer le programme."));
    EXPECT_EQ(messages.montrés()[2].titre, QStringLiteral("Vestrane."));
    EXPECT_EQ(vidéo.joueur(), nullptr);
    vidéo.fermeVidéo();
    vidéo.boutonChoix()->click();
    EXPECT_TRUE(vidéo.palette()->isVisible());

    // Le lecteur suit la largeur ; le bouton court 980 twips au-dessus du bas.
    vidéo.resize(800, 600);
    EXPECT_EQ(vidéo.lecteur()->width(), 800);
    EXPECT_EQ(vidéo.boutonChoix()->y(), TwipsEnPixels(600 * 15 - 980));
}

TEST(FenetrePrincipale, BoutonVideoOuvreLaFenetre)
{
    DossierEssai dossier;
    // Pas de fenêtre d'accueil au démarrage : le compteur des démarrages à 2.
    QByteArray site = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    site.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), site + "2\r\n");
    Etude étude;
    MessagesScriptés messages;
    FichierEssai fichier;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.logique().brancheFichier(&fichier);
    fenêtre.démarre(QString());
    messages.vide();
    DessineUnMur(étude.plan, 300);
    ASSERT_TRUE(fenêtre.logique().dessinModifié());
    const int objets = étude.plan.nombreObjets();

    int ouvertures = 0;
    auto fermeLaFenêtre = [&] {
        QTimer::singleShot(0, [&] {
            auto* vidéo = qobject_cast<Frm_Camera*>(QApplication::activeModalWidget());
            ASSERT_NE(vidéo, nullptr);
            ++ouvertures;
            vidéo->close();
        });
    };

    // La vidéo d'introduction manque : la fenêtre s'ouvre, un message la nomme.
    fermeLaFenêtre();
    fenêtre.boutonBarre(BoutonBarre::VidéoAide)->click();
    EXPECT_EQ(ouvertures, 1);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_TRUE(messages.montrés()[0].texte.contains(QStringLiteral("Dessin - Page d'accueil.mp4")));
    EXPECT_EQ(fichier.sauvegardesAutomatiques, 0);

    // Elle est là mais rien ne sait la lire : la sauvegarde automatique du dessin, puis le
    // message ; le programme continue, le dessin non enregistré est intact.
    poseVidéo(dossier, Accueil);
    messages.vide();
    fermeLaFenêtre();
    fenêtre.boutonBarre(BoutonBarre::VidéoAide)->click();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_EQ(fichier.sauvegardesAutomatiques, 1);
    EXPECT_EQ(messages.textes(), QStringList{VidéosAide::MessageSansLecteur(Accueil)});
    EXPECT_EQ(étude.plan.nombreObjets(), objets);
    EXPECT_TRUE(fenêtre.logique().dessinModifié());
    fenêtre.logique().brancheFichier(nullptr);
}

} // namespace

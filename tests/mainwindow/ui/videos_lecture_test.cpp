// Les vidéos d'aide sur un ordinateur qui sait les lire (installé par scripts/install-deps) :
// une vraie vidéo MP4 (H.264) se lit, un fichier qui n'est pas une vidéo est dit en
// français. Sans lecteur ici, ces cas sont sautés (les cas sans lecteur sont dans
// tests/mainwindow/videos/).

#include "../dossier_essai.h"

#include "core/messages.h"
#include "mainwindow/videos_aide.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/lecture_video.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FenetreVideo, LectureAvecUnLecteurInstalle)
{
    if (!LectureVidéoPossible())
        GTEST_SKIP() << "aucun lecteur de vidéos H.264 sur cet ordinateur";
    DossierEssai dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("Vidéo")));
    const QString accueil = VidéosAide::Introduction();
    ASSERT_TRUE(QFile::copy(QStringLiteral(OMBRELIS_FIXTURES "/video_essai.mp4"),
                            dossier.chemin(QStringLiteral("Vidéo/") + accueil)));
    MessagesScriptés messages;
    int sauvegardes = 0;
    Frm_Camera vidéo(messages, nullptr, [&] { ++sauvegardes; });
    vidéo.resize(320, 240);
    vidéo.show();

    // Le lecteur est créé à la première vidéo, après la sauvegarde, et la lit.
    EXPECT_EQ(vidéo.joueur(), nullptr);
    ASSERT_TRUE(vidéo.joue(accueil));
    ASSERT_NE(vidéo.joueur(), nullptr);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_TRUE(vidéo.joueur()->source().toLocalFile().endsWith(QStringLiteral("Vidéo/") + accueil));
    EXPECT_TRUE(QTest::qWaitFor([&] { return vidéo.joueur()->position() > 0; }, 20000));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'|').toStdString();

    // Un fichier qui n'est pas une vidéo : un message en français, une seule fois.
    const QString faux = *VidéosAide::DuBoutonPalette(1);
    dossier.écritOctets(QStringLiteral("Vidéo/") + faux, QByteArray("pas une vraie vidéo"));
    ASSERT_TRUE(vidéo.joue(faux));
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.montrés().isEmpty(); }, 20000));
    QTest::qWait(200);
    EXPECT_EQ(messages.textes(),
              QStringList{VidéosAide::MessageLectureImpossible(faux, QStringLiteral("le fichier est illisible ou "
                                                                                   "n'est pas une vidéo"))});
    vidéo.fermeVidéo();
    EXPECT_TRUE(vidéo.joueur()->source().isEmpty());
}

} // namespace

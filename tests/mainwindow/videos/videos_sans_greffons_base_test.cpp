// Les vidéos d'aide quand GStreamer sait décoder le H.264 (greffons libav) mais que les
// greffons de base manquent : le lecteur de Qt plantait à sa création (« videoconvert »
// introuvable). Ce test tourne avec un dossier de greffons qui n'a que ceux de
// GStreamer lui-même, libav et le démultiplexeur AVI (voir tests/mainwindow/CMakeLists.txt).

#include "../dossier_essai.h"

#include "core/messages.h"
#include "mainwindow/videos_aide.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/lecture_video.h"

#include <QDir>
#include <QFile>
#include <QMediaFormat>

#include <gtest/gtest.h>

namespace {

TEST(FenetreVideo, DecodeurSansGreffonsDeBase)
{
    // Le décodeur est bien là : Qt dit savoir décoder le H.264.
    ASSERT_TRUE(QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode).contains(QMediaFormat::VideoCodec::H264));
    EXPECT_FALSE(LectureVidéoPossible());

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

    // Aucun lecteur créé, pas de plantage : le dessin sauvegardé, puis le message.
    EXPECT_FALSE(vidéo.joue(accueil));
    EXPECT_EQ(vidéo.joueur(), nullptr);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_EQ(messages.textes(), QStringList{VidéosAide::MessageSansLecteur(accueil)});
}

} // namespace

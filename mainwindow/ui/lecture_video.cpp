#include "mainwindow/ui/lecture_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMediaFormat>
#include <QPluginLoader>

#include <optional>

namespace {

// Les extensions multimédia que Qt pourrait prendre se chargent-elles toutes ? Faux
// quand il n'y en a aucune.
bool ExtensionsMultimédiaChargeables()
{
    const QString demandée = qEnvironmentVariable("QT_MEDIA_BACKEND");
    bool trouvée = false;
    for (const QString& dossier : QCoreApplication::libraryPaths()) {
        const QDir d(dossier + QStringLiteral("/multimedia"));
        for (const QFileInfo& f : d.entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(f.fileName()))
                continue;
            QPluginLoader extension(f.absoluteFilePath());
            const QJsonArray clés = extension.metaData().value(QStringLiteral("MetaData")).toObject()
                                        .value(QStringLiteral("Keys")).toArray();
            if (!demandée.isEmpty() && !clés.contains(demandée))
                continue;
            if (!extension.load())
                return false;
            trouvée = true;
        }
    }
    return trouvée;
}

} // namespace

bool LectureVidéoPossible()
{
    static std::optional<bool> possible;
    if (!possible) {
        // Un décodeur H.264 : avec GStreamer, il vient des greffons libav, qui demandent
        // ceux de base dont le lecteur ne peut se passer. (Le conteneur MP4 n'est pas
        // cherché : l'extension GStreamer de Qt 6.4 ne le déclare pas même quand son
        // démultiplexeur est là ; s'il manquait, la lecture échouerait avec un message.)
        possible = ExtensionsMultimédiaChargeables()
            && QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode).contains(QMediaFormat::VideoCodec::H264);
    }
    return *possible;
}

#include "mainwindow/ui/lecture_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMediaFormat>
#include <QPluginLoader>
#include <QStringList>

#include <optional>

namespace {

const QString ExtensionGStreamer = QStringLiteral("gstreamer");

// Les extensions multimédia que Qt pourrait prendre se chargent-elles toutes ? Rien
// quand l'une ne se charge pas ou qu'il n'y en a aucune ; sinon les clés de celles
// qui se sont chargées.
std::optional<QStringList> ExtensionsMultimédiaChargées(const QString& demandée)
{
    QStringList chargées;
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
                return std::nullopt;
            for (const QJsonValue& clé : clés)
                chargées << clé.toString();
        }
    }
    if (chargées.isEmpty())
        return std::nullopt;
    return chargées;
}

// Le lecteur GStreamer de Qt crée ces éléments sans vérifier qu'ils existent (il plante
// quand il lui en manque un, par exemple « videoconvert » sans les greffons de base) ;
// la lecture d'un MP4 demande en plus le démultiplexeur et une sortie du son. Ils sont
// cherchés dans le registre de GStreamer, que la bibliothèque du système donne.
bool ÉlémentsGStreamerPrésents()
{
    static constexpr const char* éléments[] = {
        // GStreamer lui-même
        "queue", "input-selector", "identity", "fakesink", "filesrc", "multiqueue", "typefind",
        // greffons de base
        "decodebin", "uridecodebin", "videoconvert", "audioconvert", "audioresample", "volume",
        // greffons « good »
        "qtdemux", "autoaudiosink",
    };
    QLibrary gst(QStringLiteral("gstreamer-1.0"), 0);
    if (!gst.load())
        return false;
    using Init = int (*)(int*, char***, void**);
    using Cherche = void* (*)(const char*);
    using Rend = void (*)(void*);
    const auto init = reinterpret_cast<Init>(gst.resolve("gst_init_check"));
    const auto cherche = reinterpret_cast<Cherche>(gst.resolve("gst_element_factory_find"));
    const auto rend = reinterpret_cast<Rend>(gst.resolve("gst_object_unref"));
    if (!init || !cherche || !rend || !init(nullptr, nullptr, nullptr))
        return false;
    for (const char* nom : éléments) {
        void* fabrique = cherche(nom);
        if (!fabrique)
            return false;
        rend(fabrique);
    }
    return true;
}

} // namespace

bool LectureVidéoPossible()
{
    static std::optional<bool> possible;
    if (!possible) {
        const QString demandée = qEnvironmentVariable("QT_MEDIA_BACKEND");
        const std::optional<QStringList> extensions = ExtensionsMultimédiaChargées(demandée);
        // Sans choix, Qt prend l'extension GStreamer quand elle est là.
        const bool gstreamer = extensions
            && (demandée == ExtensionGStreamer || (demandée.isEmpty() && extensions->contains(ExtensionGStreamer)));
        // Un décodeur H.264 : avec GStreamer, il vient des greffons libav (ou d'un autre
        // paquet de greffons). Le conteneur MP4 n'est pas demandé à Qt : son extension
        // GStreamer de la 6.4 ne le déclare pas même quand son démultiplexeur est là ; il
        // est cherché avec les éléments du lecteur.
        possible = extensions && (!gstreamer || ÉlémentsGStreamerPrésents())
            && QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode).contains(QMediaFormat::VideoCodec::H264);
    }
    return *possible;
}

#include "mainwindow/ui/lecture_image_qt.h"

#include <QImage>
#include <QImageReader>

std::optional<QSize> TailleImageQt(const QString& chemin)
{
    // Le format vient du contenu : une copie nommée « rdc.bmp(1) » n'a plus d'extension
    // connue.
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    if (image.isNull())
        return std::nullopt;
    return image.size();
}

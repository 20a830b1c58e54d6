/*
 * Draws the plan into an off-screen image at canvas size, then paints that image, scaled, under a
 * header on a single printed page.
 */
#include "editor/ui/impression_qt.h"

#include "core/ui/impression_sans_imprimante.h"
#include "core/ui/surface_image.h"
#include "editor/impression.h"

#include <QPainter>
#include <QPrinter>

bool ImprimePage(QPrinter& imprimante, QSize taillePixels, const DessinPage& dessin, const QString& entête,
                 QString* erreurFichier)
{
    // Failures up to the drawing leave erreurFichier untouched, so the caller falls back on its
    // general message.
    if (taillePixels.isEmpty() || !dessin)
        return false;
    SurfaceImage page(taillePixels.width(), taillePixels.height());
    if (!dessin(page))
        return false;
    QImage image = page.rendu();
    if (imprimante.colorMode() == QPrinter::GrayScale)
        image = image.convertToFormat(QImage::Format_Grayscale8);

    return ImprimeUnePage(
        imprimante,
        [&](QPainter& peintre, const QRectF& zonePage) {
            const QRectF zone = PeintEnTêteImpression(peintre, zonePage, entête);
            // The placement is computed from sizes alone, relative to a zero origin, so it is
            // shifted to where the area below the header begins.
            const QRectF cible = PlaceImageSurPage(zone.size(), QSizeF(image.size())).translated(zone.topLeft());
            peintre.setRenderHint(QPainter::SmoothPixmapTransform);
            peintre.drawImage(cible, image);
        },
        erreurFichier);
}

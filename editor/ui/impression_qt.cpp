#include "editor/ui/impression_qt.h"

#include "core/ui/impression_sans_imprimante.h"
#include "core/ui/surface_image.h"
#include "editor/impression.h"

#include <QPainter>
#include <QPrinter>

bool ImprimePage(QPrinter& imprimante, QSize taillePixels, const DessinPage& dessin, const QString& entête)
{
    if (taillePixels.isEmpty() || !dessin)
        return false;
    SurfaceImage page(taillePixels.width(), taillePixels.height());
    if (!dessin(page))
        return false;

    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    const QRectF zone = PeintEnTêteImpression(
        peintre, QRectF(QPointF(0, 0), imprimante.pageLayout().paintRectPixels(imprimante.resolution()).size()), entête);
    const QRectF cible = PlaceImageSurPage(zone.size(), QSizeF(page.rendu().size())).translated(zone.topLeft());
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(cible, page.rendu());
    return peintre.end();
}

/*
 * Computes where a drawing goes on a printed page, at one common scale, and whether the page turns
 * to landscape.
 */
#include "editor/impression.h"

#include <algorithm>

QRectF PlaceImageSurPage(const QSizeF& page, const QSizeF& image)
{
    if (page.width() <= 0 || page.height() <= 0 || image.width() <= 0 || image.height() <= 0)
        return {};
    // The smaller ratio fits both directions: a 200 x 100 page and a 50 x 50 image give 2, so 100
    // x 100 placed at x = 50.
    const double échelle = std::min(page.width() / image.width(), page.height() / image.height());
    const QSizeF taille = image * échelle;
    return QRectF(QPointF((page.width() - taille.width()) / 2, 0), taille);
}

bool PageAlItalienne(const QSizeF& image)
{
    return image.width() > image.height();
}

/*
 * Turns a Couleur into an opaque QColor by way of CouleurRVB.
 */
#include "core/ui/couleur_qt.h"

QColor CouleurQt(Couleur c)
{
    return QColor::fromRgb(QRgb(0xFF000000u | CouleurRVB(c)));
}

#pragma once
// Places et tailles des fenêtres du calcul des déperditions, données en twips.

#include "core/surface_dessin.h"

#include <QRect>
#include <QtMath>

namespace DéperditionsUi {

inline int px(int twips)
{
    return qRound(twips / TwipsParPixel);
}

inline QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(px(gauche), px(haut), px(largeur), px(hauteur));
}

} // namespace DéperditionsUi

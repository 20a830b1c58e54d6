#pragma once
// Places et tailles des fenêtres de l'éditeur, données en twips.

#include "core/surface_dessin.h"

#include <QRect>
#include <QtMath>

namespace FenêtresÉditeurUi {

inline int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

inline QRect enPixels(double gauche, double haut, double largeur, double hauteur)
{
    return QRect(px(gauche), px(haut), px(largeur), px(hauteur));
}

} // namespace FenêtresÉditeurUi

#pragma once
// Lecture des pixels d'une image rendue, pour les tests de dessin.

#include "core/couleurs.h"

#include <QImage>
#include <QRect>

// Couleur 0xRRGGBB du pixel (x, y).
inline quint32 Rvb(const QImage& im, int x, int y)
{
    return im.pixel(x, y) & 0xFFFFFFu;
}

// La couleur est-elle sur le pixel (x, y) ou sur un voisin à `marge` pixels au plus ?
inline bool CouleurPrès(const QImage& im, int x, int y, Couleur c, int marge = 1)
{
    for (int dy = -marge; dy <= marge; ++dy)
        for (int dx = -marge; dx <= marge; ++dx)
            if (im.valid(x + dx, y + dy) && Rvb(im, x + dx, y + dy) == CouleurRVB(c))
                return true;
    return false;
}

// Nombre de pixels non blancs de la zone.
inline int PixelsNonBlancs(const QImage& im, const QRect& zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += Rvb(im, x, y) != 0xFFFFFFu;
    return n;
}

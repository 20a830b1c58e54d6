#pragma once
// Lecture des pixels d'une image rendue, pour les tests de dessin.

#include "core/contraste.h"
#include "core/couleurs.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>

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

// Le contraste d'un texte sur son fond dans une zone de l'image : le fond est la couleur la
// plus fréquente de la zone, le texte le pixel qui s'en écarte le plus ; 1 pour une zone
// unie ou hors de l'image.
inline double ContrasteDuTexte(const QImage& im, const QRect& zone)
{
    const QRect z = zone.intersected(im.rect());
    std::map<quint32, int> nombres;
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            ++nombres[Rvb(im, x, y)];
    if (nombres.empty())
        return 1;
    const quint32 fond =
        std::max_element(nombres.begin(), nombres.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double meilleur = 1;
    for (const auto& [couleur, n] : nombres)
        meilleur = std::max(meilleur, Contraste(couleur, fond));
    return meilleur;
}

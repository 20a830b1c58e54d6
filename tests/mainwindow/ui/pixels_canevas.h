#pragma once
// Ce que le canevas de la vraie fenêtre principale montre en un point du plan, tel qu'il
// se voit à l'écran.

#include "fenetre_canevas_essai.h"

#include "commun/pixels_test.h"
#include "core/poignees.h"

// Un point du plan est-il peint de cette couleur sur le canevas, à `marge` pixels près ?
inline bool PeintEn(FenêtreCanevasEssai& f, double x, double y, Couleur couleur, int marge = 2)
{
    const QImage image = f.canevas()->grab().toImage();
    const QPoint p = f.pixel(x, y);
    return CouleurPrès(image, p.x(), p.y(), couleur, marge);
}

// La poignée d'une extrémité (un carré de 140 twips autour d'elle, bordé de la couleur
// des poignées et plein du noir de remplissage du canevas) se voit-elle ?
inline bool PoignéeEn(FenêtreCanevasEssai& f, double x, double y)
{
    return PeintEn(f, x, y, CouleurPoignée, 5) && PeintEn(f, x, y, Couleurs::Noir, 2);
}

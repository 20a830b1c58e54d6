/*
 * Turns measured text extents into logical-font fields, halves rounding to even: 5 pixels over 2
 * characters give 2.
 */
#include "rotlabel/police_etiquette.h"

#include <cmath>

void PoseMesuresPolice(PoliceÉtiquette& police, int cx, int cy, int longueur, int angle)
{
    police.hauteur = cy;
    police.largeur = longueur > 0 ? static_cast<int>(std::nearbyint(double(cx) / longueur)) : 0;
    police.échappement = angle * 10;
}

QString NomPoliceGardé(const QString& nom)
{
    return nom.left(LongueurNomPoliceMax);
}

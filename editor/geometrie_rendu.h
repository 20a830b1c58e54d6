#pragma once
// Géométrie du rendu du plan : les quelques routines de calcul que le redessin, les marques
// de baies et les coudes des tubes emploient, en unités du canevas (y vers le bas).
// Les directions sont des degrés de 0 à 360, dans le sens inverse des aiguilles d'une
// montre tel qu'on le voit à l'écran.

#include "core/surface_dessin.h"

namespace GéoRendu {

// Direction du segment (x1, y1) → (x2, y2) en degrés, de 0 à 360 : exactement 0, 90, 180
// ou 270 pour un segment parallèle à un axe ; 0 pour un segment de longueur nulle.
double AngleSegment(double x1, double y1, double x2, double y2);
inline double AngleSegment(PointDessin a, PointDessin b) { return AngleSegment(a.x, a.y, b.x, b.y); }

// Angle en degrés au sommet b du triangle a, b, c, par la formule des demi-angles ; un
// côté nul compte 0,001 ; 0 quand les deux segments se replient l'un sur l'autre.
double AngleSommet(PointDessin a, PointDessin b, PointDessin c);

// Distance de deux points (les deux x d'abord, puis les deux y).
double Distance2Points(double xa, double xb, double ya, double yb);

// Degrés en radians.
double DegresEnRadians(double angle);

// Intersection de la droite (a1, a2) et de la droite (b1, b2). Une droite verticale est
// calculée avec une étendue en x de 0,00001 et deux pentes égales avec un écart de
// 0,00001 : deux parallèles donnent un point lointain plutôt qu'une erreur.
PointDessin IntersectionDroites(PointDessin a1, PointDessin a2, PointDessin b1, PointDessin b2);

// Arrondi à deux décimales, la moitié vers le chiffre pair.
double Arrondi2(double v);

} // namespace GéoRendu

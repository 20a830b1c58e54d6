#pragma once
// Géométrie du rendu du plan : la géométrie commune prise sur des points du canevas
// (unités du canevas, y vers le bas), pour le redessin, les marques de baies et les
// coudes des tubes. Les directions sont des degrés de 0 à 360, dans le sens inverse des
// aiguilles d'une montre tel qu'on le voit à l'écran.

#include "core/surface_dessin.h"

namespace GéoRendu {

// Direction de a vers b en degrés, de 0 à 360 ; 0 pour deux points confondus.
double AngleSegment(PointDessin a, PointDessin b);

// Angle en degrés au sommet b du triangle a, b, c ; 0 quand les deux segments se
// replient l'un sur l'autre.
double AngleSommet(PointDessin a, PointDessin b, PointDessin c);

// Distance de deux points.
double Distance(PointDessin a, PointDessin b);

// Degrés en radians.
double DegresEnRadians(double angle);

// Intersection de la droite (a1, a2) et de la droite (b1, b2) ; deux parallèles donnent
// un point lointain plutôt qu'une erreur.
PointDessin IntersectionDroites(PointDessin a1, PointDessin a2, PointDessin b1, PointDessin b2);

// Arrondi à deux décimales, la moitié vers le chiffre pair.
double Arrondi2(double v);

} // namespace GéoRendu

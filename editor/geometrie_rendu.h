#pragma once
// Géométrie du rendu du plan : la géométrie commune prise sur des points du canevas
// (unités du canevas, y vers le bas), pour le redessin, les marques de baies et les
// coudes des tubes. Les directions sont des degrés de 0 à 360, dans le sens inverse des
// aiguilles d'une montre tel qu'on le voit à l'écran.

#include "core/surface_dessin.h"

#include <QList>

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

// La jonction a → s → b d'un tube fait-elle demi-tour (le second côté repart sur le
// premier) ? Reconnu sur les directions, comme la mesure des boucles le fait.
bool EstDemiTour(PointDessin a, PointDessin s, PointDessin b);

// Le demi-tour d'un tube au sommet q, arrivé de p, pour un rayon de courbure R : un
// demi-cercle de rayon R posé sur le tracé, de q à q − 2R·u (u la direction de p vers q),
// bombé à droite du sens d'arrivée ; le tube repart de son autre bout (`sortie`). Le tube
// ainsi tracé a la longueur que la mesure lui compte : R retranché de chaque côté, π·R
// d'arc. Angles de l'arc en radians, de 0 à 2π, tracé de `début` à `fin` dans le sens
// inverse des aiguilles d'une montre.
struct DemiTourTube {
    PointDessin centre;
    PointDessin sortie;
    double début = 0;
    double fin = 0;
};
DemiTourTube DemiTour(PointDessin p, PointDessin q, double R);

// Le rayon que ses côtés tracés laissent à chaque coude d'un tube de points `points`, pour
// le rayon de courbure R (un par sommet intérieur, dans l'ordre) : un coude ne sort jamais du
// tracé. R quand sa coupe, R·tan(déviation / 2) de chaque côté, tient sur ses côtés ; un
// côté que les coupes de ses deux bouts dépassent (les angles droits d'un serpentin serré)
// se partage entre eux à la mesure de leurs coupes, un côté du bout du tube revenant au
// seul coude de son autre bout, et chacun y prend le rayon qui tient. Un coude qui repart
// en arrière (angle au sommet de moins de 90°) sans y tenir, que le calcul des boucles
// refuse, a un rayon nul : il se trace en angle vif, là où il est dessiné, et laisse ses
// côtés aux autres. Un demi-tour exact garde R (il se trace en demi-cercle sur son côté de
// retour).
QList<double> RayonsDesCoudes(const QList<PointDessin>& points, double R);

} // namespace GéoRendu

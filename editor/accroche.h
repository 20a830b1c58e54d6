#pragma once
// Ce qui se trouve sous le curseur et où un point s'accroche : la recherche de la ligne
// ou du segment de polyligne sous un point du canevas, et le point d'accroche des cinq
// aimants (extrémité, milieu, perpendiculaire, point quelconque, intersection).
//
// Tout se calcule en unités du canevas, avec les coordonnées du plan passées par la vue
// du moment. Les fonctions lisent le plan sans rien y changer ; ce que la recherche fait
// de l'objet trouvé (sélection, poignées) appartient à l'appelant.
//
// Un segment de longueur nulle n'est jamais touché : il n'a pas de droite.

#include "editor/etat_editeur.h"

#include <optional>

class ModèlePlan;

// Un segment sur le canevas, dans l'ordre où l'objet le porte.
struct SegmentCanevas {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SegmentCanevas&) const = default;
};

// Marges autour de la boîte d'un segment et distances à sa droite (strictement moins),
// en unités du canevas. (Une structure plutôt qu'un espace de noms : le moc refuse un
// espace de noms accentué dans un en-tête qu'il lit.)
struct ToléranceTouche {
    static constexpr double MargeLigne = 150;
    static constexpr double DistanceLigne = 200;
    static constexpr double MargePolyligne = 50;
    static constexpr double DistancePolyligne = 100;
};

// Le point (X, Y) touche-t-il le segment ? Dans sa boîte élargie de `marge` (bords
// compris) et à moins de `distance` de sa droite. Faux pour un segment de longueur nulle.
bool SegmentTouché(double X, double Y, const SegmentCanevas& s, double marge, double distance);

// Ce que la recherche a trouvé sous le point.
struct ObjetSousPoint {
    enum class Genre { Rien, Ligne, SegmentPolyligne };
    Genre genre = Genre::Rien;
    int indice = 0;
    int segment = 0;          // numéro du segment dans la polyligne, à partir de 1
    SegmentCanevas canevas;   // le segment sur le canevas
    QPointF débutPlan, finPlan; // ses extrémités dans le plan

    bool trouvé() const { return genre != Genre::Rien; }
};

// La première ligne (marge 150, distance 200) ou le premier segment de polyligne (marge
// 50, distance 100) sous (X, Y), en examinant les objets terminés depuis `début`, dans
// l'ordre des indices. Les autres primitives sont passées.
ObjetSousPoint ObjetSousLePoint(const ModèlePlan& plan, double X, double Y, int début);

// La première ligne sous (X, Y) depuis `début` ; les polylignes sont passées
// (`ObjetImpact`).
ObjetSousPoint LigneSousLePoint(const ModèlePlan& plan, double X, double Y, int début);

// Pied de la perpendiculaire menée du point de départ P à la droite du segment s, comme
// l'aimant « perpendiculaire » : exact pour un segment parallèle à un axe ; pour un segment
// oblique, l'intersection de sa droite avec l'horizontale de P puis la projection.
QPointF PiedPerpendiculaire(const SegmentCanevas& s, QPointF P);

// Pied de la perpendiculaire menée du pointeur (x, y) à la droite du segment, tel que le
// trouve l'aimant « point quelconque » : le milieu des deux points où un cercle centré sur
// le pointeur, de rayon sa distance à la droite plus 50000, coupe la droite (simple
// précision).
QPointF PiedDepuisLePointeur(const SegmentCanevas& s, double x, double y);

// Le point d'accroche que montre la cible pendant le survol (`PointImpact`), pour le
// pointeur (X, Y) et le point de départ du tracé ; rien quand l'aimant ne trouve rien.
// Le mode « intersection » donne le croisement de deux lignes sous le pointeur (rien pour
// deux lignes parallèles ou confondues).
std::optional<QPointF> PointAccroché(const ModèlePlan& plan, GenreAimant mode, double X, double Y,
                                     QPointF départ);

// L'extrémité (début, puis fin) du premier objet qui n'est pas une polyligne, à moins de
// 200 du point sur les deux axes (bornes strictes), les objets pris de 0 à
// `IndiceObjetEnCours` (le patron compris) ; rien quand aucune n'est proche.
std::optional<QPointF> ExtrémitéProche(const ModèlePlan& plan, double X, double Y);

// Y a-t-il, parmi les objets 0 à `IndiceObjetEnCours`, un objet qui n'est pas une
// polyligne et dont `ObjetX1` n'est pas vide ? Les aimants 2 à 5 n'agissent qu'alors.
bool AuMoinsUnObjetAccrochable(const ModèlePlan& plan);

// Croisement des droites des deux segments ; rien pour deux droites parallèles ou
// confondues (le croisement n'existe pas, ou n'est pas un seul point).
std::optional<QPointF> CroisementDroites(const SegmentCanevas& a, const SegmentCanevas& b);

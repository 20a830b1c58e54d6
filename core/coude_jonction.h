#pragma once
// Coude d'un tube à la jonction de deux segments droits : le tube y suit un arc du rayon
// de courbure, tangent aux deux segments. Pour une déviation δ (180° moins l'angle au
// sommet) et un rayon r :
//   chaque segment est raccourci de r·tan(δ / 2) (la coupe) et l'arc ajoute 2·π·r·δ / 360 ;
//   la jonction compte comme un coude quand δ dépasse 5° (au centième de degré : l'angle
//   au sommet se lit à quelques dix-millièmes de degré près).
// Le congé est pris à chaque jonction, même de 5° ou moins. Un demi-tour (le segment
// repart sur le précédent) est un demi-cercle : arc π·r, r retranché de chaque côté ; la
// longueur n'est jamais infinie. Simple précision, dans l'unité du rayon.
//
// Un tube qui repart en arrière (déviation de plus de 90°) sans que son coude tienne sur
// ses côtés tracés (la coupe de ses deux bouts dépasse un côté) ne peut pas se poser comme
// il est dessiné : ses coupes le raccourciraient de plus que ses côtés, jusqu'à une longueur
// négative. `CoudeQuiRepartEnArrière` le trouve. Les angles droits d'un serpentin serré,
// ou un demi-tour exact sur des côtés assez longs, se mesurent comme d'habitude.

#include <QList>
#include <QPointF>

#include <optional>

struct CoudeJonction {
    float coupe = 0; // longueur retranchée de chacun des deux segments
    float arc = 0;   // longueur de l'arc
    bool compté = false;
};

// `sommet` : l'angle au sommet de la jonction en degrés (0 à 180, `AngleSommet`).
CoudeJonction CoudeÀJonction(float sommet, float rayon);

// La jonction a → s → b fait-elle demi-tour, le second segment repartant exactement sur le
// premier (à un centième de degré près) ? Lu sur les directions des deux segments, quelles
// que soient leurs longueurs ; un segment de longueur nulle ne fait pas demi-tour.
bool EstDemiTour(QPointF a, QPointF s, QPointF b);

// Le coude de la jonction a → s → b (seules les directions comptent) : l'angle au sommet
// de `AngleSommet`, un demi-tour reconnu sur les directions.
CoudeJonction CoudeEntre(QPointF a, QPointF s, QPointF b, float rayon);

// Le premier coude d'une suite de points bout à bout (le sommet `sommet` de la suite, dans
// l'unité du rayon) où le tube repart en arrière sans que le coude tienne sur ses côtés :
// avec la coupe de l'autre bout, l'un des deux côtés n'en a pas la longueur. Rien quand il
// n'y en a pas.
struct CoudeImpossible {
    int sommet = 0;   // indice du point dans la suite
    QPointF point;    // le sommet
    double coupe = 0; // la coupe que demande son coude, de chaque côté
    double place = 0; // la longueur du côté où elle ne tient pas
};
std::optional<CoudeImpossible> CoudeQuiRepartEnArrière(const QList<QPointF>& points, float rayon);

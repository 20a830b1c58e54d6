#pragma once
// Le point d'un tube tiré sur la grille de pose d'une pièce
// (`RecherchePointIntersectionLignesHachures`) : pendant qu'un tube se trace dans une
// pièce de plancher chauffant, chaque point (celui du pointeur, chaque clic) va au
// croisement le plus proche des droites de la grille, celles parallèles au côté
// d'alignement au pas de pose et à la distance de pose des côtés, et celles qui les
// croisent. Tout se mesure en unités du canevas (y vers le bas).
//
// Côté d'alignement horizontal (un côté de longueur nulle compte comme horizontal) ou
// vertical : chaque coordonnée va à la droite de rang le plus proche, compté depuis le
// bord de l'encombrement que disent les champs 6 (« 1 » gauche, « 2 » droite) et 7
// (« 3 » haut, « 4 » bas) de l'enregistrement, la droite à la distance de pose du bord
// portant le rang 0 ; à mi-chemin, le rang pair l'emporte. La distance de la famille
// parallèle est celle du côté d'alignement ; celle de la famille qui le croise, celle du
// côté voisin au bout d'où elle part. Un code qui n'est aucune des deux valeurs laisse sa
// coordonnée telle quelle.
//
// Côté montant vers la droite : les deux familles obliques, la première droite parallèle
// à la distance du côté, du côté de la pièce (sans point d'essai dans la pièce, la
// grille part du haut de l'encombrement) ; le point va au croisement des deux droites
// les plus proches. Côté descendant vers la droite : le point reste tel quel.

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct GrilleAimant {
    // Sommets de la pièce : le sommet i est le début du côté i + 1.
    QList<QPointF> sommets;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Côté d'alignement, de 1 au nombre de sommets.
    int côté = 1;
    // Pas de pose.
    double pas = 0;
    // Distance de pose de chaque côté (le côté 1 à l'indice 0), telle que la grille et les
    // marges la tracent (« 0.00 » compte pour 0.01 m).
    QList<double> distances;
    // La distance du côté d'alignement quand il est oblique, telle qu'elle est lue
    // (« 0.00 » vaut 0), comme la grille oblique la prend.
    double distanceCôtéOblique = 0;
    // Champs 6 et 7 de l'enregistrement de la pièce.
    QString origineX;
    QString origineY;
};

// Le point tiré sur la grille ; rien quand la grille ne le prend pas (côté descendant,
// pas nul, côté hors de la pièce, valeurs qui ne sont pas des nombres).
std::optional<QPointF> PointSurGrille(const GrilleAimant& g, QPointF point);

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

struct CoudeJonction {
    float coupe = 0; // longueur retranchée de chacun des deux segments
    float arc = 0;   // longueur de l'arc
    bool compté = false;
};

// `sommet` : l'angle au sommet de la jonction en degrés (0 à 180, `AngleSommet`).
CoudeJonction CoudeÀJonction(float sommet, float rayon);

#pragma once
// Longueur posée d'une boucle de chauffage (`MesureBoucles`) : le tube suit, à chaque
// jonction de deux segments, un arc du rayon de courbure des réglages. Pour n segments et
// les n − 1 jonctions j de déviation δj (180° moins l'angle au sommet) :
//   longueur = Σ ℓi − Σ 2·r·tan(δj / 2) + Σ 2·π·r·δj / 360, en mètres (simple précision) ;
//   tronçons = n ; coudes = nombre de jonctions déviées de plus de 5°.
// Le congé est pris à chaque jonction, même de 5° ou moins. Un demi-tour (le segment
// repart exactement sur le précédent) compte comme un demi-cercle : arc π·r, r retranché
// de chaque côté ; la longueur n'est jamais infinie.
//
// Un tube qui repart en arrière sans que son coude tienne sur ses côtés (core/coude_jonction.h),
// ou que ses coudes raccourciraient au-dessous de rien, ne se pose pas comme il est tracé :
// sa mesure le dit (`posable` faux) et sa longueur ne se montre pas.
//
// Le résultat ne dépend que des coordonnées du plan, jamais du zoom ni du défilement.

#include <QString>

class ModèlePlan;

struct MesureBoucle {
    float longueur = 0; // m
    int tronçons = 0;
    int coudes = 0;
    bool posable = true; // faux : la longueur ne vaut rien et ne se montre pas
    bool operator==(const MesureBoucle&) const = default;
};

// La longueur telle qu'elle se montre, au masque donné (« #,##0.000 ») ; pour un tube qui
// ne se pose pas comme il est tracé, « non calculable ».
QString LongueurMontrée(const MesureBoucle& mesure, const QString& masque);

// Mesure des quatre listes de coordonnées (unités du plan) pour un rayon de courbure en
// mètres. Sans aucun segment : longueur 0 et un tronçon.
MesureBoucle MesureListes(const QString& x1, const QString& y1, const QString& x2, const QString& y2,
                          double rayonM);

// Mesure de l'objet A du plan, au rayon de courbure des réglages (`RayonCourbure` / 100).
MesureBoucle MesureBoucles(const ModèlePlan& plan, int A);

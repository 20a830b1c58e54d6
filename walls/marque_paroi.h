#pragma once
// La marque des parois choisies pour le projet : la cellule de désignation (colonne 1) de
// la ligne de type d'un bloc a le fond rouge (255) et le texte blanc. Une paroi non choisie
// a le fond `CouleurSaisie` et le texte noir. Une paroi compte pour choisie exactement
// quand ce fond vaut 255 (un autre rouge ne compte pas).
//
// La touche F7, le clic droit avec Maj et l'arbre de recherche des parois la posent et
// l'ôtent ; le fichier de la bibliothèque la garde parmi les formats de cellule ; les
// listes de parois du projet prennent les parois ainsi marquées.

#include "core/couleurs.h"

class FeuilleU;
class Grille;

inline constexpr Couleur FondParoiChoisie = Couleurs::Rouge;     // 255
inline constexpr Couleur TexteParoiChoisie = Couleurs::Blanc;    // 16777215

// La paroi dont la ligne de type est `ligne` est-elle choisie ?
bool EstParoiChoisie(const Grille& grille, int ligne);

// Pose (choisie) ou ôte la marque sur la cellule (ligne, 1).
void MarqueParoi(FeuilleU& feuille, int ligne, bool choisie);

// Bascule de F7 et du clic droit avec Maj sur la cellule (ligne, 1) : une désignation non
// blanche qui n'est pas marquée le devient ; sinon (désignation blanche, ou déjà marquée)
// la marque est ôtée.
void BasculeMarqueParoi(FeuilleU& feuille, int ligne);

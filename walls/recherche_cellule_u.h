#pragma once
// Recherche de la cellule de saisie suivante de la feuille des coefficients U, dans les
// quatre sens, depuis la cellule courante de la grille. Chaque cellule visitée devient la
// cellule courante tour à tour ; la première cellule de saisie (fond `CouleurSaisie`)
// arrête la recherche et reste courante. Le dessin de la grille est suspendu pendant la
// recherche. `LigneCourante` et `ColonneCouranteU` ne changent pas.
//
//   sens     lignes                      colonnes de la ligne de départ / des suivantes
//   bas      courante → dernière         1 → dernière / 1 → dernière
//   droite   courante → dernière         courante → ColonneDépart / 1 → ColonneDépart
//   gauche   courante → 1                courante → 1 / ColonneDépart → 1
//   haut     courante → 4                ColonneDépart → 1 / ColonneDépart → 1
//
// Sans cellule de saisie : en bas, la dernière cellule de la feuille reste courante ; à
// droite, la colonne 1 de la dernière ligne visitée ; à gauche, la colonne `ColonneDépart`
// de la dernière ligne visitée ; en haut, la recherche repart vers le bas depuis la
// dernière ligne visitée.

class FeuilleU;

// Dernière colonne où la navigation au clavier entre : la colonne « U nuit ». La flèche
// droite ne la dépasse pas, la recherche vers la droite repart d'elle à la colonne 1 de la
// ligne suivante, les recherches vers la gauche et vers le haut commencent chaque ligne
// plus haute par elle.
inline constexpr int ColonneDépart = 12;

void RechercheCelluleSuivanteBas(FeuilleU& feuille);
void RechercheCelluleSuivanteHaut(FeuilleU& feuille);
void RechercheCelluleSuivanteGauche(FeuilleU& feuille);
void RechercheCelluleSuivanteDroite(FeuilleU& feuille);

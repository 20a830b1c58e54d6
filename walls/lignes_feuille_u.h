#pragma once
// Insertion d'une ligne dans la feuille des coefficients U et recherche de la cellule de
// saisie suivante.

class FeuilleU;
struct DrapeauxTraitement;

// Insère une ligne vide à la ligne courante de la grille (rien sur une ligne de titre,
// `LigneCourante` ≤ 2). Les lignes d'en dessous descendent d'un cran avec leurs textes,
// fonds, alignements, couleurs de texte, gras et hauteurs ; une cellule quittée prend le
// fond des fenêtres. La nouvelle ligne est verrouillée (`CouleurInterface`) sauf sa
// colonne 6 (`CouleurSaisie`) ; ses colonnes 7 et 8 gardent le fond des fenêtres.
// `IgnoreEvénement` retombe à 0. La cellule courante est (`LigneCourante`,
// `ColonneCouranteU`), ou la cellule de saisie suivante quand celle-ci n'en est pas une.
void MnuInsertionLigne_Click(FeuilleU& feuille, DrapeauxTraitement& drapeaux);

// De la ligne courante de la grille jusqu'à la dernière, et dans chaque ligne de la
// colonne 1 à la dernière, rend courante la première cellule de saisie ; sans cellule de
// saisie, la dernière cellule de la feuille devient courante.
void RechercheCelluleSuivanteBas(FeuilleU& feuille);

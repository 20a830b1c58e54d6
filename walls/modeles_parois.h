#pragma once
// Modèles de blocs de la feuille des coefficients U : le choix d'une nature dans la liste
// posée sur une cellule de type (colonne 1) insère les lignes d'un nouveau bloc à la ligne
// `LigneCourante` (L) et y écrit nom, nature, code, teinte, libellés et résistances
// superficielles, avec les cellules de saisie en `CouleurSaisie` et les autres en
// `CouleurInterface`.
//
//   parois, plafonds et planchers ordinaires : 6 lignes, type L, couche L+1, résistance
//     d'entrée L+2, résultat L+3 (colonnes 11 et 12 en gras), deux lignes de séparation ;
//   « (sans déperditions) » : 5 lignes, sans couche ni résistance, « 0.00 » en résultat ;
//   planchers sur terre-plein et de sous-sol chauffé : 11, 14 ou 12 lignes ;
//   fenêtres et portes : 20 lignes, puis la saisie des dimensions de la fenêtre.
//
// Ce qui se trouvait à la ligne L et en dessous suit le nouveau bloc.

#include "walls/types_paroi.h"

class FeuilleU;
struct ServicesFeuilleU;

// Nombre de lignes qu'insère le modèle de la nature.
int LignesModèle(TypeParoi type);

// Le bloc posé est-il recalculé aussitôt (vrai), ou attend-il ses valeurs (faux) ?
bool ModèleRecalculé(TypeParoi type);

// Ligne où se pose un nouveau bloc choisi sur `ligne` : elle-même, sauf quand elle tombe
// dans un bloc (sous sa première ligne, jusqu'à sa ligne de résultat) ; le nouveau bloc
// vient alors après la ligne de résultat de ce bloc et ses deux lignes de séparation
// vides.
int LigneDuNouveauBloc(const FeuilleU& feuille, int ligne);

// Pose le modèle de la nature à la ligne `LigneCourante` (rien sur une ligne de titre),
// ou après le bloc qui tient cette ligne (`LigneDuNouveauBloc`).
// Laisse la cellule courante sur la colonne 12 de la ligne de résultat des blocs à six
// ou cinq lignes et du sous-sol chauffé, sur la cellule d'aire des planchers sur
// terre-plein, sur la colonne 9 de la première ligne d'une fenêtre ; `LigneCourante` ne
// change pas. Ne calcule rien ; pour une fenêtre ou une porte, montre la saisie des
// dimensions.
void PoseModèleParoi(FeuilleU& feuille, ServicesFeuilleU& services, TypeParoi type);

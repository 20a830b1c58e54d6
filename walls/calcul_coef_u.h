#pragma once
// Calcul du bloc de la feuille des coefficients U qui tient la ligne courante de la grille
// (`CalculCoefUParoi`). Tout ce qui écrit une valeur dans la feuille l'appelle aussitôt
// après : la liste des natures et des teintes, l'éditeur de cellule, la suppression d'une
// couche, les sélecteurs de composants, de résistances superficielles et de vitrages, la
// saisie des fenêtres.
//
// Paroi opaque (mur, plafond, plancher qui n'est pas sur le sol) :
//   - chaque couche : épaisseur et conductivité remises en forme ; une couche qui a sa
//     conductivité a R = d / λ (« #0.000 », 0.000 sans épaisseur), une couche sans
//     conductivité garde la résistance tapée ou choisie ;
//   - ΣR, des résistances de la ligne de type à la résistance d'entrée comprise ; sur la
//     ligne de résultat R (« #0.000 »), U jour et U nuit = 1 / ΣR (« #0.00 ») ;
//   - facteur solaire S = U × k / 7.6923 selon la teinte (Clair 0.1, Moyen 0.5,
//     Sombre 0.7, Noir 0.9), en colonne 5 de la ligne de type (« 0.00 ») ;
//   - déphasage : Σ 60 × 1.38 × d × √(ρ·c/3600 / λ) minutes, ρ et c tirés de
//     `DonnéesMatériau` « <masse volumique>£<capacité thermique>£<μ>£ » (une masse volumique
//     « a à b » compte pour sa moyenne) ; sans objet pour les murs intérieurs et enterrés
//     et les planchers ; « Non déterminé » quand une couche n'a pas ses données ;
//   - mur enterré : profondeur moyenne z en colonne 7 de la ligne de résultat,
//     U = (2λs/(πz))·(1 + 0.5·dw/(z + dw))·ln(1 + z/dw), λs = 2, dw = λs × R, π = 3.1416 ;
//   - quand toutes les couches ont une épaisseur : la fenêtre de condensation.
// Plancher sur le sol : `plancher_sol.h`. Fenêtre ou porte : `calcul_fenetre.h`.
//
// Le calcul ne s'arrête jamais sur une donnée : une cellule qui se lit 0 ne compte pas ; une
// étape impossible n'écrit rien et la suivante a lieu. Les nombres sont lus avec la virgule
// décimale acceptée et l'espace insécable d'un groupement retirée.

#include <QString>

class FeuilleU;
struct ServicesFeuilleU;

// Message montré quand la ligne courante n'est dans aucun bloc.
QString MessageLigneHorsBloc();

void CalculCoefUParoi(FeuilleU& feuille, ServicesFeuilleU& services);

// Texte du déphasage de `minutes` (positif) : « Déphasage thermique de la paroi : »
// suivi des jours « j », des heures « h » et des minutes « mn » qui dépassent strictement
// leurs seuils (1440, 60, 0) : 316.4 donne « … : 5 h 16 mn », 60 « … : 60 mn »,
// 1440 « … : 24 h ». « … : Non déterminé » quand les jours ne tiennent pas dans un entier
// (une donnée de matériau démesurée) ou que le nombre n'en est pas un.
QString TexteDéphasage(double minutes);

#pragma once
// U d'un plancher en contact avec le sol, par la dimension caractéristique du plancher
// (méthode de la NF EN ISO 13370) : B' = A / (P/2), épaisseur équivalente
// dt = w + λ·R ; U = 2λ/(πB' + dt)·ln(πB'/dt + 1) quand dt < B', λ/(0.457B' + dt) sinon ;
// la moitié de la profondeur ajoutée à dt pour un sous-sol chauffé ; la correction de
// l'isolation périphérique 2ΔΨ/B'. π vaut ici 3.1416.
//
// Quatre natures : « Plan. TP, isol. continue. », « Plan. de Sous-Sol CH. »,
// « Plan. TP, isol. péri. hor. » et « Plan. TP, isol. péri. vert. ». Les lignes de
// paramètres sont à place fixe sous la ligne de type ; les couches et l'isolation
// périphérique se trouvent par leurs libellés.

#include "walls/types_paroi.h"

#include <optional>

class FeuilleU;

// Nature d'un plancher sur le sol : le nom du bloc (colonne 1) quand il est l'une des
// quatre natures, sinon sa clé de type (colonne 13), de sorte qu'un bloc renommé reste
// calculé ; rien pour un autre bloc.
std::optional<TypeParoi> NatureBlocSol(const FeuilleU& feuille, int ligneType);

// U d'un plancher sans isolation périphérique, pour une épaisseur équivalente `d` (dt, ou
// dt + z/2 pour un sous-sol chauffé) : la formule logarithmique tant que d < B', celle du
// coefficient 0.457 ensuite (d = B' compris).
double UPlancherSol(double lambda, double bPrime, double d);

enum class IssuePlancherSol {
    Suite, // le calcul continue par la fin commune du calcul d'un bloc
    Arrêt, // un paramètre manque : la cellule courante est sur lui, rien d'autre ne suit
};

// Calcule le bloc (`LigneDébutBloc` à `LigneFinBloc`) dont la ligne de type porte
// « Résistance de sortie contact avec le sol ». L'aire et le périmètre sont pris tels que
// leurs cellules les montrent (au centimètre) ; l'épaisseur du mur, la profondeur et les
// couches sont remises en forme. Écrit la résistance des couches et U (« #0.00 ») dans les
// colonnes 11 et 12 de la ligne de résultat, puis rend (`LigneCourante`, 7) courante. Une
// aire, un périmètre, une épaisseur de mur ou une conductivité du sol nuls arrêtent le
// calcul sur leur cellule. Une profondeur négative devient « 0 ». Un bloc dont il manque une
// ligne de l'isolation périphérique, ou dont les valeurs ne donnent pas de U fini, n'a pas
// de U. Un calcul qui s'arrête efface le U du bloc : il ne garde jamais celui d'un calcul
// d'avant.
IssuePlancherSol CalculPlancherSol(FeuilleU& feuille);

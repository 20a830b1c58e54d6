#pragma once
// L'éditeur d'une ligne posé sur une cellule d'une grille (la feuille des déperditions, les
// grilles du paramétrage, les couches d'un plancher, les hauteurs des masques lointains, la
// feuille des coefficients U) montre ce qu'il édite comme un tableur (core/ouverture_editeur.h) :
//
// - la valeur de la cellule montrée pour être éditée est choisie entière : une touche tapée
//   la remplace, le retour arrière ou Suppr l'effacent ;
// - un premier clic dans l'éditeur laisse la valeur choisie : la touche tapée ensuite la
//   remplace, comme sans le clic (après un refus aussi) ;
// - F2 pose le curseur à la fin de la valeur choisie, pour la modifier ; une flèche, Début,
//   Fin ou un clic de plus dans l'éditeur y posent le curseur, comme dans toute boîte ;
// - tant que rien n'a été tapé ni montré du curseur, la valeur reste choisie quand le focus
//   revient à l'éditeur (après le message d'un refus, Tab ou un clic qui y revient).

#include "core/ouverture_editeur.h"

#include <QString>

class QLineEdit;

namespace ÉditeurEnPlace {

// Montre dans l'éditeur la valeur d'une cellule, choisie entière.
void MontreValeur(QLineEdit& éditeur, const QString& texte);
// Montre un texte le curseur à sa fin (le caractère qui a ouvert l'éditeur).
void MontreCurseurÀLaFin(QLineEdit& éditeur, const QString& texte);
// Montre l'éditeur tel que la logique de sa feuille le tient : une ouverture pas encore
// montrée l'est selon son genre ; sinon seul un texte changé par la logique est récrit.
void Suit(QLineEdit& éditeur, const QString& texte, const OuvertureÉditeur& ouverture);

} // namespace ÉditeurEnPlace

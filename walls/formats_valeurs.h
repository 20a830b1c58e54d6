#pragma once
// Mise en forme des épaisseurs et des conductivités de la feuille des coefficients U :
// le nombre de décimales suit la grandeur de la valeur.
//
//   valeur v           colonne 7 (épaisseur)   colonne 8 (conductivité)
//   v > 999.9          « ###0.0 »               « ###0 »
//   v > 99.9           « ##0.00 »               « ##0.0 »
//   v > 9.9            « #0.000 »               « #0.00 »
//   sinon              « #0.0000 »              « #0.000 »
//
// Le point est le séparateur décimal. La valeur lue est le nombre de tête du texte, la
// virgule y étant prise pour un point (0 pour un texte vide ou sans nombre).

#include <QString>

// Réécrit `Valeur` pour la colonne 7 ou 8 ; toute autre colonne le laisse tel quel.
void AjusteValeur(QString& Valeur, int Colonne);

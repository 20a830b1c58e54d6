#pragma once
// Bilan de la pièce principale de chaque boucle, écrit dans sa feuille une fois toutes les
// boucles résolues (`ÉcritBilansPièces`) : la pièce reçoit de chaque boucle l'émission vers
// le haut de chacun de ses tronçons dans la pièce ; son déficit les compte toutes.
//
// Dans l'en-tête de la feuille d'une boucle résolue :
//   « Apports des autres boucles (W) : »  les tronçons des autres boucles résolues dans la
//                                          pièce (l'aller et le retour d'une boucle voisine,
//                                          une deuxième boucle de la pièce) ;
//   « Part de la boucle (W) : »            les tronçons de cette boucle dans la pièce ;
//   « Déficit de la pièce (W) : »          déperditions − apports du plafond − apports des
//                                          autres boucles − part de la boucle.
// Les émissions se prennent telles que les tronçons les montrent (watts entiers) : deux
// boucles d'une même pièce montrent le même déficit, et il se refait à la main depuis les
// feuilles. Une boucle qui n'est pas résolue ne compte pour aucune pièce ; sa feuille ne
// montre ni part ni déficit. Une pièce est son objet du plan (colonne cachée des tronçons),
// jamais son nom : une autre pièce du même nom n'y apporte rien.

#include "core/grille.h"

#include <QList>

void ÉcritBilansPièces(QList<Grille>& feuilles, const QList<bool>& résolues);

// L'émission vers le haut des tronçons d'une feuille dans la pièce de l'objet `pièce` (W),
// telle que les tronçons la montrent (une case vide compte 0).
double ÉmissionHauteDansLaPièce(const Grille& feuille, int pièce);

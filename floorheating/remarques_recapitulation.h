#pragma once
// Ce que la récapitulation des boucles dit de ce que ses chiffres laissent de côté, en watts
// tels que ses cases les montrent :
// - les pièces que le choix de la température de départ n'a pas comptées : la pièce
//   principale de boucles dont aucune ne se calcule, avec ses déperditions par m² et
//   pourquoi (son type de plancher n'est pas choisi, ou ses boucles, nommées, ne se
//   calculent pas ; leur feuille dit ce qui les arrête) ;
// - chaque pièce à qui les boucles donnent moins que ses déperditions : ce qu'elle reçoit
//   vers le haut (la colonne Qh), ses déperditions et ce qui lui manque. Une pièce qu'aucune
//   boucle ne chauffe, ou dont les émissions ne sont pas connues, est dite ailleurs.

#include "core/grille.h"

#include <QList>
#include <QStringList>

class ModèlePlan;

// Une remarque par pièce hors du choix de la température de départ, dans l'ordre des
// boucles : « « Salle de bains » (250 W/m²) n'est pas comptée : son type de plancher n'est
// pas choisi ». `calculées` : les boucles qui se calculent ; `nomsBoucles` : le nom de
// chaque boucle.
QStringList PiècesHorsDuChoixDuDépart(const QList<Grille>& feuilles, const QList<bool>& calculées,
                                      const ModèlePlan& plan, const QStringList& nomsBoucles);

// Une remarque par pièce du tableau des pièces de la récapitulation (lignes de la première
// pièce à `ligneTotal` exclue) à qui les boucles donnent moins que ses déperditions :
// « « Salle de bains » : les boucles lui donnent 318 W vers le haut (Qh) des 1 000 W de ses
// déperditions ; 682 W manquent. »
QStringList PiècesEnManque(const Grille& récapitulation, int ligneTotal);

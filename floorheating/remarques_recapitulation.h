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
//   Le débit d'une pièce se cherche au kg/h près, sans jamais lui donner plus que ce qui lui
//   manque : il lui manque donc presque toujours quelques watts, moins que ce qu'un kg/h
//   d'eau de plus lui porterait (le pas du débit). Ces pièces sont dites ensemble, en une
//   phrase, avec leurs watts et ce pas ; chaque autre manque, un vrai, est dit seul.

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

// Le pas du débit d'une pièce : ce qu'un kg/h d'eau de plus dans ses boucles lui porterait,
// CapacitéEau × 1 kg/h × la chute de température de l'eau dans chacune (son départ moins la
// sortie de son dernier tronçon), sommé sur les boucles calculées dont elle est la pièce
// principale et dont la recherche a baissé le débit. Le débit resté au plus haut ne se
// cherchait pas au kg/h près : il ne compte pas (0 W quand aucune boucle n'en a).
struct PasDuDébit {
    double watts = 0;
    int boucles = 0;
};
PasDuDébit PasDuDébitDeLaPièce(const QList<Grille>& feuilles, const QList<bool>& calculées, int pièce);

// Ce que la récapitulation dit des pièces de son tableau (lignes de la première pièce à
// `ligneTotal` exclue) à qui les boucles donnent moins que ses déperditions ; `pas` : le pas
// du débit de chaque ligne, dans l'ordre (une ligne au-delà compte 0 W).
// - chaque pièce à qui il manque au moins son pas du débit, une remarque à elle :
//   « « Salle de bains » : les boucles lui donnent 318 W vers le haut (Qh) des 1 000 W de ses
//   déperditions ; 682 W manquent. » ;
// - puis, en une seule remarque, celles à qui il manque moins : « À « Cuisine » (8 W) et
//   « Bureau » (5 W), il manque moins que ce qu'un kg/h d'eau de plus leur donnerait
//   (1.163 W par kelvin de la chute de température de leurs boucles, ici de 14 à 16 W) : […] ».
QStringList PiècesEnManque(const Grille& récapitulation, int ligneTotal, const QList<PasDuDébit>& pas = {});

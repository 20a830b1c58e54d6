#pragma once
// Les marques de paroi choisie (marque_paroi.h) que montre la bibliothèque générale sont
// celles du dessin en cours : à chaque ouverture de la feuille, les types que la
// bibliothèque du projet tient tels quels (même nature, même désignation, même U et, pour
// une baie, le même libellé de ses dimensions) sont marqués, et toute autre marque est ôtée ;
// un dessin neuf n'en montre aucune, et les marques laissées par une autre étude n'y
// arrivent jamais.
//
// Ce que la feuille porte au projet n'est que ce que la personne y a changé depuis son
// ouverture :
//
//   une marque posée              le type va au projet (il y prend la place de celui de
//                                 même nom, s'il y en a un)
//   une marque ôtée               le type quitte la bibliothèque du projet
//   le bloc d'un type marqué      le projet prend le bloc tel qu'il est devenu
//   changé (textes ou formats)
//
// Tout autre type du projet garde son bloc tel que le projet le tient, même quand la
// bibliothèque générale en a une autre version (une autre étude l'a changé depuis) ou ne
// l'a pas. Un type est repéré par sa liste (murs extérieurs ; murs intérieurs et enterrés ;
// baies ; planchers ; plafonds) et sa désignation : une liste ne tient qu'un type d'un nom,
// le premier de la feuille.

#include "walls/feuille_u.h"

#include <optional>

class Grille;

// Marque dans la feuille de la bibliothèque générale les types que `projet` tient tels
// quels (la bibliothèque du projet dans la mise en page de la feuille, ses données à partir
// de la ligne 3) ; ôte toute autre marque. Seules les cellules dont la marque change sont
// touchées.
void MarqueLesTypesDuProjet(FeuilleU& générale, const Grille& projet);

// Les types choisis pour le projet après ce que la personne a changé dans la feuille :
// `ouverture` est la feuille telle qu'elle s'est ouverte (rien : aucune marque alors),
// `maintenant` la feuille telle qu'elle est (sans ses parois non calculées), `projet` la
// bibliothèque du projet dans la mise en page de la feuille. La feuille rendue tient, à
// partir de la ligne 3, le bloc de chaque type choisi, marqué, suivi de deux lignes vides :
// les types du projet dans leur ordre, puis ceux que la personne y ajoute. Rien quand la
// personne n'a posé ni ôté aucune marque et n'a changé le bloc d'aucun type marqué : le
// projet reste alors tel qu'il est.
std::optional<FeuilleU> TypesChoisisAprès(const Grille* ouverture, const Grille& maintenant, const Grille& projet);

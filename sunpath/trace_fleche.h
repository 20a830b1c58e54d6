#pragma once
// Trait fléché des diamètres de la rose des vents : un trait droit avec, au choix, une
// pointe pleine à son début, une pointe ouverte à sa fin, ou l'un de deux pointillés.
//
// - Les extrémités sont arrondies au pixel entier le plus proche, la moitié vers le pair
//   (10,5 → 10 ; 11,5 → 12).
// - Hauteur et largeur des pointes en unités de l'épaisseur du trait : avec un trait de 2
//   pixels, une pointe de 20 sur 10 est longue de 40 pixels et large de 20. Une pointe est
//   un triangle dont le sommet est l'extrémité du trait.
// - Un trait pointillé (allure 1 : 15, 4, 15, 4 ; allure 2 : 5, 2, 15, 2) est toujours bleu
//   opaque, épais d'un pixel et sans pointe, quelles que soient la couleur, l'épaisseur et
//   les pointes demandées.
// - Un trait de longueur nulle ne trace rien.

#include "sunpath/liste_affichage.h"

#include <QtGlobal>

// Style de trait demandé : 0 plein, 1 tirets longs, 2 tiret court et tiret long.
enum class StyleTraitFlèche : int { Plein = 0, TiretsLongs = 1, TiretCourtLong = 2 };

// `couleurARGB` : alpha dans l'octet haut, puis rouge, vert, bleu.
QList<ÉlémentAffiché> TracéFlèche(double HauteurFlèche, double LargeurFlèche, double X1, double Y1,
                                  double X2, double Y2, quint32 couleurARGB, double Epaisseur,
                                  bool FlècheDébut, bool FlècheFin, StyleTraitFlèche StyleTrait);

// Couleur des fichiers (&HBBGGRR) d'une couleur ARGB opaque.
Couleur CouleurDepuisARGB(quint32 argb);

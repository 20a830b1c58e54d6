#pragma once
// Arguments des événements de l'étiquette : codes de touches et d'états des touches de
// contrôle, boutons de la souris, coordonnées en twips.
//
// Les codes de touches sont ceux des claviers de PC (les lettres et chiffres sont leur
// code ASCII en majuscule : « A » vaut 65, « 0 » vaut 48 ; flèches 37 à 40, Entrée 13,
// Échap 27…). Une touche sans code connu donne 0.

#include "rotlabel/obliquo_export.h"

#include <Qt>

// Code de la touche Qt `touche` (Qt::Key).
OBLIQUO_EXPORT int CodeToucheVirtuelle(int touche);

// Touches de contrôle enfoncées : 1 Maj, 2 Ctrl, 4 Alt, additionnées.
OBLIQUO_EXPORT int ÉtatTouchesContrôle(Qt::KeyboardModifiers modificateurs);

// Boutons de la souris : 1 gauche, 2 droit, 4 milieu, additionnés.
OBLIQUO_EXPORT int CodeBoutonsSouris(Qt::MouseButtons boutons);

// Twips par pixel.
inline constexpr int TwipsParPixel = 15;

#pragma once
// Couleur des légendes des mois de la fenêtre du diagramme solaire : la couleur de la course
// du mois quand elle se lit sur le fond de la fenêtre, sinon la même teinte assombrie (ou
// éclaircie sur un fond sombre) juste assez pour s'y lire. La course garde sa couleur.
//
// Le contraste est celui des luminances relatives de l'écran sRVB : (L1 + 0,05) / (L2 + 0,05),
// de 1 (deux couleurs égales) à 21 (noir sur blanc).

#include "core/couleurs.h"

// Contraste voulu d'une légende sur son fond : celui d'un petit texte qui se lit.
inline constexpr double ContrasteLégende = 6;

// Luminance relative d'une couleur 0xRRGGBB, de 0 (noir) à 1 (blanc).
double LuminanceRelative(quint32 rvb);
// Contraste de deux couleurs 0xRRGGBB.
double Contraste(quint32 rvb1, quint32 rvb2);

// La couleur (&HBBGGRR) dans laquelle écrire sur `fondRVB` (0xRRGGBB) la légende d'une
// courbe de couleur `couleur`.
Couleur CouleurLégende(Couleur couleur, quint32 fondRVB, double voulu = ContrasteLégende);

#pragma once
// Couleur des légendes des mois de la fenêtre du diagramme solaire : la couleur de la course
// du mois quand elle se lit sur le fond de la fenêtre, sinon la même teinte assombrie (ou
// éclaircie sur un fond sombre) juste assez pour s'y lire. La course garde sa couleur.

#include "core/contraste.h"

// Contraste voulu d'une légende sur son fond : celui d'un petit texte qui se lit.
inline constexpr double ContrasteLégende = ContrasteTexteLisible;

// La couleur (&HBBGGRR) dans laquelle écrire sur `fondRVB` (0xRRGGBB) la légende d'une
// courbe de couleur `couleur`.
inline Couleur CouleurLégende(Couleur couleur, quint32 fondRVB, double voulu = ContrasteLégende)
{
    return CouleurLisible(couleur, fondRVB, voulu);
}

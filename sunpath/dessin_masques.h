#pragma once
// Dessin des masques lointains : des secteurs gris clair qui montent du cercle de
// l'horizon vers le centre. La direction j (1 à 72) des hauteurs tournées fait l'angle
// θ(j) = 90° − 5° × (j − 1) avec la droite, compté dans le sens inverse des aiguilles
// d'une montre à l'écran (1 en haut, 19 à droite, 37 en bas, 55 à gauche) ; une hauteur
// h est à `Rayon` × cos h du centre, comme les cercles de hauteur du diagramme.
//
// Deux directions voisines de hauteurs toutes deux positives donnent le quadrilatère
// extérieur(j − 1), intérieur(j − 1), intérieur(j), extérieur(j) ; la direction 72 se lie
// à la direction 1. Une direction seule ne trace rien ; une hauteur nulle, négative ou sans
// nombre coupe la suite. Une hauteur au-dessus de 90° met le coin intérieur au-delà du
// centre.

#include "sunpath/liste_affichage.h"

#include <QStringList>

// Gris clair opaque des masques (211, 211, 211).
inline constexpr Couleur CouleurMasques = RVB(211, 211, 211);

// `hauteurs` : les 72 textes des hauteurs tournées (un manque compte pour 0).
QList<PolygoneAffiché> TracéDesMasques(double CentreX, double CentreY, double Rayon, double PI,
                                       const QStringList& hauteurs);

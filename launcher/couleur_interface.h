#pragma once
// La couleur de l'interface du lanceur : le nombre de « Couleur.txt » du dossier
// programme (&HBBGGRR), lu par la lecture vérifiée des couleurs (`CouleurDeNombre`) à
// chaque redimensionnement de la fenêtre. Un fichier absent, vide ou qui ne tient pas une
// couleur (hors des 32 bits) donne la couleur par défaut, sans message : la disposition
// continue.

#include "core/couleurs.h"

#include <QString>

// La couleur par défaut, la même que celle du programme principal : un bleu très pâle.
inline constexpr Couleur CouleurInterfaceLanceurParDéfaut = 16247773; // &HF7EBDD

// Couleur lue dans le fichier `chemin`.
Couleur LitCouleurInterfaceLanceur(const QString& chemin);

#pragma once
// Coupe schématique d'un plancher (`Picture1_Click`) : l'axe des tubes en trait mixte bleu
// à mi-hauteur de l'image, les couches au-dessus empilées vers le haut et celles du
// dessous vers le bas, chacune une bande colorée aussi haute que son épaisseur à
// l'échelle 1:20. Les couleurs suivent l'ordre des couches dessinées en partant de l'axe,
// non les numéros des lignes.
//
// Seules les lignes de couches (4 à 14) sont examinées : les lignes d'en-tête, dont la
// référence du plancher, ne deviennent jamais des bandes.

#include "core/couleurs.h"
#include "core/grille.h"
#include "core/surface_dessin.h"

#include <QList>

// Hauteur en twips d'une épaisseur en mètres (1:20).
double HauteurSchéma(double épaisseur);

// Couleur de la k-ième couche dessinée (depuis 1) au-dessus ou au-dessous de l'axe.
Couleur CouleurCoucheSchéma(int k, bool dessus);

// Dessine la coupe sur la surface (taille : celle de la surface).
void DessineSchémaPlancher(const Grille& feuille, SurfaceDessin& surface);

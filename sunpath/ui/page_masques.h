#pragma once
// La page imprimée de la grille des masques lointains : la grille entière, son en-tête et
// ses 72 lignes de hauteurs l'une sous l'autre, dessinée comme la fenêtre la dessine (mêmes
// largeurs de colonnes, polices et couleurs), sans barre de défilement et sans le cadre de
// la cellule courante. La grille de l'étude n'en est pas touchée (ni sa cellule courante,
// ni sa ligne du haut).

#include <QImage>

class Grille;

QImage PageGrilleMasques(const Grille& feuille);

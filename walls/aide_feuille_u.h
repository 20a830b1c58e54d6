#pragma once
// Textes de la boîte d'aide de la fenêtre de la feuille des coefficients U : ce qui est
// sous le pointeur (une colonne de la feuille, selon la ligne pour certaines, un bouton du
// pavé de commandes, le bouton OK, la boîte elle-même). Les lignes sont jointes par
// CR LF. Les textes numérotent les colonnes à leur façon : colonnes 1 à 5 de la feuille
// « Colonne 1 » à « Colonne 5 », colonnes 6 à 11 « Colonne 2 » à « Colonne 7 ».

#include <QString>

class Grille;

// La fenêtre lit la cellule sous le pointeur dans sa vue, telle qu'elle est dessinée ; les
// deux fonctions suivantes la donnent d'après les largeurs et les hauteurs que la feuille
// garde, en twips.
// Colonne de la feuille (1 à 11) dont le bord gauche est strictement avant `x` et le bord
// droit strictement après, `x` en twips depuis le bord gauche de la grille, les colonnes
// commençant à la colonne de gauche montrée ; -1 ailleurs (colonnes 0, 12, 13, une colonne
// de largeur nulle, une ligne de la grille, au-delà de la dernière colonne).
int ColonneAide(const Grille& grille, int x);
// Ligne montrée (de la ligne du haut à la dernière) dont le haut est strictement au-dessus
// de `y` et le bas strictement en dessous, `y` en twips depuis le haut de la grille ; 0
// ailleurs (lignes fixes, ligne de la grille, sous la dernière ligne).
int LigneAide(const Grille& grille, int y);

// Texte de la colonne `colonne` (1 à 11) pour la ligne `ligne`, suivi du pied des
// touches ; vide pour une autre colonne.
QString TexteAideColonne(const Grille& feuille, int colonne, int ligne);
// Le pied des touches, avec le saut de ligne qui le précède.
QString PiedTouchesAide();
// Boutons du pavé de commandes 0 à 3 (vide pour un autre indice), bouton OK, boîte d'aide ;
// ces deux derniers selon la bibliothèque montrée (la générale, ou celle du projet).
QString TexteAideBouton(int indice);
QString TexteAideOK(bool bibliothèqueProjet = false);
QString TexteAideBoîte(bool bibliothèqueProjet = false);
// Texte de la boîte au chargement de la fenêtre.
QString TexteAideChargement();

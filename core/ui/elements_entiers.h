#pragma once
// Les éléments d'un arbre écrits entiers : un nom plus long que la place que l'arbre lui
// laisse passe à la ligne (aux blancs entre ses mots) au lieu d'être coupé, et sa ligne de
// l'arbre prend la hauteur de ses lignes de texte. Deux noms qui ne diffèrent qu'en leur
// milieu (le vitrage de deux fenêtres) se lisent ainsi chacun en entier. L'arbre ne défile
// pas en largeur ; quand sa largeur change, ses lignes reprennent leur hauteur.

#include <QString>

class QAbstractItemView;
class QFont;
class QTreeView;

// L'arbre écrit ses éléments entiers, à la ligne.
void MontreÉlémentsEntiers(QTreeView& arbre);

// La vue écrit-elle ses éléments entiers (`MontreÉlémentsEntiers`) ?
bool ÉcritÉlémentsEntiers(const QAbstractItemView& vue);

// La hauteur (pixels) du texte écrit à la ligne dans la largeur `largeur`, comme le style
// l'écrit dans un élément (ses lignes, aux blancs entre les mots) ; `lignes` reçoit leur
// nombre.
int HauteurTexteÀLaLigne(const QString& texte, const QFont& police, int largeur, int* lignes = nullptr);

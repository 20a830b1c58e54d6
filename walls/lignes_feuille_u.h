#pragma once
// Insertion et suppression de lignes dans la feuille des coefficients U. Les deux déplacent
// les textes et les formats de toutes les lignes sous la ligne courante (texte, fond,
// alignement, couleur du texte, gras, hauteur de ligne et fusion de ses cellules ; police,
// taille, italique, souligné et barré restent à leur place), et laissent la cellule
// courante sur une cellule de saisie.

#include "walls/recherche_cellule_u.h"

#include <QString>

#include <optional>

class FeuilleU;
class Grille;
struct DrapeauxTraitement;
struct ServicesFeuilleU;

// Insère une ligne vide à la ligne courante de la grille (rien sur une ligne de titre,
// `LigneCourante` ≤ 2). Les lignes d'en dessous descendent d'un cran avec leurs textes,
// fonds, alignements, couleurs de texte, gras et hauteurs ; une cellule quittée prend le
// fond des fenêtres. La nouvelle ligne est verrouillée (`CouleurInterface`) sauf sa
// colonne 6 (`CouleurSaisie`) ; ses colonnes 7 et 8 gardent le fond des fenêtres.
// `IgnoreEvénement` retombe à 0. La cellule courante est (`LigneCourante`,
// `ColonneCouranteU`), ou la cellule de saisie suivante quand celle-ci n'en est pas une.
void MnuInsertionLigne_Click(FeuilleU& feuille, DrapeauxTraitement& drapeaux);

// Supprime la ligne courante (rien sur une ligne de titre). Depuis la colonne 1 d'une
// ligne qui tient quelque chose et n'est pas du dedans d'un bloc, c'est toute la paroi qui
// part, après la question
// « Attention, effacement irrémédiable de la paroi. » (Oui / Non) : son bloc, sa ligne de
// résultat (une fenêtre ou une porte n'en a pas : son U est sur sa dernière ligne), les
// lignes vides qui la séparent du bloc d'au-dessus, et celles d'en dessous au-delà de deux
// (toutes quand le bloc commence en ligne 3). Une suppression qui finirait juste sur la
// dernière ligne de la feuille ne se fait pas : la dernière ligne ne part jamais seule. La
// feuille garde au moins `LigneCourante` + 1 lignes. Une ligne seule du dedans d'un bloc
// (une couche, une ligne d'une fenêtre), supprimée de n'importe laquelle de ses cellules,
// fait recalculer le bloc sans elle : ΣR et U sont toujours ceux des lignes qui restent.
// Une ligne de la charpente d'un bloc (`EstLigneFixeDuBloc` : toute ligne d'une fenêtre ou
// d'une porte, la ligne de type, la dernière ligne et la ligne de résultat d'une paroi, les
// paramètres d'un plancher sur le sol) ne part pas : un message dit pourquoi, et comment
// changer ce qu'elle compte ou retirer tout le bloc.
void MnuSuppressionLigne_Click(FeuilleU& feuille, ServicesFeuilleU& services);
// Le message de ce refus, pour la ligne `ligne` du bloc qui commence en `début`.
QString RefusSuppressionLigneFixe(const Grille& grille, int début, int ligne);

// La première ligne du bloc qui tient `ligne`, telle que le calcul du bloc la cherche ; rien
// hors d'un bloc (la ligne de résultat d'un bloc calculé, les lignes vides qui le suivent).
// Rien ne change dans la feuille.
std::optional<int> DébutDuBloc(FeuilleU& feuille, int ligne);
// De même, pour une ligne du dedans du bloc seulement (ni la première, ni la dernière, ni la
// ligne de résultat).
std::optional<int> DébutBlocAutour(FeuilleU& feuille, int ligne);
// Calcule le bloc qui tient `ligne`, comme après une saisie, puis rend la cellule courante
// de la grille et la ligne notée telles qu'elles étaient.
void RecalculeBlocDeLaLigne(FeuilleU& feuille, ServicesFeuilleU& services, int ligne);

// Les lignes qu'emporte l'effacement de la paroi dont le bloc commence en `ligne` (celui de
// `MnuSuppressionLigne_Click`) : la première et leur nombre.
struct LignesEffacées {
    int première = 0;
    int nombre = 0;
};
LignesEffacées LignesDeLaParoi(const Grille& grille, int ligne);
// Retire ces lignes de la grille (jamais au-delà de sa fin) : celles d'en dessous remontent
// avec leurs textes, fonds, alignements, couleurs de texte, gras et hauteurs.
void RetireLignes(Grille& grille, LignesEffacées lignes);

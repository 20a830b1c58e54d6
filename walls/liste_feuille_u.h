#pragma once
// La liste `Combo3` de la feuille des coefficients U : ce qu'un clic droit sur la feuille
// y met (les natures sur une cellule de type, les teintes ou les couleurs de menuiserie sur
// une cellule de teinte), et ce que fait le choix d'un élément (`Combo3_Click`).

#include <QStringList>

#include <optional>

class FeuilleU;
struct ServicesFeuilleU;

// Une liste à montrer sur la cellule courante : ses éléments, ce qu'elle prend de largeur
// en plus de la cellule et sa hauteur, en twips, et l'élément sur lequel elle s'ouvre :
// celui que la cellule tient (la teinte écrite, la première couleur du coefficient écrit,
// la nature qui nomme encore un bloc neuf), −1 quand elle n'en tient aucun.
struct ListeFeuilleU {
    QStringList éléments;
    int largeurEnPlus = 0;
    int hauteur = 0;
    int choix = -1;
    bool operator==(const ListeFeuilleU&) const = default;
};

// Clic droit sans Maj sur la feuille (seulement quand `IndexFeuilleActive` vaut 1), la
// colonne de la sélection de la grille étant `colonne` : la liste à montrer, ou rien.
// Tient `ListeTypeOuverte` : une liste montrée le lève ; le clic suivant qui n'en montre
// pas le baisse, de sorte que la liste des natures s'ouvre à chaque clic sur la colonne 1
// mais qu'après une liste de teintes le clic suivant sur la colonne 1 ne fait que le baisser.
std::optional<ListeFeuilleU> ClicDroitFeuilleU(FeuilleU& feuille, int colonne);

// Choix de `choisi` dans la liste dont le premier élément est `premier`, selon la colonne
// courante de la grille :
//   1 : pose le modèle de la nature choisie puis, pour les natures ordinaires, calcule le
//       bloc et passe à la colonne 6 de sa première couche (`LigneCourante` + 1) ;
//   2 : écrit la teinte (puis calcule et passe à la ligne suivante, colonne 6) ou le
//       coefficient de la couleur de menuiserie (puis calcule et revient sur la teinte) ;
//   autre : calcule le bloc et passe à la colonne 6 de la ligne suivante.
// La fenêtre cache la liste après l'appel.
void Combo3_Click(FeuilleU& feuille, ServicesFeuilleU& services, const QString& premier, const QString& choisi);

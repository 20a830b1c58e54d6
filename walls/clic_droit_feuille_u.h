#pragma once
// Appui d'un bouton de la souris sur la feuille des coefficients U (`MSHFlexGrid_MouseDown`).
// La cellule visée est la cellule courante de la grille (pas celle sous le pointeur) ; pour
// les choix, sa colonne est celle du bout de la sélection (C), pour la marque la colonne
// courante elle-même. La cellule courante ne bouge pas.
//
//   bouton droit sans Maj ni Ctrl ni Alt : les choix, tant que `IndexFeuilleActive` vaut 1
//     C = 1        liste des seize natures (voir liste_feuille_u.h)
//     C = 2        liste des teintes ou des couleurs de menuiserie selon la teinte écrite ;
//                  une autre teinte : rien, pas même le focus
//     C = 6, 7, 9  selon le libellé de la ligne (colonne 6), dans l'ordre :
//                  « Résistance de sortie » / « Résistance d'entrée » (20 caractères, C = 9)
//                    calcul de la résistance superficielle
//                  « Aire du plancher en », « Périmètre du planche », « Epai. mur sup., tout »,
//                  « Composition du planc »  un message d'aide
//                  « Conductivité thermiq »  choix de la conductivité du sol
//                  « Coefficient des prof », et les libellés exacts du Ug, du psi-g, des
//                  volets et du coffre       bibliothèques des pièces de menuiserie
//                  « Surface de menuiserie » / « Surface de vitrage »  aides aux surfaces
//                  C = 6 ailleurs            catalogue des composants
//     puis, sauf quand une fenêtre de choix ou un message a été montré, la grille reprend
//     le focus (le catalogue des composants le lui rend aussi)
//   bouton droit avec Maj seule, colonne courante 1 : bascule la marque de paroi choisie
//   autre : rien

#include "walls/liste_feuille_u.h"
#include "walls/services_feuille_u.h"

#include <QString>
#include <QStringList>

#include <optional>

class FeuilleU;
struct ServicesFeuilleU;

struct AppuiFeuilleU {
    std::optional<ListeFeuilleU> liste; // liste `Combo3` à montrer sur la cellule courante
    bool focusFeuille = false;           // la grille reprend le focus
};

// `bouton` : BoutonU ; `maj` : somme des MajU.
AppuiFeuilleU MSHFlexGrid_MouseDown(FeuilleU& feuille, ServicesFeuilleU& services, int bouton, int maj);

// Ce que la fenêtre des valeurs d'option montre pour le choix de la conductivité du sol et
// pour les deux aides aux surfaces d'une baie. Tailles en twips.
struct PrésentationValeursOption {
    QString titre;       // en-tête centré, 15 points
    QStringList options; // légendes des options montrées (les autres sont cachées)
    int largeur = 0;     // largeur de la fenêtre
    // Hauteur de la fenêtre : le haut de la dernière option montrée (aides : de la
    // dernière option) plus cet écart.
    int hauteurEnPlus = 0;
    bool dessinBaie = false; // le dessin de la baie (menuiserie jaune, vitrage bleu)
    QString note;            // texte d'aide, 10 points, italique, aligné à gauche
};

// Rien pour un sélecteur qui n'est pas l'un des trois.
std::optional<PrésentationValeursOption> PrésentationSélecteur(SélecteurFeuilleU sélecteur);

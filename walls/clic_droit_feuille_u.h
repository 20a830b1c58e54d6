#pragma once
// Appui d'un bouton de la souris sur la feuille des coefficients U (`MSHFlexGrid_MouseDown`).
// La cellule visée est la cellule courante de la grille, que la vue a rendue courante sous
// le pointeur avant l'appui du bouton droit ; pour les choix, sa colonne est celle du bout
// de la sélection (C), pour la marque la colonne courante elle-même. La cellule courante ne
// bouge pas ici.
//
//   bouton droit sans Maj ni Ctrl ni Alt : les choix, tant que `IndexFeuilleActive` vaut 1
//     C = 1        liste des seize natures (voir liste_feuille_u.h)
//     C = 2        liste des teintes ou des couleurs de menuiserie selon la teinte écrite ;
//                  une autre teinte : rien, pas même le focus
//     C = 6, 7, 9  le sélecteur que le libellé de la ligne (colonne 6) appelle
//                  (`SélecteurClicDroit`, selecteurs_feuille_u.h) : un message d'aide
//                  montré ici, ou une fenêtre de choix ouverte par les passages ; la grille
//                  reprend le focus selon `FocusAprèsSélecteur`
//   bouton droit avec Maj seule, colonne courante 1 : bascule la marque de paroi choisie
//   autre : rien

#include "core/codes_evenements.h"
#include "walls/liste_feuille_u.h"
#include "walls/services_feuille_u.h"

#include <optional>

class FeuilleU;
struct ServicesFeuilleU;

struct AppuiFeuilleU {
    std::optional<ListeFeuilleU> liste; // liste `Combo3` à montrer sur la cellule courante
    bool focusFeuille = false;           // la grille reprend le focus
};

// `maj` : somme des `Modificateurs`.
AppuiFeuilleU MSHFlexGrid_MouseDown(FeuilleU& feuille, ServicesFeuilleU& services, BoutonSouris bouton, int maj);

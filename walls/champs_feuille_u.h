#pragma once
// Les nombres que l'on tape dans les cellules de la feuille des coefficients U : ce que
// chaque cellule accepte (core/saisie_nombre.h), d'après sa colonne et le libellé de sa
// ligne, et la lecture d'une saisie faite dans l'éditeur de cellule.
//
//   colonnes 0 à 6 et 13             texte : désignations, teinte, code, libellés, composants
//   ligne nommée par son libellé     sa valeur : aire, périmètre, épaisseur du mur, conductivité
//                                    du sol, profondeurs et largeurs d'un plancher sur le sol ;
//                                    Uf, Ug, Up, Uc, surfaces, ψ, longueurs, R des volets
//                                    d'une fenêtre ; Rse et Rsi des lignes de résistance
//                                    superficielle ; profondeur d'un mur enterré
//   toute autre ligne                d (m), λ, Rsi et Rse, R, U jour, U nuit selon la colonne
//
// Une ligne de formule (`MasqueFormuleLigne`) accepte aussi un calcul (« 1.20*0.80 »), évalué
// par la calculatrice d'expressions ; la valeur, calculée ou tapée, est écrite avec le masque
// de la ligne, et c'est elle, arrondie, qui doit convenir au champ. Une résistance (Rsi, Rse,
// R) se garde au millième et s'écrit avec ses trois décimales, comme la feuille montre les
// résistances (« 0,17 » se montre « 0.170 » à côté de « 0.040 »). Toute autre valeur est
// écrite telle que tapée, avec le point. Un texte refusé n'écrit rien : la cellule garde ce
// qu'elle avait, et le message nomme le champ (« Rsi », « Conductivité λ » : l'unité est dans
// ce qu'il accepte) et dit ce qu'il accepte.

#include "core/saisie_nombre.h"

#include <QString>

#include <optional>

class FeuilleU;

// Ce qu'accepte la cellule (ligne, colonne) ; rien pour une cellule de texte.
std::optional<ChampNombre> ChampCelluleU(const FeuilleU& feuille, int ligne, int colonne);

// La ligne est-elle nommée par son libellé (une ligne de paramètre d'un plancher sur le sol,
// d'une fenêtre, une ligne de résistance superficielle), et non une couche ?
bool EstLigneNommée(const FeuilleU& feuille, int ligne);

// La cellule tient-elle la résistance superficielle d'une ligne de résistance de sortie ou
// d'entrée (colonne « Rsi et Rse ») ? Le calcul du bloc lit cette résistance dans la colonne
// « R » : une valeur tapée y est écrite aussi, comme le fait le calcul d'une résistance
// superficielle.
bool EstRésistanceSuperficielle(const FeuilleU& feuille, int ligne, int colonne);

// Ce qu'une saisie donne dans une cellule.
struct SaisieCelluleU {
    bool acceptée = false;
    // Le texte à écrire dans la cellule.
    QString texte;
    // Le message du refus.
    QString refus;
};

// La lecture de `saisie` pour la cellule (ligne, colonne) : une cellule de texte prend la
// saisie telle quelle.
SaisieCelluleU LitSaisieCelluleU(const FeuilleU& feuille, int ligne, int colonne, const QString& saisie);

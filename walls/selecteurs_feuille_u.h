#pragma once
// Ce qu'un clic droit (sans Maj) sur une cellule des colonnes 6, 7 ou 9 de la feuille des
// coefficients U ouvre, d'après le libellé de la ligne courante : la première règle qui
// convient, dans l'ordre de leurs numéros.
//
//   1, 2   « Résistance de sortie » / « Résistance d'entrée » (20 caractères), colonne 9 :
//          calcul de la résistance superficielle
//   3 à 7  lignes d'un plancher sur terre-plein : un message, ou (6) le choix de la
//          conductivité du sol
//   8 à 12 lignes d'une menuiserie : les bibliothèques des parties de fenêtre
//   13, 14 surfaces de menuiserie et de vitrage : une aide
//   15     aucun libellé reconnu, colonne 6 : le catalogue des composants

#include <QString>

enum class SélecteurFeuilleU : int {
    Aucun = 0,
    RésistanceSortie = 1,
    RésistanceEntrée = 2,
    MessageAire = 3,
    MessagePérimètre = 4,
    MessageÉpaisseurMur = 5,
    ConductivitéSol = 6,
    MessageComposition = 7,
    ProfilsMenuiserie = 8,
    VitrageUg = 9,
    VitragePsi = 10,
    VoletsR = 11,
    CoffreUc = 12,
    AideSurfaceMenuiserie = 13,
    AideSurfaceVitrage = 14,
    Catalogue = 15,
};

// Le sélecteur que le libellé `libellé` appelle dans la colonne `colonne` (6, 7 ou 9 ;
// toute autre colonne : `Aucun`).
SélecteurFeuilleU SélecteurClicDroit(const QString& libellé, int colonne);

// Texte du message des sélecteurs 3, 4, 5 et 7 ; vide pour les autres.
QString MessageSélecteur(SélecteurFeuilleU sélecteur);

// Faut-il rendre le focus à la feuille après le sélecteur ? (seulement quand aucun n'a été
// ouvert, ou après le catalogue)
bool FocusAprèsSélecteur(SélecteurFeuilleU sélecteur);

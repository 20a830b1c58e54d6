#pragma once
// La disposition de la fenêtre du lanceur, en twips, à partir de la taille de la
// fenêtre et de la hauteur du texte d'aide : la zone d'aide en bas grandit et rétrécit
// avec le nombre de lignes de son texte, les onglets prennent le reste. Dans les pages
// des onglets, seuls les hauts et les hauteurs suivent la fenêtre.
//
// La largeur et la hauteur sont celles de la fenêtre avec son cadre ; les valeurs qui
// viendraient négatives dans une fenêtre trop petite sont ramenées à 0.

#include <QRect>

// Hauteurs fixes des cadres des pages.
inline constexpr int HauteurCadreRecherche = 615; // cadre « Recherche » du registre
// Le cadre « Recherche : » des dossiers d'études : la zone de recherche, et sous elle, sur
// deux lignes au plus, ce que la recherche n'a pas trouvé.
inline constexpr int HauteurCadreRechercheFichiers = 1035;
inline constexpr int HauteurCadreFiltre = 2055;   // « Filtre de sélection : »
inline constexpr int HautFond = 420;               // haut du fond clair dans les onglets

struct DispositionLanceur {
    QRect aide;      // la zone d'aide (dans la fenêtre)
    QRect onglets;   // les onglets (dans la fenêtre)
    QRect fond;      // le fond clair des pages (dans les onglets)
    // Dans les pages (coordonnées des onglets) :
    int hautRecherche = 0;    // le cadre « Recherche » du registre
    int hautRechercheFichiers = 0; // le cadre « Recherche : » des dossiers, au même bas
    int hautBoutonsLignes = 0; // les boutons d'insertion et de suppression de lignes
    int hauteurGrille = 0;    // la grille du registre
    int hautFiltre = 0;       // le cadre du filtre
    int hauteurDossiers = 0;  // la liste des dossiers
    int hauteurFichiers = 0;  // la liste des fichiers
};

// `hauteurTexteAide` : la hauteur des lignes du texte d'aide (une ligne de texte par
// ligne du texte, sans retour automatique). La zone d'aide mesure 330 twips de plus.
DispositionLanceur DisposeLanceur(int largeur, int hauteur, int hauteurTexteAide);

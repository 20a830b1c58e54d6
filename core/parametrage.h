#pragma once
// Paramétrage général : ce que garde la fenêtre de paramétrage pendant que le programme
// tourne, tenu ici sans fenêtre pour qu'il survive à la fenêtre (qui ne fait que le
// montrer et le modifier).
//
// - la grille des valeurs par défaut `FeuilleValeursParDéfaut` (2 colonnes, 50 lignes,
//   lignes 1 à 11 : libellé et valeur) et les textes partagés qui en viennent ;
// - la grille des types de locaux `FeuilleLocaux` (« Désignation », « °C ») ;
// - les quatre distances d'installation des tubes (textes en mètres) ;
// - la matière des tubes (indice 0 à 3).

#include "core/defauts_parametrage.h"
#include "core/grille.h"

#include <QString>
#include <QStringList>
#include <array>

struct Paramétrage {
    Paramétrage();

    // Valeurs par défaut d'une pièce ou d'une paroi nouvelle.
    DéfautsParamétrage défauts;
    Grille FeuilleValeursParDéfaut;
    Grille FeuilleLocaux;

    // Distances d'installation, textes en mètres :
    // 0 d'une paroi extérieure, 1 d'une paroi intérieure, 2 rayon de courbure,
    // 3 longueur du sol au collecteur.
    std::array<QString, 4> distances;
    // Matière des tubes, indice dans `MatièresTube()`.
    int matièreTube = 0;

    // Les lignes des valeurs par défaut (1 à 15) que tient le dessin ouvert : elles sont les
    // siennes. Les autres (toutes, pour un dessin neuf) suivent le paramétrage général : ce
    // qu'un autre programme y change leur vient.
    std::array<bool, 16> valeurDuDessin{};

    // Nouveau dessin : les trois distances d'installation et la matière des tubes, que le
    // dessin d'avant portait, reviennent à celles du démarrage (la longueur du sol au
    // collecteur, que le fichier ne porte pas, reste ; les valeurs par défaut se relisent de
    // leur fichier ; les types de locaux sont du programme).
    void nouveauDessin();

    // Libellés des quatre matières de tube, dans l'ordre des indices.
    static const QStringList& MatièresTube();
    // Textes initiaux des quatre distances.
    static const std::array<QString, 4>& DistancesInitiales();
};

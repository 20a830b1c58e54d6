#pragma once
// La part de l'étude qui revient au diagramme solaire : les hauteurs des masques
// lointains (`FeuilleMasquesLointains`, colonne 1 des lignes 1 à 72, une ligne par pas de
// 5° d'azimut) et l'orientation du plan. La fenêtre de la rose des vents les montre.
//
// Les sections du fichier de dessin qui les portent s'écrivent et se relisent par
// sections_solaire.h.

#include "core/grille.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/orientation_plan.h"

#include <QtGlobal>

struct ÉtudeSolaire {
    // Hauteurs de masque : lignes 1 à 72 ; la grille a 73 lignes et 2 colonnes.
    static constexpr int HauteursMasques = MasquesLointains::Directions;
    // Bornes de la barre d'orientation du plan, en dixièmes de degré.
    static constexpr int OrientationMin = OrientationPlan::Minimum;
    static constexpr int OrientationMax = OrientationPlan::Maximum;

    ÉtudeSolaire();

    // La grille des masques lointains prend 73 lignes et 2 colonnes (avant l'écriture d'un
    // dessin ou d'un dessin de transfert, comme la grille vivante le garde ensuite).
    void dimensionneMasques();

    Grille FeuilleMasquesLointains;
    // Orientation du plan, en dixièmes de degré.
    qint16 orientation = 0;
};

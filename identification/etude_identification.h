#pragma once
// La part de l'étude qui revient à l'identification des pièces et des parois : les listes
// du dialogue des pièces qui ne viennent pas des parois du projet. Les listes de parois,
// planchers et plafonds et la grille des baies sont des parois du projet
// (`ParoisDuProjet`, heatloss/etude_deperditions.h) ; la liste des types de plancher
// chauffant est celle de l'étude du plancher chauffant.
//
// Le fichier de dessin ne porte rien de cette part.

#include "core/liste_choix.h"

struct ÉtudeIdentification {
    ListeChoix perméabilités; // perméabilité à l'air du dialogue des pièces (« Combo4 »)
    ListeChoix ventilations;  // ventilation du dialogue des pièces (« Combo5 »)
};

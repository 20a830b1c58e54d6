#pragma once
// La part de l'étude qui revient à l'identification des pièces et des parois : les listes
// du dialogue des pièces qui ne viennent pas des parois du projet, et les valeurs de la
// pièce sur laquelle on travaille. Les listes de parois, planchers et plafonds et la grille
// des baies sont des parois du projet (`ParoisDuProjet`, heatloss/etude_deperditions.h) ;
// la liste des types de plancher chauffant est celle de l'étude du plancher chauffant.
//
// Le fichier de dessin ne porte rien de cette part.

#include "core/liste_choix.h"
#include "heatloss/valeurs_piece.h"

struct ÉtudeIdentification {
    // Perméabilité à l'air du dialogue des pièces (« Combo4 »), quatre entrées fixes.
    ListeChoix perméabilités{EntréesPerméabilité(), -1};
    ListeChoix ventilations; // ventilation du dialogue des pièces (« Combo5 »)
    // Les valeurs de la pièce que montre le dialogue des pièces : le calcul des pertes les
    // lit et y écrit la perte et le débit d'air. Elles survivent au dialogue.
    ValeursPièce pièce;

    // Un dessin ouvert ou nouveau : ni le choix de perméabilité ni les valeurs d'une pièce
    // d'un autre dessin ; la ventilation sur sa deuxième entrée, comme après la remise à
    // zéro du démarrage.
    void oublieLeDessin()
    {
        perméabilités.sélection = -1;
        ventilations.choisit(ventilations.nombre() > 1 ? 1 : -1);
        pièce = {};
    }
};

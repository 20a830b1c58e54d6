#pragma once
// La part de l'étude qui revient à l'éditeur du plan : la liste des matières de tube du
// dialogue des tubes (« Combo1 »), remplie au démarrage des matières du paramétrage.
//
// Le fichier de dessin ne porte rien de cette part : le modèle du plan et ses sections
// sont dans core/ (plan_model.h, sections_plan.h).

#include "core/liste_choix.h"

struct ÉtudeÉditeur {
    ÉtudeÉditeur();

    ListeChoix matièresTube;
};

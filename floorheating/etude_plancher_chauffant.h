#pragma once
// La part de l'étude qui revient au plancher chauffant : la liste des types de plancher
// chauffant de l'étude, tirée de « Planchers.ini », que le dialogue des pièces offre
// (« Combo1 »).
//
// Le fichier de dessin ne porte rien de cette part.

#include "core/liste_choix.h"

struct ÉtudePlancherChauffant {
    ListeChoix typesPlancherChauffant;
};

// La liste des types de plancher chauffant, refaite depuis « Planchers.ini » : le nom du
// plancher de chaque enregistrement entier de 14 lignes (la troisième sans ses quatre
// derniers caractères « .txt ») ; la première entrée choisie. Un fichier absent donne une
// liste vide. « Planchers.ini » est écrit par `EcritPlanchersIni` (planchers_ini.h) à la
// validation et à la fermeture de la fenêtre des types de plancher.
void RelitTypesPlancherChauffant(ListeChoix& liste);

#pragma once
// La part de l'étude qui revient au plancher chauffant : la liste des types de plancher
// chauffant de l'étude, tirée de « Planchers.ini », que le dialogue des pièces offre
// (« Combo1 »).
//
// Le fichier de dessin ne porte rien de cette part : chaque pièce n'y garde que le nom de
// son type de plancher. « Planchers.ini », commun à toutes les études, est réécrit par la
// suivante ; l'ouverture d'un dessin choisit donc de nouveau les planchers que ses pièces
// nomment (`RechoisitPlanchersÉtude`).

#include "core/liste_choix.h"

#include <QString>

class ModèlePlan;

struct ÉtudePlancherChauffant {
    ListeChoix typesPlancherChauffant;
};

// La liste des types de plancher chauffant, refaite depuis « Planchers.ini » : le nom du
// plancher de chaque enregistrement entier de 14 lignes (la troisième sans ses quatre
// derniers caractères « .txt ») ; la première entrée choisie. Un fichier absent donne une
// liste vide. « Planchers.ini » est écrit par `EcritPlanchersIni` (planchers_ini.h) à la
// validation et à la fermeture de la fenêtre des types de plancher.
void RelitTypesPlancherChauffant(ListeChoix& liste);

// À l'ouverture d'un dessin : les types de plancher chauffant que nomment ses pièces et
// que la sélection n'a plus sont choisis de nouveau dans la bibliothèque des planchers du
// dossier programme (« Planchers.ini » et `liste`, `RechoisitPlanchers`), pour que l'étude
// se calcule comme elle a été enregistrée. Rend le message qui nomme, en une fois, chaque
// type absent de la bibliothèque (avec les pièces qui le portent) et chaque plancher
// illisible ; vide quand tout est trouvé.
QString RechoisitPlanchersÉtude(const ModèlePlan& plan, ListeChoix& liste);

#pragma once
// Le collecteur de chaque boucle, pour son « n°Collecteur.n°Boucle » : les collecteurs du
// plan numérotés dans l'ordre où ils ont été tracés (1 pour le premier) ; une boucle part du
// collecteur le plus proche de l'un des bouts de son tube (le premier à égalité), et y prend
// son rang parmi les boucles de ce collecteur, dans l'ordre des boucles. Un plan sans
// collecteur ne donne à aucune boucle de collecteur (0).

#include <QList>

class ModèlePlan;

struct CollecteurBoucle {
    int collecteur = 0; // 0 : aucun collecteur dans le plan
    int rang = 0;       // depuis 1, parmi les boucles du collecteur
};

// Pour chaque objet tube de `tubes`, dans leur ordre.
QList<CollecteurBoucle> CollecteursDesBoucles(const ModèlePlan& plan, const QList<int>& tubes);

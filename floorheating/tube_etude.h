#pragma once
// Le tube de l'étude, que la fenêtre des types de plancher montre dans son tableau des
// émissions (« Tube : ») : celui des boucles du dessin, la matière et le diamètre que leur
// dialogue a choisis (le diamètre « Automatique » nommé par le tube qu'il prend, comme le
// calcul des boucles le prend) ; sans boucle, celui qu'une boucle tracée prendrait : la
// matière du paramétrage de l'étude, diamètre « Automatique ». Quand les boucles ont
// plusieurs tubes, le tableau montre celui de la première et la boîte d'aide les nomme
// tous. Quand le tube choisi n'est pas dans le catalogue des tubes, aucun tube n'est
// montré, et la boîte d'aide dit pourquoi.

#include "floorheating/catalogue_tubes.h"

#include <QString>

class ModèlePlan;

namespace TextesTubes {
// Ce que la case « Tube : » montre quand l'étude n'a aucun tube à montrer.
extern const QString AucunTube; // « aucun tube choisi »
} // namespace TextesTubes

struct TubeÉtude {
    // Le tube comme la liste des tubes le nomme : « Polyéthylène, 12/16 » ; vide : aucun.
    QString élément;
    // Ce que la boîte d'aide en dit.
    QString indication;
};

// `matièreParamétrage` : l'indice de la matière des tubes du paramétrage de l'étude.
TubeÉtude TubeDeLÉtude(const ModèlePlan& plan, int matièreParamétrage, const CatalogueTubes& catalogue);

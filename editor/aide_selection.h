#pragma once
// Le texte d'aide que la fenêtre principale montre pour une ligne sélectionnée sur le plan
// (un mur, une cloison, une ligne de construction, un collecteur) : son nom, son numéro
// et ce que l'on peut en faire. Le dialogue des parois le fait remontrer quand il a
// changé ce que montre la boîte d'aide.

#include <QString>

class ModèlePlan;

// L'aide de la ligne k sélectionnée ; `nom` est le nom qu'elle prend dans la grille des
// propriétés (« Paroi ext. », « Paroi int. »…), `type` son type d'objet.
QString AideLigneSélectionnée(const QString& type, const QString& nom, int k);

// L'aide du mur ou de la cloison k du plan, telle que sa sélection l'écrit.
QString AideParoiSélectionnée(const ModèlePlan& plan, int k);

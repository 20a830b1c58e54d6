#pragma once
// Parcours d'un tube de boucle à travers les pièces : le tube est suivi depuis son premier
// point et coupé en morceaux, un par séjour dans une pièce, dans l'ordre où l'eau rencontre
// les pièces ; chaque morceau est mesuré avec ses coudes (`MesureTronçon`).
//
// Chaque segment du tube est coupé aux points où il croise un côté d'une pièce ; chaque
// bout appartient à la pièce qui contient son milieu (sur le canevas, la première pièce
// dans l'ordre des objets). Un bout hors de toute pièce reste dans la pièce où le tube se
// trouvait ; avant la première pièce rencontrée, les bouts rejoignent le premier morceau.
// Deux pièces voisines de même nom comptent pour une seule. Le parcours avance toujours
// jusqu'au bout du tube et ne coupe jamais de morceau de longueur nulle.

#include "floorheating/mesure_troncon.h"

#include <QList>
#include <QString>

class LocauxPlan;

struct MorceauTube {
    QString local;        // nom de la pièce (vide : aucune pièce trouvée)
    int indiceLocal = 0;  // 0 : aucune pièce trouvée
    float longueur = 0;   // m
    QList<LigneSegment> lignes; // une par segment du morceau
    QList<int> segments;  // pour chaque ligne, le segment du tube (depuis 0) dont elle vient
};

// Le tube de l'objet `indiceTube` ; `rayonCourbure` en unités du plan.
QList<MorceauTube> ParcoursTube(const LocauxPlan& locaux, int indiceTube, double rayonCourbure);

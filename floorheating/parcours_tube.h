#pragma once
// Parcours d'un tube de boucle à travers les pièces : le tube est suivi depuis son premier
// point et coupé en morceaux, un par séjour dans une pièce, dans l'ordre où l'eau rencontre
// les pièces ; chaque morceau est mesuré avec ses coudes (`MesureTronçon`).
//
// Chaque segment du tube est coupé aux points où il croise un côté d'une pièce ; chaque
// bout appartient à la pièce qui contient son milieu (sur le canevas, la première pièce
// dans l'ordre des objets), ou, posé sur le contour d'une pièce, à cette pièce. Une pièce
// est son objet du plan : deux pièces voisines du même nom donnent deux morceaux. Les bouts
// hors de toute pièce font leurs propres morceaux, sans pièce (indice 0) : ils ne comptent
// dans aucune pièce, et le calcul les nomme. Le parcours avance toujours jusqu'au bout du
// tube et ne coupe jamais de morceau de longueur nulle.

#include "floorheating/mesure_troncon.h"

#include <QList>
#include <QString>

class LocauxPlan;

struct MorceauTube {
    QString local;        // nom de la pièce, tel que le calcul le montre (vide : hors des pièces)
    int indiceLocal = 0;  // 0 : hors de toute pièce
    float longueur = 0;   // m
    QList<LigneSegment> lignes; // une par segment du morceau
    QList<int> segments;  // pour chaque ligne, le segment du tube (depuis 0) dont elle vient
    // Longueur tracée (les côtés droits, sans leurs coudes) du premier point du tube au début
    // du morceau, m.
    double départTracé = 0;
};

// Le tube de l'objet `indiceTube` ; `rayonCourbure` en unités du plan.
QList<MorceauTube> ParcoursTube(const LocauxPlan& locaux, int indiceTube, double rayonCourbure);

// Un morceau du tube est-il dans une pièce ?
inline bool DansUnePièce(const MorceauTube& m)
{
    return m.indiceLocal != 0;
}

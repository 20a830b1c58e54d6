#pragma once
// Les pièces principales des boucles d'un calcul, chacune avec les boucles qui la chauffent,
// et l'ordre dans lequel elles se proposent pour donner la température de départ de toute
// l'installation (la pièce de référence).
//
// Rien n'y dépend de l'ordre dans lequel les boucles ont été tracées : une pièce est son
// objet du plan, ses boucles se résolvent ensemble, et les pièces se proposent d'abord
// celles qu'aucune autre boucle ne traverse, la plus chargée par m² en tête, puis les
// autres de même ; à charge égale, celle aux plus grandes déperditions, puis celle tracée la
// première.
//
// Seules comptent les boucles de `comptent` (vrai : la boucle se calcule) : une boucle
// arrêtée ne chauffe ni ne traverse aucune pièce.

#include "core/grille.h"

#include <QList>

struct PiècePrincipale {
    int pièce = 0;       // l'objet du plan de la pièce (0 : la boucle n'en a pas)
    QList<int> boucles;  // les boucles dont c'est la pièce principale, dans l'ordre des feuilles
    // Une boucle qui compte, hors de `boucles`, a un tronçon dans la pièce.
    bool traversée = false;
};

// Les pièces principales des boucles qui comptent, dans l'ordre de leurs objets du plan ;
// une boucle sans pièce principale est seule de son groupe.
QList<PiècePrincipale> PiècesPrincipales(const QList<Grille>& feuilles, const QList<bool>& comptent);

// Les indices des pièces de `pièces`, dans l'ordre où elles se proposent comme référence.
QList<int> RéférencesParOrdre(const QList<Grille>& feuilles, const QList<PiècePrincipale>& pièces);

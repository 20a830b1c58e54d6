#pragma once
// Un tube de boucle que le calcul des boucles ne peut pas prendre comme il est tracé : il le
// refuse plutôt que de lui compter une longueur fausse, et le message dit où il pèche, par
// ce que la personne voit à l'écran : le numéro du point (dans l'ordre où le tube a été
// tracé), la pièce, et la longueur tracée du départ de la boucle à ce point.
// - Un coude qui repart en arrière sans tenir sur ses côtés (un tube qui revient presque sur
//   lui-même sans faire tout à fait demi-tour, un départ trop court pour son coude) : ses
//   coupes le raccourciraient de plus que ses côtés (core/coude_jonction.h). Un demi-tour
//   exact, lui, se mesure en demi-cercle.
// - Un tube qui ne passe dans aucune pièce du plan.
// - Un passage dans une pièce que ses coudes rendraient plus court que rien (un coude tracé
//   tout près d'un côté de la pièce).
// Chaque raison finit la phrase « Boucle n° … (« nom ») : … ; la boucle n'est pas
// calculée. » ; le dialogue des tubes dit la même.

#include "floorheating/parcours_tube.h"

#include <QList>
#include <QString>

#include <optional>

class LocauxPlan;

// Le tube de l'objet `k` suivi à travers les pièces, ou ce qui le fait refuser.
struct TubeParcouru {
    QList<MorceauTube> morceaux;  // vide quand le tube est refusé
    std::optional<QString> refus; // la raison du refus
    // Pour un tube refusé, la pièce où il passe le plus de longueur tracée (0 : aucune).
    int pièce = 0;
};

// `rayonCourbure` en unités du plan.
TubeParcouru ParcoursVérifié(const LocauxPlan& locaux, int k, double rayonCourbure);

// La longueur tracée (en mètres, les côtés droits sans leurs coudes) du premier point d'une
// suite de côtés bout à bout jusqu'à son point d'indice `point` (0 : le premier).
double LongueurTracéeJusquÀ(const QList<CôtéPièce>& côtés, int point);

#pragma once
// Un tube de boucle qui ne se mesure pas comme il est tracé : le calcul des boucles le refuse
// plutôt que de lui compter une longueur fausse, et le message dit où il pèche.
// - Un coude qui repart en arrière sans tenir sur ses côtés (un tube qui revient presque sur
//   lui-même sans faire tout à fait demi-tour, un départ trop court pour son coude) : ses
//   coupes le raccourciraient de plus que ses côtés (core/coude_jonction.h). Un demi-tour
//   exact, lui, se mesure en demi-cercle.
// - Un tronçon que ses coudes rendraient plus court que rien (un coude tracé tout près d'un
//   côté de la pièce).
// Chaque texte finit la phrase « Boucle n° … (« nom ») : … ; la boucle n'est pas calculée. »

#include "floorheating/parcours_tube.h"

#include <QList>
#include <QString>

#include <optional>

class LocauxPlan;

// Le coude du tube de l'objet `k` qui repart en arrière sans tenir sur ses côtés, au rayon
// de courbure `rayonCourbure` (unités du plan) : son point (numéro et coordonnées en
// mètres), sa pièce, ce qu'il demande et ce que son côté a, et ce qu'il faut faire ; rien
// quand le tube n'en a pas.
std::optional<QString> CoudeEnArrièreRefusé(const LocauxPlan& locaux, int k, double rayonCourbure);

// Le premier tronçon du parcours plus court que rien : son rang, sa pièce et sa longueur ;
// rien quand aucun ne l'est.
std::optional<QString> TronçonNégatif(const QList<MorceauTube>& morceaux);

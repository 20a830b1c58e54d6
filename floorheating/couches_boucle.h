#pragma once
// La feuille des couches du calcul des boucles : le plancher d'un tronçon chargé depuis
// « Planchers.ini », puis ses résistances (`CalculRésistance` des boucles) : résistance de
// chaque couche, part de la chaleur des tubes vers chaque côté et résistance de l'axe des
// tubes à l'air de chaque côté, avec le coefficient d'échange superficiel enregistré avec
// le plancher (colonne 8).
//
// La feuille a la disposition de la feuille des couches des types de plancher
// (feuille_couches_plancher.h) : couches au-dessus de l'axe en lignes 4 à 8, axe en ligne
// 9, couches au-dessous en lignes 10 à 14.

#include "core/grille.h"
#include "floorheating/planchers_ini.h"

#include <QString>

// Le dernier enregistrement de ce nom de plancher ; rien quand aucun ne le porte.
const EnregistrementPlanchersIni* TrouvePlancher(const QList<EnregistrementPlanchersIni>& planchers,
                                                 const QString& nom);

// Feuille neuve avec les lignes de couches du plancher.
Grille FeuilleCouchesBoucle(const EnregistrementPlanchersIni& plancher);

// Ce qu'un tronçon lit de son plancher.
struct CôtésCouches {
    float Ru = 0; // axe → pièce au-dessus (m².K/W), ligne 8, colonne 10
    float Rd = 0; // axe → espace au-dessous, ligne 10, colonne 10
    float s = 0;  // part vers le haut, ligne 8, colonne 6
    float h = 0;  // coefficient d'échange du dessus (W/(m².K)), ligne 8, colonne 8
};

enum class IssueCouches {
    Calculé,
    CôtéSansCouche,      // aucune couche calculable au-dessus ou au-dessous de l'axe
    CoefficientManquant, // un coefficient d'échange (colonne 8) nul ou vide
};

// Résistances, parts et résistances des côtés ; les sommes portent sur les résistances
// telles qu'écrites (trois décimales).
IssueCouches CalculRésistanceBoucle(Grille& feuille, CôtésCouches* côtés = nullptr);

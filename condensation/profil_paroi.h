#pragma once
// Profil d'une paroi en régime permanent : la température de chaque interface, de
// l'intérieur vers l'extérieur, pour une ambiance intérieure Ta et extérieure Te, la
// pression de vapeur saturante à chaque interface et l'épaisseur d'air équivalente
// sd = d × µ de chaque couche.
//
// Indices des tableaux : 1 la surface intérieure, k ≥ 2 la face extérieure de la
// (k − 1)-ième couche comptée depuis l'intérieur ; avec n couches calculées, n + 1 est la
// surface extérieure. L'indice 0 et ceux au-delà de la dernière interface calculée
// valent 0. `SdCouches`(k) est la couche entre les interfaces k − 1 et k ; `SdCouches`(1)
// vaut 0. Les valeurs gardées sont en simple précision, les calculs en double.

#include "condensation/bloc_paroi.h"

#include <QList>
#include <QString>

#include <optional>

struct ProfilParoi {
    // Indices 0 à (nombre de couches + 2).
    QList<float> TempératuresInterfaces;        // °C
    QList<float> PressionsSaturantesInterfaces; // Pa
    QList<float> SdCouches;                     // m
    float SdTotal = 0;                          // m, somme des sd calculées
    double Epaisseur = 0;                       // m, somme des épaisseurs calculées
    // Nombre de couches calculées, depuis l'intérieur : le calcul s'arrête à la première
    // couche sans épaisseur positive (elle et les couches plus extérieures sont laissées).
    int couchesCalculées = 0;
    // Le calcul a traversé toutes les couches jusqu'à la surface extérieure.
    bool complet = false;
    // Températures de surface intérieure et extérieure, masque « ##0.00 » ; TSe vide
    // quand le calcul n'a pas atteint la surface extérieure.
    QString TSi;
    QString TSe;
    // Couches calculées sans facteur µ (indices dans `ParoiCondensation::couches`) : leur
    // sd compte pour 0.
    QList<int> couchesSansFacteurVapeur;
};

// Profil de la paroi pour Ta et Te. Rien quand Ta = Te (pas de flux). Résistance totale
// RT = Rse + Σ R des couches (toutes, avec ou sans épaisseur) + Rsi ; chaque interface
// perd R × (Ta − Te) / RT en allant vers l'extérieur. Une résistance totale nulle laisse
// toutes les interfaces à Ta.
std::optional<ProfilParoi> CalculeProfil(const ParoiCondensation& paroi, double Ta, double Te);

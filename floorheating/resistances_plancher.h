#pragma once
// Résistances des couches d'un plancher chauffant (`CalculRésistance`) : sur la feuille
// des couches, la résistance de chaque couche (colonne 4), la part de la chaleur des
// tubes qui part de chaque côté (colonne 6), le coefficient d'échange superficiel du
// côté (colonne 8) et la résistance de l'axe des tubes à l'air du côté (colonne 10).
//
// Les calculs relisent les textes qu'ils écrivent : les sommes portent sur les valeurs
// montrées (trois décimales). Une case qui ne peut pas être calculée est vidée (colonne
// 4) ou rendue à ses blancs de remplissage (colonnes 6, 8, 10), jamais laissée avec un
// ancien résultat.

#include "core/grille.h"

#include <QString>

// Les cinq positions de la bibliothèque des planchers.
namespace PositionsPlancher {
extern const QString Intermédiaire;   // « Intermédiaire entre locaux chauffés »
extern const QString PorcheExtérieur; // « Sur porche extérieur »
extern const QString SousSol;         // « Sur sous-sol non chauffé »
extern const QString Terrasse;        // « Sous terrasse extérieure »
extern const QString TerrePlein;      // « Sur terre plein »
} // namespace PositionsPlancher

struct RésultatRésistances {
    enum class Fin {
        Complet,        // tout est calculé
        CôtéSansCouche, // un côté n'a aucune couche calculée : parts et côtés vidés
        PositionVide,   // pas de position : parts calculées, coefficients et côtés vidés
    };
    Fin fin = Fin::Complet;
    double Rhaut = 0;  // somme des résistances du côté haut (m².K/W)
    double Rbas = 0;   // du côté bas
    double Rtotal = 0; // de toutes les couches
    // Indication pour l'aide de la fenêtre (vide quand tout est calculé).
    QString indication;
};

// Lecture d'une épaisseur ou d'une conductivité de la feuille : blancs retirés, virgule
// lue comme un point, 0 quand le texte n'est pas un nombre.
double ValeurCouche(const QString& texte);

// Coefficients d'échange superficiel (W/(m².K)) d'un côté selon la position et la part
// de chaleur du côté (seuils stricts).
double CoefficientHaut(const QString& position, double part);
double CoefficientBas(const QString& position, double part);

RésultatRésistances CalculRésistance(Grille& feuille);

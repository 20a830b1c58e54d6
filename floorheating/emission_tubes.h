#pragma once
// Émission des tubes par pas de pose (`CalculEmission`) : pour le plancher de la feuille
// des couches et le tube choisi, la chaleur donnée par mètre de tube et par kelvin vers
// le haut, vers le bas et en tout, pour les six pas de pose de 0.10 à 0.35 m, et la part
// vers le bas en %.
//
// Modèle (résistances par mètre de tube, m.K/W) :
//   H = Ru + Rd (résistances de l'axe à l'air au-dessus et au-dessous) ; r = d / 2000 ;
//   A1 = ln(2H / r) / (2π) − 0.5 ; A2 = ln(sin(π a) / π) / (2π) ;
//   E = exp(−π T / (2H)) ; S = Σ(n = 1..10) (1/n) sin²(n π a) E^(2n) / (1 − E^(2n)) ;
//   B = 0.5 + A2 + (2/π)(2S/π) ; Rt = (e/1000) / (λt π (di + e) / 1000) ;
//   R = B + A1 + Rt ; émission haute a/R, basse b/R, totale 1/R (W/(m.K)).
// Le calcul des boucles de chauffage se sert du même modèle.

#include "core/grille.h"
#include "floorheating/catalogue_tubes.h"

#include <QString>

#include <optional>

// Valeurs d'un plancher que le modèle lit sur la feuille des couches.
struct CôtésPlancher {
    double Ru = 0; // résistance de l'axe à l'air au-dessus (m².K/W)
    double Rd = 0; // au-dessous
    double a = 0;  // part de la chaleur vers le haut
    double b = 0;  // vers le bas
};

struct ÉmissionPas {
    double haute = 0;   // W/(m.K)
    double basse = 0;
    double totale = 0;
    double pourcentageBasse = 0; // %
};

// Résistance de la paroi du tube par mètre (m.K/W).
double RésistanceParoiTube(const DonnéesTube& tube);

// La part vers le haut permet-elle le calcul ? (0 < a < 1 : le logarithme de sin(π a)
// n'est défini qu'ainsi.)
bool PartCalculable(double a);

// Émission pour un pas de pose T (m). Rien quand Ru ou Rd n'est pas positif, que la part
// n'est pas calculable ou que le tube n'a pas de dimensions utilisables.
std::optional<ÉmissionPas> ÉmissionTube(const CôtésPlancher& côtés, const DonnéesTube& tube, double pas);

// Valeurs lues de la feuille : lignes juste au-dessus et au-dessous de la ligne de l'axe
// (colonnes 10 et 6).
CôtésPlancher LitCôtésPlancher(const Grille& feuille);

struct RésultatÉmission {
    enum class Fin {
        Calculé,
        RésistancesAbsentes, // Ru ou Rd nul : résistances non calculées
        PartIncalculable,    // a vaut 0 ou 1
        TubeInconnu,         // la case du tube ne nomme aucun tube du catalogue
    };
    Fin fin = Fin::Calculé;
    QStringList liste;      // la liste des tubes refaite
    int sélection = -1;     // le tube choisi dans la liste
    QString indication;     // pour l'aide de la fenêtre
};

// Le calcul complet sur les grilles de la fenêtre : refait la liste des tubes, choisit le
// tube de la case (le premier quand elle est blanche ; un tube du catalogue que la liste ne
// propose pas, le tube d'une boucle de l'étude, se calcule aussi) et écrit les lignes 3 à 6
// du tableau ; quand rien ne peut être calculé (la case dit qu'aucun tube n'est choisi,
// tube_etude.h), ces lignes sont vidées.
RésultatÉmission CalculEmission(const Grille& feuille, Grille& tableau, const CatalogueTubes& catalogue);

#include "heatloss/correction_altitude.h"

#include "core/conversion_entier.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Tranches = 30;
constexpr int Colonnes = 12;

// Température corrigée par tranche d'altitude (ligne 0 : jusqu'à 200 m, puis 201 à
// 300 m, … , ligne 29 : au-delà de 3000 m) et par colonne (température de base −4 à
// −15 °C). Un 0 : la table n'a pas de valeur.
constexpr std::array<std::array<int, Colonnes>, Tranches> Table = {{
    {-4, -5, -6, -8, -8, -9, -10, -12, -12, -15, -15, -15},
    {-5, -6, -7, -9, -9, -10, -11, -11, -13, -13, -13, -15},
    {-5, -6, -7, -9, -9, -10, -11, -11, -13, -13, -13, -15},
    {-6, -7, -8, -10, -10, -11, -12, -14, -14, -16, -16, -16},
    {-6, -7, -9, -11, -11, -11, -13, -15, -15, -17, -17, -17},
    {-7, -8, -10, -12, -12, -12, -14, -16, -16, -18, -18, -18},
    {-7, -8, -11, -13, -13, -15, -15, -17, -17, -19, -19, -19},
    {-8, -9, -12, -14, -14, -16, -16, -18, -18, -20, -20, -20},
    {-8, -9, -13, -15, -15, -17, -17, -19, -19, -21, -21, -21},
    {-10, -10, -14, -16, -16, -18, -18, -20, -20, -22, -22, -22},
    {-10, -10, -17, -17, -17, -19, -19, -21, -21, -23, -23, -23},
    {-11, -11, -18, -18, -18, -20, -20, -22, -22, -24, -24, -24},
    {-11, -11, -19, -19, -19, -21, -21, -23, -23, -25, -25, -25},
    {-12, -12, -20, -20, -20, -22, -22, -24, -24, -25, -25, -25},
    {-12, -12, -21, -21, -21, -23, -23, 0, 0, 0, 0, 0},
    {-13, -13, -22, -22, -22, -24, -24, 0, 0, 0, 0, 0},
    {-13, -13, -23, -23, -23, -25, -25, 0, 0, 0, 0, 0},
    {-14, -14, -24, -24, -24, -26, -26, 0, 0, 0, 0, 0},
    {-14, -14, -25, -25, -25, -27, -27, 0, 0, 0, 0, 0},
    {-15, -15, -26, -26, -26, -28, -28, 0, 0, 0, 0, 0},
    {-15, -15, -27, -27, -27, -29, -29, 0, 0, 0, 0, 0},
    {-16, -16, -28, -28, -28, -30, -30, 0, 0, 0, 0, 0},
    {-16, -16, -28, -28, -28, -30, -30, 0, 0, 0, 0, 0},
    {-17, -17, -29, -29, -29, -30, -30, 0, 0, 0, 0, 0},
    {-17, -17, -29, -29, -29, -30, -30, 0, 0, 0, 0, 0},
    {-17, -17, -29, -29, -29, -30, -30, 0, 0, 0, 0, 0},
    {-18, -18, -30, -30, -30, -30, -30, 0, 0, 0, 0, 0},
    {-19, -19, -30, -30, -30, -30, -30, 0, 0, 0, 0, 0},
    {-19, -19, -30, -30, -30, -30, -30, 0, 0, 0, 0, 0},
    {-20, -20, -30, -30, -30, -30, -30, 0, 0, 0, 0, 0},
}};

// Échelle de la température de base −2 °C : les tests dans cet ordre, chaque test vrai
// remplaçant le résultat du précédent.
double échelleMoinsDeux(double a)
{
    double t = 0;
    if (a > 900)
        t = -8;
    if (a < 901)
        t = -6;
    if (a < 701)
        t = -5;
    if (a < 601)
        t = -4;
    if (a < 401)
        t = -3;
    if (a < 201)
        t = -2;
    return t;
}

// Tranche de 2 à 31 (numérotation de la table : r couvre 100·(r−1) à 100·r m).
int tranche(double altitude)
{
    return std::clamp(EnEntierBorné<int>(altitude / 100.0, Arrondi::Supérieur), 2, 31);
}

TempératureCorrigée lectureTable(int r, int colonne)
{
    int ligne = r - 2;
    const int valeur = Table[std::size_t(ligne)][std::size_t(colonne - 1)];
    if (valeur != 0)
        return {double(valeur)};
    // Pas de valeur à cette altitude : la dernière tranche définie de la colonne.
    while (ligne > 0 && Table[std::size_t(ligne)][std::size_t(colonne - 1)] == 0)
        --ligne;
    return {double(Table[std::size_t(ligne)][std::size_t(colonne - 1)]), true, (ligne + 2) * 100};
}

} // namespace

TempératureCorrigée TempératureExtérieureCorrigéeHiver(double Altitude, double TempératureExtérieureBase)
{
    const double b = TempératureExtérieureBase;
    const int r = tranche(Altitude);
    if (b == -2)
        return {échelleMoinsDeux(Altitude)};
    if (b == -3)
        return lectureTable(r, 1);
    if (b == 0)
        return {0};
    if (b < -3) {
        // Colonne −b − 3 ; une base fractionnaire prend le degré entier plus froid.
        return lectureTable(r, std::clamp(EnEntierBorné<int>(-b - 3, Arrondi::Supérieur), 1, Colonnes));
    }
    return {b};
}

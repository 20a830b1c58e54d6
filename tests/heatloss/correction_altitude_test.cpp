#include "heatloss/correction_altitude.h"

#include <gtest/gtest.h>

namespace {

TEST(CorrectionAltitude, TableEtEchelles)
{
    struct Cas {
        double altitude;
        double base;
        double attendue;
        bool horsTable = false;
    };
    const Cas cas[] = {
        // Tranches : jusqu'à 200 m la première, puis 100 m par tranche, au-delà de
        // 3000 m la dernière.
        {200, -4, -4},
        {201, -4, -5},
        {1000, -4, -8},
        {1001, -4, -10},
        {3000, -4, -19},
        {3001, -4, -20},
        {8000, -4, -20},
        // Altitude nulle, négative ou vide (0) : la première tranche.
        {0, -7, -8},
        {-120, -12, -12},
        // Échelle de la base −2 : pas de palier −7.
        {200, -2, -2},
        {201, -2, -3},
        {400, -2, -3},
        {401, -2, -4},
        {600, -2, -4},
        {601, -2, -5},
        {700, -2, -5},
        {701, -2, -6},
        {900, -2, -6},
        {901, -2, -8},
        {-10, -2, -2},
        // Base −3 : la colonne de −4.
        {150, -3, -4},
        {1250, -3, -11},
        // Colonnes de −4 à −15.
        {150, -7, -8},
        {150, -9, -9},
        {550, -6, -9},
        {1650, -5, -13},
        {1600, -10, -23},
        {1500, -11, -24},
        {150, -15, -15},
        // Base 0 : 0 partout ; toute autre base au-dessus de −3 reste telle quelle.
        {2500, 0, 0},
        {1200, -1, -1},
        {1200, 2, 2},
        {300, -2.5, -2.5},
        // Hors de la table : au-dessous de −15 la colonne de −15, une fraction la
        // colonne du degré plus froid.
        {150, -18, -15},
        {150, -4.5, -5},
        {150, -3.5, -4},
        // Au-dessus de 1500 m, la table porte 0 °C pour les bases de −11 à −15 : la
        // valeur retenue est celle de 1401 à 1500 m, et le résultat le signale.
        {1600, -11, -24, true},
        {1501, -12, -24, true},
        {2000, -13, -25, true},
        {3500, -15, -25, true},
        {1600, -20, -25, true},
    };
    for (const Cas& c : cas) {
        const TempératureCorrigée t = TempératureExtérieureCorrigéeHiver(c.altitude, c.base);
        EXPECT_EQ(t, (TempératureCorrigée{c.attendue, c.horsTable, c.horsTable ? 1500 : 0}))
            << c.altitude << " m, base " << c.base;
    }
}

} // namespace

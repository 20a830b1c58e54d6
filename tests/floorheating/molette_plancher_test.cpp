// Défilement de la feuille des couches à la molette.

#include "floorheating/molette_plancher.h"

#include <gtest/gtest.h>

TEST(MolettePlancher, TroisLignesParCranSinonUne)
{
    struct Cas {
        int haut, sens, lignes, attendu;
    };
    const Cas cas[] = {
        {10, -1, 15, 13}, // vers l'utilisateur : trois lignes plus bas
        {10, +1, 15, 7},  // vers l'avant : trois lignes plus haut
        {2, +1, 15, 1},   // 2 − 3 < 0 : une seule ligne
        {13, -1, 15, 14}, // 16 hors de la grille, 14 dedans
        {14, -1, 15, 14}, // ni 17 ni 15 : rien ne bouge
        {0, +1, 15, 0},
        {3, +1, 15, 2},   // 0 n'est pas accepté par la première règle
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LigneHautMolette(c.haut, c.sens, c.lignes), c.attendu) << c.haut << " " << c.sens;
}

TEST(MolettePlancher, RotationsAdditionneesParTranchesDe120)
{
    CransMolette m;
    EXPECT_EQ(m.ajoute(60), 0);
    EXPECT_EQ(m.ajoute(60), 1);
    EXPECT_EQ(m.ajoute(240), 2);
    EXPECT_EQ(m.ajoute(-100), 0);
    EXPECT_EQ(m.ajoute(-20), -1); // −120 depuis le dernier cran : un cran vers l'arrière
}

/*
 * Checks the grid sizes, first object index and preset texts of a newly built Etude, then the way
 * ListeChoix accepts or refuses an index.
 */
#include "mainwindow/etude.h"

#include <gtest/gtest.h>

namespace {

TEST(Etude, GrillesEtListesALaCreation)
{
    const Etude e;
    EXPECT_EQ(ÉtudeDéperditions::NombreGrilles, 14);
    // Indices start at 0, so 13 is the last of the 14 grids.
    EXPECT_EQ(e.déperditions.grille(13).lignes(), 2);
    EXPECT_EQ(e.déperditions.parois.FeuilleBaiesParoi.lignes(), 50);
    EXPECT_EQ(e.déperditions.parois.FeuilleBaiesParoi.colonnes(), 10);
    EXPECT_EQ(e.solaire.FeuilleMasquesLointains.lignes(), 73);
    EXPECT_EQ(e.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(e.éditeur.matièresTube.texte(), QStringLiteral("Polyéthylène avec BAO."));
    EXPECT_EQ(e.paramétrage.distances[3], QStringLiteral("0.60"));
    EXPECT_EQ(e.paramétrage.FeuilleValeursParDéfaut.lignes(), 50);

    ListeChoix l;
    l.ajoute(QStringLiteral("a"));
    EXPECT_FALSE(l.choisit(1)); // hors de la liste : refusé, le choix reste
    EXPECT_TRUE(l.choisit(0));
    EXPECT_EQ(l.texte(), QStringLiteral("a"));
}

} // namespace

/*
 * Checks the sizes, current index and texts a default-built Etude starts with, then how a separate
 * ListeChoix handles an out-of-range index.
 */
#include "core/etude.h"

#include <gtest/gtest.h>

namespace {

TEST(Etude, GrillesEtListesALaCreation)
{
    const Etude e;
    EXPECT_EQ(e.grillesDéperditions.size(), 14);
    EXPECT_EQ(e.FeuilleBaiesParoi.lignes(), 50);
    EXPECT_EQ(e.FeuilleBaiesParoi.colonnes(), 10);
    EXPECT_EQ(e.FeuilleMasquesLointains.lignes(), 73);
    EXPECT_EQ(e.plan.IndiceObjetEnCours(), 1);
    EXPECT_EQ(e.matièresTube.texte(), QStringLiteral("Polyéthylène avec BAO."));
    // The distance is compared as text, so "0.6" would fail here.
    EXPECT_EQ(e.paramétrage.distances[3], QStringLiteral("0.60"));
    EXPECT_EQ(e.paramétrage.FeuilleValeursParDéfaut.lignes(), 50);

    ListeChoix l;
    // One entry makes 0 the only valid index, so 1 tests just past the end.
    l.ajoute(QStringLiteral("a"));
    EXPECT_FALSE(l.choisit(1)); // hors de la liste : refusé, le choix reste
    EXPECT_TRUE(l.choisit(0));
    EXPECT_EQ(l.texte(), QStringLiteral("a"));
}

} // namespace

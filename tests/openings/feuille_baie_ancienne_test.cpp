/*
 * Runs the old window sheet calculation on inputs given as text and compares the results as text,
 * so the number of decimals counts too. Each case starts from the default inputs and changes a few
 * fields, which makes those defaults part of the expected values.
 */
#include "openings/feuille_baie_ancienne.h"

#include <gtest/gtest.h>

namespace {

TEST(FeuilleBaieAncienne, Calculs)
{
    const SaisiesBaieAncienne ouverture;
    const RésultatsBaieAncienne a = CalculFeuilleBaie(ouverture);
    EXPECT_EQ(a.menuiserie, "0.069");
    EXPECT_EQ(a.vitrage, "1.55");
    EXPECT_EQ(a.joint, "4.480");
    EXPECT_EQ(a.coffre, "0.300");
    EXPECT_EQ(a.panneaux, "0.000");

    SaisiesBaieAncienne deux = ouverture;
    deux.vantaux = "2";
    deux.linteau = "0.20";
    deux.allège = "0,40"; // virgule acceptée
    const RésultatsBaieAncienne b = CalculFeuilleBaie(deux);
    EXPECT_EQ(b.menuiserie, "0.260");
    EXPECT_EQ(b.vitrage, "0.79");
    EXPECT_EQ(b.joint, "6.560");
    EXPECT_EQ(b.coffre, "0.300");
    EXPECT_EQ(b.panneaux, "0.573");

    // Des tailles absurdes se calculent telles quelles.
    SaisiesBaieAncienne absurde = ouverture;
    // Only the sign is checked: the joint length goes negative and is returned as it is.
    absurde.montants = "1";
    EXPECT_EQ(CalculFeuilleBaie(absurde).joint.left(1), "-");
}

} // namespace

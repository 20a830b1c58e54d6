/*
 * Checks the list of drawing elements that TracéFlèche returns for one arrow. The shaft comes
 * first, followed by the elements of the tip: one filled polygon at the start, or two strokes at
 * the end. The expected values show the endpoints being rounded before anything is built from
 * them, and dashed styles giving up tips, colour and thickness.
 */
#include "sunpath/trace_fleche.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Distance(PointDessin a, PointDessin b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

TEST(TraceFleche, ExtrémitésArrondiesAuPair)
{
    struct Cas {
        double x1, y1, x2, y2;
        PointDessin début, fin;
    };
    const QList<Cas> cas = {
        {10.5, 11.5, 100.5, 12.5, {10, 12}, {100, 12}},
        {-0.5, 1.5, 2.4999, 2.5001, {0, 2}, {2, 3}},
    };
    // Halves go to the even neighbour: 10.5 gives 10 but 11.5 gives 12, and -0.5 gives 0. Just off
    // the half, 2.4999 gives 2 and 2.5001 gives 3.
    for (const Cas& c : cas) {
        const auto éléments = TracéFlèche(20, 10, c.x1, c.y1, c.x2, c.y2, 0xFF0000FFu, 1, false, false,
                                          StyleTraitFlèche::Plein);
        ASSERT_EQ(éléments.size(), 1);
        const auto& t = std::get<TraitAffiché>(éléments[0]);
        EXPECT_EQ(t.début, c.début) << c.x1;
        EXPECT_EQ(t.fin, c.fin) << c.x1;
    }
}

// The tip size is multiplied by the stroke thickness: 20 × 10 at 2 pixels becomes 40 long and 20
// wide, so the base lies at y = 50 + 40 = 90.
TEST(TraceFleche, PointePleineDeQuaranteSurVingt)
{
    // Trait vertical du haut vers le bas, 2 pixels, pointe 20 × 10 au début.
    const auto éléments =
        TracéFlèche(20, 10, 100, 50, 100, 300, 0xFF0000FFu, 2, true, false, StyleTraitFlèche::Plein);
    ASSERT_EQ(éléments.size(), 2);
    const auto& trait = std::get<TraitAffiché>(éléments[0]);
    EXPECT_EQ(trait.début, (PointDessin{100, 50}));
    EXPECT_EQ(trait.fin, (PointDessin{100, 300}));
    EXPECT_EQ(trait.épaisseur, 2);
    EXPECT_EQ(trait.allure, AllureTrait::Plein);
    EXPECT_EQ(trait.couleur, Couleurs::Bleu);
    const auto& pointe = std::get<PolygoneAffiché>(éléments[1]);
    ASSERT_EQ(pointe.sommets.size(), 3);
    EXPECT_EQ(pointe.sommets[0], (PointDessin{100, 50})) << "le sommet est le début du trait";
    EXPECT_EQ(pointe.remplissage, Couleurs::Bleu);
    // Base à 40 pixels du sommet, large de 20.
    EXPECT_DOUBLE_EQ(pointe.sommets[1].y, 90);
    EXPECT_DOUBLE_EQ(pointe.sommets[2].y, 90);
    EXPECT_DOUBLE_EQ(Distance(pointe.sommets[1], pointe.sommets[2]), 20);
    // The two x values average 100, the shaft's own x; with a base of 20 they are 90 and 110.
    EXPECT_DOUBLE_EQ(pointe.sommets[1].x + pointe.sommets[2].x, 200);
}

TEST(TraceFleche, PointeOuverteALaFin)
{
    const auto éléments =
        TracéFlèche(20, 10, 0, 0, 100, 0, 0xFF00FF00u, 1, false, true, StyleTraitFlèche::Plein);
    ASSERT_EQ(éléments.size(), 3);
    EXPECT_EQ(std::get<TraitAffiché>(éléments[0]).couleur, Couleurs::Vert);
    for (int i = 1; i <= 2; ++i) {
        const auto& côté = std::get<TraitAffiché>(éléments[i]);
        EXPECT_EQ(côté.début, (PointDessin{100, 0}));
        EXPECT_DOUBLE_EQ(côté.fin.x, 80);
        // Half of the width 10 at thickness 1; the absolute value leaves the order of the two
        // sides free.
        EXPECT_DOUBLE_EQ(std::abs(côté.fin.y), 5);
    }
}

TEST(TraceFleche, PointillésBleusDUnPixelSansPointe)
{
    const QList<std::pair<StyleTraitFlèche, AllureTrait>> cas = {
        {StyleTraitFlèche::TiretsLongs, AllureTrait::TiretsLongs},
        {StyleTraitFlèche::TiretCourtLong, AllureTrait::TiretCourtLong},
    };
    for (const auto& [style, allure] : cas) {
        // Both tips and 3 pixels are requested, yet a single 1-pixel stroke is expected.
        const auto éléments = TracéFlèche(20, 10, 0, 0, 50, 50, 0xFFFF0000u, 3, true, true, style);
        ASSERT_EQ(éléments.size(), 1) << int(style);
        const auto& t = std::get<TraitAffiché>(éléments[0]);
        EXPECT_EQ(t.couleur, Couleurs::Bleu) << "toujours bleu, même pour un rouge demandé";
        EXPECT_EQ(t.épaisseur, 1);
        EXPECT_EQ(t.allure, allure);
    }
}

TEST(TraceFleche, TraitDeLongueurNulle)
{
    // 7.4 and 6.6 both round to 7, so the length is judged after rounding and even the requested
    // tips disappear.
    EXPECT_TRUE(TracéFlèche(20, 10, 7, 7, 7.4, 6.6, 0xFF0000FFu, 2, true, true, StyleTraitFlèche::Plein).isEmpty());
    EXPECT_TRUE(TracéFlèche(20, 10, 7, 7, 7, 7, 0xFF0000FFu, 2, false, false, StyleTraitFlèche::TiretsLongs).isEmpty());
}

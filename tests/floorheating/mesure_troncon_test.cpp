// Mesure d'un tronçon de tube avec ses coudes.

#include "floorheating/mesure_troncon.h"

#include <gtest/gtest.h>

namespace {

// Joins each point to the next, so n points give n - 1 segments. An empty list gives an empty
// path, because 0 + 1 < 0 is already false.
QList<CôtéPièce> Chemin(const QList<QPointF>& points)
{
    QList<CôtéPièce> s;
    for (int i = 0; i + 1 < points.size(); ++i)
        s << CôtéPièce{points[i], points[i + 1]};
    return s;
}

TEST(MesureTronçon, CasDeJonctions)
{
    struct Cas {
        const char* nom;
        QList<QPointF> points;
        double rayon; // unités du plan
        // In metres, while the points and the radius are in plan units, 100 to the metre: 300
        // units make 3.0 and a radius of 10 makes 0.10.
        double longueur;
        int tronçons;
        int coudes;
        double tolérance;
    };
    const Cas cas[] = {
        {"un segment", {{0, 0}, {300, 0}}, 10, 3.0, 1, 0, 1e-6},
        // Angle droit, R = 0.10 m : 2 coupes de 0.10 retranchées, l'arc π·0.10/2 ajouté.
        {"angle droit", {{0, 0}, {200, 0}, {200, 100}}, 10, 3.0 - 0.2 + 0.15707963, 2, 1, 1e-5},
        {"trois segments alignés", {{0, 0}, {100, 0}, {250, 0}, {300, 0}}, 10, 3.0, 3, 0, 1e-5},
        // Déviation de 5° tout juste : pas un coude, mais la coupe et l'arc comptent.
        {"déviation de 5°",
         {{0, 0}, {100, 0}, {100 + 100 * std::cos(5 * M_PI / 180), 100 * std::sin(5 * M_PI / 180)}},
         10, 2.0 - 2 * 0.1 * std::tan(2.5 * M_PI / 180) + 2 * M_PI * 0.1 * 5 / 360, 2, 0, 1e-5},
        {"déviation de 6°",
         {{0, 0}, {100, 0}, {100 + 100 * std::cos(6 * M_PI / 180), 100 * std::sin(6 * M_PI / 180)}},
         10, 2.0 - 2 * 0.1 * std::tan(3 * M_PI / 180) + 2 * M_PI * 0.1 * 6 / 360, 2, 1, 1e-5},
        // Demi-tour : un demi-cercle, R retranché de chaque côté.
        {"demi-tour", {{0, 0}, {200, 0}, {100, 0}}, 10, 3.0 - 0.2 + M_PI * 0.1, 2, 1, 1e-5},
        {"aucun segment", {}, 10, 0, 1, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const MesureTronçonRésultat m = MesureTronçon(Chemin(c.points), c.rayon, QStringLiteral("Séjour"), 7);
        EXPECT_NEAR(m.longueur, c.longueur, c.tolérance);
        EXPECT_EQ(m.tronçons, c.tronçons);
        EXPECT_EQ(m.coudes, c.coudes);
        // Without points, size() - 1 is -1 and the maximum brings it back to 0: that case expects
        // no line although its tronçons is 1.
        EXPECT_EQ(m.lignes.size(), std::max<qsizetype>(c.points.size() - 1, 0));
        // The half-turn is the case to watch: the cut R·tan(angle/2) used for the small deviations
        // grows without bound near 180°.
        EXPECT_TRUE(std::isfinite(m.longueur));
    }
}

TEST(MesureTronçon, LignesDesSegments)
{
    const MesureTronçonRésultat m =
        MesureTronçon(Chemin({{0, 0}, {200, 0}, {200, 100}}), 10, QStringLiteral("Séjour"), 7);
    // ASSERT, not EXPECT: the two accesses below need both lines to exist.
    ASSERT_EQ(m.lignes.size(), 2);
    const LigneSegment& a = m.lignes[0];
    const LigneSegment& b = m.lignes[1];
    EXPECT_EQ(a.local, QStringLiteral("Séjour"));
    EXPECT_EQ(a.indiceLocal, 7);
    // Straight length of the segment, before the bend's cuts are taken off.
    EXPECT_FLOAT_EQ(a.longueur, 2.0f);
    EXPECT_FLOAT_EQ(a.coupeDébut, 0.0f);
    EXPECT_NEAR(a.coupeFin, 0.10, 1e-6);
    EXPECT_NEAR(a.arc, 0.15708, 1e-5);
    // The arc is counted with the segment that enters the bend, giving 2.05708 here. The second
    // segment adds only 1.0 - 0.1, so its cumul reaches the total, 2.95708.
    EXPECT_NEAR(a.cumul, 2.0 - 0.1 + 0.15708, 1e-5);
    EXPECT_EQ(a.nombre, 1);
    EXPECT_FLOAT_EQ(b.longueur, 1.0f);
    EXPECT_NEAR(b.coupeDébut, 0.10, 1e-6);
    EXPECT_FLOAT_EQ(b.coupeFin, 0.0f);
    EXPECT_FLOAT_EQ(b.arc, 0.0f);
    EXPECT_NEAR(b.cumul, m.longueur, 1e-6);
    EXPECT_EQ(b.nombre, 2);
    // 0.043 m de moins que les deux longueurs droites.
    EXPECT_NEAR(3.0 - m.longueur, 0.043, 0.0005);
}

} // namespace

#include "core/geometrie_plan.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

const SegmentPlan Axe010{{0, 0, false}, {10, 0, false}};

TEST(GéométriePlan, Longueurs)
{
    EXPECT_FLOAT_EQ(LongueurSegment({{1, 1, false}, {4, 5, false}}), 5);
    EXPECT_FLOAT_EQ(DistanceEntrePoints({-1, -1, false}, {2, 3, false}), 5);
}

TEST(GéométriePlan, PointProcheSegment)
{
    const SegmentPlan marqué{{0, 0, true}, {10, 0, false}};
    const SegmentPlan nul{{3, 3, true}, {3, 3, true}};
    struct Cas {
        PointPlan p;
        const SegmentPlan* s;
        PointPlan attendu;
    };
    const QList<Cas> cas = {
        {{5, 3, false}, &Axe010, {5, 0, true}},
        {{10, 7, false}, &Axe010, {10, 0, true}},      // t = 1 : encore sur le segment
        {{-2, 1, false}, &marqué, {0, 0, true}},       // copie de A, son drapeau compris
        {{-2, 1, false}, &Axe010, {0, 0, false}},
        {{12, 1, false}, &marqué, {10, 0, false}},     // copie de B
        {{0.00005f, 1, false}, &marqué, {0, 0, true}}, // pied à t = 0.000005 : A
        {{0.0002f, 1, false}, &Axe010, {0.0002f, 0, true}},
        {{5, -5, true}, &nul, {0, 0, false}},          // segment sans longueur
        // Égalité de distance : B (le segment est parcouru hors de [0.00001, 1]).
        {{5, 5, false}, &nul, {0, 0, false}},
    };
    for (const Cas& c : cas) {
        const PointPlan r = PointProcheSegment(c.p, *c.s);
        EXPECT_FLOAT_EQ(r.X, c.attendu.X) << c.p.X << ", " << c.p.Y;
        EXPECT_FLOAT_EQ(r.Y, c.attendu.Y) << c.p.X << ", " << c.p.Y;
        EXPECT_EQ(r.Valide, c.attendu.Valide) << c.p.X << ", " << c.p.Y;
    }
    // Point à égale distance des deux extrémités, pied hors du segment : B.
    const SegmentPlan court{{0, 0, true}, {0, 0.0000001f, false}};
    EXPECT_EQ(PointProcheSegment({1, 0, false}, court).Valide, false);
}

TEST(GéométriePlan, IntersectionSegments)
{
    struct Cas {
        SegmentPlan s1, s2;
        PointPlan attendu;
    };
    const QList<Cas> cas = {
        {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, {5, 5, true}},
        {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {10, 0, true}},   // se touchent en un bout
        {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}, {0, 0, false}},     // parallèles
        {{{0, 0}, {10, 0}}, {{2, 0}, {8, 0}}, {0, 0, false}},      // confondus
        {{{0, 0}, {10, 0}}, {{11, -1}, {11, 1}}, {0, 0, false}},   // au-delà de S1
        {{{0, 0}, {10, 0}}, {{5, 1}, {5, 3}}, {0, 0, false}},      // au-delà de S2
    };
    for (const Cas& c : cas) {
        const PointPlan r = IntersectionSegments(c.s1, c.s2);
        EXPECT_EQ(r, c.attendu) << c.s2.A.X << ", " << c.s2.A.Y;
    }
}

TEST(GéométriePlan, IntersectionCercleSegment)
{
    const CerclePlan cercle{{0, 0, false}, 5};
    struct Cas {
        SegmentPlan s;
        PointPlan p1, p2;
    };
    const PointPlan inchangé{99, 99, true};
    const QList<Cas> cas = {
        {{{-10, 0}, {10, 0}}, {5, 0, true}, {-5, 0, true}},
        {{{10, 0}, {-10, 0}}, {-5, 0, true}, {5, 0, true}}, // P1 : le plus grand paramètre
        {{{0, 0}, {10, 0}}, {5, 0, true}, {-5, 0, false}},
        // Les points de la droite sont écrits, mais hors du segment : non valides.
        {{{6, 0}, {10, 0}}, {5, 0, false}, {-5, 0, false}},
        {{{-10, 5}, {10, 5}}, {0, 5, true}, {99, 99, false}}, // tangent : P1 seul
        {{{-10, 6}, {10, 6}}, {99, 99, false}, {99, 99, false}},
        {{{1, 1}, {1, 1}}, {99, 99, false}, {99, 99, false}},  // segment sans longueur
    };
    for (const Cas& c : cas) {
        PointPlan p1 = inchangé, p2 = inchangé;
        IntersectionCercleSegment(cercle, c.s, p1, p2);
        EXPECT_EQ(p1, c.p1) << c.s.A.X << ", " << c.s.A.Y << " → " << p1.X << ", " << p1.Y;
        EXPECT_EQ(p2, c.p2) << c.s.A.X << ", " << c.s.A.Y << " → " << p2.X << ", " << p2.Y;
    }
    // Centre hors de l'origine : le terme constant est sommé en double précision.
    const CerclePlan loin{{10000, 20000, false}, 3};
    PointPlan p1, p2;
    IntersectionCercleSegment(loin, {{9990, 20000}, {10010, 20000}}, p1, p2);
    EXPECT_EQ(p1, (PointPlan{10003, 20000, true}));
    EXPECT_EQ(p2, (PointPlan{9997, 20000, true}));
}

TEST(GéométriePlan, ReflexionVecteur)
{
    struct Cas {
        PointPlan v, axe, attendu;
    };
    const QList<Cas> cas = {
        {{1, 0, true}, {0, 1, true}, {-1, 0, false}},
        {{1, 0, true}, {0, 0, true}, {0, 0, false}},
        {{3, 4}, {2, 0}, {3, -4, false}},
        {{1, 0}, {1, 1}, {0, 1, false}},
    };
    for (const Cas& c : cas) {
        const PointPlan r = ReflexionVecteur(c.v, c.axe);
        EXPECT_NEAR(r.X, c.attendu.X, 1e-6) << c.v.X << ", " << c.v.Y;
        EXPECT_NEAR(r.Y, c.attendu.Y, 1e-6) << c.v.X << ", " << c.v.Y;
        EXPECT_FALSE(r.Valide);
    }
}

} // namespace

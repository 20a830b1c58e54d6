// La recherche de la ligne ou du segment sous le curseur et les points d'accroche des
// cinq aimants, sur des plans vus au zoom 1 sans défilement (un point du plan tombe sur
// le même point du canevas).

#include "plan_essai.h"

#include "editor/accroche.h"

#include <cmath>

namespace essai_accroche {

namespace {

const QString Mur = QStringLiteral("Mur Extérieur");

// Adds the objects in list order to a plan set to the unit view. The first one gets index 1, which
// is how the tables below number their expected results.
ModèlePlan PlanDe(const QList<ObjetEssai>& objets)
{
    ModèlePlan plan;
    VueUnitaire(plan);
    for (const ObjetEssai& o : objets)
        Ajoute(plan, o);
    return plan;
}

// Same layer and type for every line, so cases built with it differ only by their coordinates.
ObjetEssai LigneDe(double x1, double y1, double x2, double y2)
{
    return Ligne(Mur, QStringLiteral("Mur"), x1, y1, x2, y2);
}

} // namespace

TEST(Accroche, LigneOuSegmentSousLePoint)
{
    struct Cas {
        const char* quoi;
        QList<ObjetEssai> objets;
        QPointF point;
        ObjetSousPoint::Genre genre;
        // Compared only when something is found, so the rows expecting G::Rien leave it at 0.
        int indice = 0;
        // Stays 0 for a line; the segments of a polyline count from 1.
        int segment = 0;
    };
    using G = ObjetSousPoint::Genre;
    const ObjetEssai horizontale = LigneDe(0, 1000, 5000, 1000);
    const ObjetEssai diagonale = LigneDe(0, 0, 3000, 3000);
    const ObjetEssai polyligne = Polyligne(QStringLiteral("Tube"), {{0, 1000}, {5000, 1000}, {5000, 3000}});
    // A line must pass two tests: its box widened by 150, bounds included, then a distance under
    // 200. At (2500, 1160) the distance of 160 would do but the box refuses; at (1700, 1300) the
    // box accepts but the diagonal is 400/√2 = 282.8 away. A polyline segment accepts 50 and
    // refuses 60. The first match wins, not the nearest: at y = 980 the line at y = 900 is
    // returned although the other is only 20 away.
    const QList<Cas> cas = {
        {"bord de la boîte élargie, distance 150", {horizontale}, {2500, 1150}, G::Ligne, 1},
        {"hors de la boîte, distance 160 pourtant sous 200", {horizontale}, {2500, 1160}, G::Rien},
        {"diagonale à 141,4", {diagonale}, {1600, 1400}, G::Ligne, 1},
        {"diagonale à 282,8", {diagonale}, {1700, 1300}, G::Rien},
        {"au-delà du bout, dans la marge", {horizontale}, {5150, 1000}, G::Ligne, 1},
        {"segment de polyligne à 50", {polyligne}, {2500, 1050}, G::SegmentPolyligne, 1, 1},
        {"segment de polyligne à 60", {polyligne}, {2500, 1060}, G::Rien},
        {"second segment de polyligne", {polyligne}, {5040, 2000}, G::SegmentPolyligne, 1, 2},
        {"deux lignes : l'indice le plus bas, même plus loin", {LigneDe(0, 900, 5000, 900), horizontale},
         {2500, 980}, G::Ligne, 1},
        {"segment de longueur nulle : jamais touché", {LigneDe(1000, 1000, 1000, 1000)}, {1000, 1000}, G::Rien},
        {"texte : passé", {Texte(QStringLiteral("A"), 2500, 1000)}, {2500, 1000}, G::Rien},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const ModèlePlan plan = PlanDe(c.objets);
        const ObjetSousPoint t = ObjetSousLePoint(plan, c.point.x(), c.point.y(), 0);
        EXPECT_EQ(t.genre, c.genre);
        if (t.trouvé()) {
            EXPECT_EQ(t.indice, c.indice);
            EXPECT_EQ(t.segment, c.segment);
        }
    }
    // Les lignes seules : une polyligne n'est jamais trouvée.
    const ModèlePlan plan = PlanDe({polyligne, horizontale});
    // The polyline at index 1 also passes through this point, so index 2 proves that it was
    // skipped.
    EXPECT_EQ(LigneSousLePoint(plan, 2500, 1000, 0).indice, 2);
    // La recherche part de l'indice donné ; le patron n'est jamais examiné.
    EXPECT_FALSE(ObjetSousLePoint(plan, 2500, 1000, 3).trouvé());
}

TEST(Accroche, PointsDesCinqAimants)
{
    struct Cas {
        const char* quoi;
        QList<ObjetEssai> objets;
        GenreAimant mode;
        QPointF pointeur;
        // No value means that the magnet must not snap.
        std::optional<QPointF> accroché;
        // Point from which the perpendicular is dropped; the rows for the other magnets leave it
        // at the origin.
        QPointF départ = {};
    };
    using A = GenreAimant;
    // The end magnet compares each axis separately, strictly under 200: (1199, 1199) snaps to
    // (1000, 1000) though it is about 281 away in a straight line. The other magnets use the
    // pointer to pick a line, then compute the point from it. Thus the middle of 100..5100 is 2600
    // even with the pointer at 4000, and the perpendicular from (500, 700) to x = 2000 lands at y
    // = 700, not at the pointer's 2000. An intersection needs two lines near the pointer that
    // really cross, so parallel or end-to-end lines give nothing.
    const QList<Cas> cas = {
        {"extrémité à 199", {LigneDe(1000, 1000, 3000, 1000)}, A::Extrémité, {1199, 1000}, QPointF(1000, 1000)},
        {"extrémité à 200 : non", {LigneDe(1000, 1000, 3000, 1000)}, A::Extrémité, {1200, 1000}, std::nullopt},
        {"199 en x et en y", {LigneDe(1000, 1000, 3000, 1000)}, A::Extrémité, {1199, 1199}, QPointF(1000, 1000)},
        {"le début avant la fin", {LigneDe(1000, 1000, 1000, 1150)}, A::Extrémité, {1000, 1100}, QPointF(1000, 1000)},
        {"la fin d'une verticale", {LigneDe(1000, 100, 1000, 1000)}, A::Extrémité, {1100, 950}, QPointF(1000, 1000)},
        {"l'indice le plus bas", {LigneDe(5000, 5000, 1100, 1000), LigneDe(1000, 1000, 0, 0)}, A::Extrémité,
         {1050, 1000}, QPointF(1100, 1000)},
        {"pas les sommets des polylignes",
         {Polyligne(QStringLiteral("Surface"), {{1000, 1000}, {3000, 1000}, {3000, 3000}})}, A::Extrémité,
         {1000, 1000}, std::nullopt},
        {"un texte offre l'origine et son ancre", {Texte(QStringLiteral("A"), 4000, 4000)}, A::Extrémité,
         {4100, 3900}, QPointF(4000, 4000)},
        {"milieu", {LigneDe(100, 1000, 5100, 1000)}, A::Milieu, {4000, 1100}, QPointF(2600, 1000)},
        {"milieu d'une ligne qui part de x = 0 : rien", {LigneDe(0, 1000, 5000, 1000)}, A::Milieu, {2500, 1000},
         std::nullopt},
        {"milieu sur un plan de polylignes : rien",
         {Polyligne(QStringLiteral("Surface"), {{100, 1000}, {5100, 1000}})}, A::Milieu, {2600, 1000}, std::nullopt},
        {"perpendiculaire sur une oblique", {LigneDe(100, 1100, 1100, 100)}, A::Perpendiculaire, {600, 610},
         QPointF(600, 600), QPointF(100, 100)},
        {"perpendiculaire sur une verticale", {LigneDe(2000, 0, 2000, 5000)}, A::Perpendiculaire, {2000, 2000},
         QPointF(2000, 700), QPointF(500, 700)},
        {"perpendiculaire sur une horizontale", {LigneDe(0, 3000, 5000, 3000)}, A::Perpendiculaire, {2000, 3000},
         QPointF(500, 3000), QPointF(500, 700)},
        {"perpendiculaire sans ligne : rien", {LigneDe(0, 3000, 5000, 3000)}, A::Perpendiculaire, {2000, 1000},
         std::nullopt, QPointF(500, 700)},
        {"point quelconque", {LigneDe(100, 1000, 5100, 1000)}, A::PointQuelconque, {2600, 1100}, QPointF(2600, 1000)},
        {"intersection", {LigneDe(1000, 100, 1000, 3000), LigneDe(100, 1500, 3000, 1500)}, A::Intersection,
         {1050, 1450}, QPointF(1000, 1500)},
        {"intersection d'une seule ligne : rien", {LigneDe(1000, 100, 1000, 3000)}, A::Intersection, {1050, 1450},
         std::nullopt},
        {"intersection de deux murs bout à bout : rien", {LigneDe(100, 1000, 2000, 1000), LigneDe(2000, 1000, 4000, 1000)},
         A::Intersection, {2000, 1050}, std::nullopt},
        {"intersection de deux parallèles : rien", {LigneDe(100, 1000, 4000, 1000), LigneDe(100, 1100, 4000, 1100)},
         A::Intersection, {2000, 1050}, std::nullopt},
        {"segment de longueur nulle sous le pointeur : rien", {LigneDe(1500, 1000, 1500, 1000)}, A::PointQuelconque,
         {1500, 1000}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const ModèlePlan plan = PlanDe(c.objets);
        const std::optional<QPointF> p = PointAccroché(plan, c.mode, c.pointeur.x(), c.pointeur.y(), c.départ);
        // Stops the test on a mismatch, so that accroché certainly holds a value when it is read
        // below.
        ASSERT_EQ(p.has_value(), c.accroché.has_value());
        if (p) {
            // The tolerance absorbs rounding in computed points such as the foot on an oblique
            // line.
            EXPECT_NEAR(p->x(), c.accroché->x(), 0.01);
            EXPECT_NEAR(p->y(), c.accroché->y(), 0.01);
        }
    }
    // The pointer is exactly on the line, so only the Aucun mode can explain the absence of a
    // point.
    EXPECT_FALSE(PointAccroché(PlanDe({LigneDe(100, 1000, 5100, 1000)}), GenreAimant::Aucun, 2600, 1000, {}));
}

TEST(Accroche, PiedDeLaPerpendiculaire)
{
    // Exact sur un segment parallèle à un axe, quel que soit son sens.
    EXPECT_EQ(PiedPerpendiculaire({2000, 5000, 2000, 0}, {500, 700}), QPointF(2000, 700));
    // The segment runs from right to left: its direction must not change the foot.
    EXPECT_EQ(PiedPerpendiculaire({5000, 3000, 0, 3000}, {500, 700}), QPointF(500, 3000));
    // The projection falls at (3000·1000 + 1000·2000) / (3000² + 1000²) = 0.5 of the segment, so
    // the foot is (1500, 500).
    const QPointF p = PiedPerpendiculaire({0, 0, 3000, 1000}, {1000, 2000});
    // Le pied est sur la droite, et la droite du point de départ au pied lui est perpendiculaire.
    EXPECT_NEAR(p.y(), p.x() / 3, 1e-6);
    // Scalar product of the vector from start to foot with the segment's direction: 500·3000 −
    // 1500·1000 = 0. The tolerance is wider than above because each product reaches 1.5 million.
    EXPECT_NEAR((p.x() - 1000) * 3000 + (p.y() - 2000) * 1000, 0, 1e-3);
}

} // namespace essai_accroche

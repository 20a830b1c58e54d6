// Les coudes d'un tube sur la couche des hachures : arcs du rayon de courbure tangents aux
// deux côtés, courses droites qui finissent aux bouts des arcs, couleurs, demi-tour,
// côtés de longueur nulle.

#include "editor/coudes_hachures.h"

#include "core/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_coudes_hachures {

namespace {

constexpr double R = 100;
constexpr double Près = 0.05;

using Teinte = MorceauDessinTube::Teinte;
using Genre = MorceauDessinTube::Genre;

PointDessin SurCercle(const MorceauDessinTube& arc, double a)
{
    return {arc.centre.x + arc.rayon * std::cos(a), arc.centre.y - arc.rayon * std::sin(a)};
}

bool Proches(PointDessin a, PointDessin b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < Près;
}

double DistanceÀLaDroite(PointDessin p, PointDessin a, PointDessin b)
{
    return std::abs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

QList<MorceauDessinTube> DeGenre(const QList<MorceauDessinTube>& m, Genre g)
{
    QList<MorceauDessinTube> r;
    for (const MorceauDessinTube& x : m)
        if (x.genre == g)
            r.append(x);
    return r;
}

} // namespace

// Un coude par sens de virage : centre à R des deux côtés, l'arc de l'un à l'autre, les
// courses droites jusqu'aux bouts de l'arc.
TEST(CoudesSurHachures, ArcTangentAuxDeuxCôtés)
{
    struct Cas {
        const char* nom;
        PointDessin a, coin, b;
        PointDessin centre;
        Teinte teinteArc;
    };
    const QList<Cas> cas = {
        {"vers la droite puis vers le bas (à droite par-delà 0°)", {0, 1000}, {1000, 1000}, {1000, 2000},
         {900, 1100}, Teinte::Rouge},
        {"vers le haut puis vers la droite (à droite)", {1000, 2000}, {1000, 1000}, {2000, 1000}, {1100, 1100},
         Teinte::Tube},
        {"vers la droite puis vers le haut (à gauche)", {0, 1000}, {1000, 1000}, {1000, 0}, {900, 900},
         Teinte::Rouge},
        {"vers le bas puis vers la droite (à gauche par-delà 0°)", {1000, 0}, {1000, 1000}, {2000, 1000},
         {1100, 900}, Teinte::Rouge},
        {"vers la gauche puis vers le bas (à gauche)", {2000, 1000}, {1000, 1000}, {1000, 2000}, {1100, 1100},
         Teinte::Rouge},
        {"vers la droite puis à 45° vers le haut", {0, 1000}, {1000, 1000}, {2000, 0},
         {1000 - R * std::tan(Pi / 8), 1000 - R}, Teinte::Rouge},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QList<MorceauDessinTube> m = TubeSurHachures({{c.a, c.coin}, {c.coin, c.b}}, R);
        // Le premier côté dans la couleur du tube, effacé dans celle du fond, puis l'arc et
        // deux courses rouges.
        ASSERT_EQ(m.size(), 5);
        EXPECT_EQ(m[0].teinte, Teinte::Tube);
        EXPECT_EQ(m[0].épaisseur, 0);
        EXPECT_EQ(m[1].teinte, Teinte::Fond);
        EXPECT_TRUE(Proches(m[1].a, c.a) && Proches(m[1].b, c.coin));
        const QList<MorceauDessinTube> arcs = DeGenre(m, Genre::Arc);
        ASSERT_EQ(arcs.size(), 1);
        const MorceauDessinTube& arc = arcs.front();
        EXPECT_EQ(arc.teinte, c.teinteArc);
        EXPECT_EQ(arc.épaisseur, 3);
        EXPECT_DOUBLE_EQ(arc.rayon, R);
        EXPECT_NEAR(arc.centre.x, c.centre.x, Près);
        EXPECT_NEAR(arc.centre.y, c.centre.y, Près);
        EXPECT_NEAR(DistanceÀLaDroite(arc.centre, c.a, c.coin), R, Près);
        EXPECT_NEAR(DistanceÀLaDroite(arc.centre, c.coin, c.b), R, Près);
        EXPECT_GE(arc.début, 0);
        EXPECT_LE(arc.début, 2 * Pi);
        EXPECT_GE(arc.fin, 0);
        EXPECT_LE(arc.fin, 2 * Pi);
        // Chaque bout de l'arc est sur un côté, et l'arc (sens inverse des aiguilles d'une
        // montre, de début à fin) ne fait que le virage.
        const PointDessin p = SurCercle(arc, arc.début), q = SurCercle(arc, arc.fin);
        const bool pSurLePremier = DistanceÀLaDroite(p, c.a, c.coin) < Près;
        EXPECT_TRUE(pSurLePremier ? DistanceÀLaDroite(q, c.coin, c.b) < Près : DistanceÀLaDroite(q, c.a, c.coin) < Près);
        const double étendue = std::fmod(arc.fin - arc.début + 4 * Pi, 2 * Pi);
        EXPECT_LT(étendue, Pi);
        // Les courses rouges : du début du tube au bout de l'arc sur le premier côté, du
        // bout sur le second côté à la fin du tube.
        const QList<MorceauDessinTube> traits = DeGenre(m.mid(2), Genre::Trait);
        ASSERT_EQ(traits.size(), 2);
        const PointDessin entrée = pSurLePremier ? p : q, sortie = pSurLePremier ? q : p;
        EXPECT_TRUE(Proches(traits[0].a, c.a));
        EXPECT_TRUE(Proches(traits[0].b, entrée));
        EXPECT_TRUE(Proches(traits[1].a, c.b));
        EXPECT_TRUE(Proches(traits[1].b, sortie));
        for (const MorceauDessinTube& t : traits) {
            EXPECT_EQ(t.teinte, Teinte::Rouge);
            EXPECT_EQ(t.épaisseur, 3);
        }
    }
}

TEST(CoudesSurHachures, JonctionsSansArc)
{
    // Un seul côté : un trait dans la couleur du tube, rien de rouge.
    const QList<MorceauDessinTube> seul = TubeSurHachures({{{0, 0}, {500, 0}}}, R);
    ASSERT_EQ(seul.size(), 1);
    EXPECT_EQ(seul[0].teinte, Teinte::Tube);

    // Moins de 5° de déviation : pas d'arc, la course va jusqu'au coin.
    const QList<MorceauDessinTube> presque =
        TubeSurHachures({{{0, 1000}, {1000, 1000}}, {{1000, 1000}, {2000, 1000 - 2000 * std::tan(Pi / 90)}}}, R);
    EXPECT_TRUE(DeGenre(presque, Genre::Arc).isEmpty());
    ASSERT_EQ(presque.size(), 4);
    EXPECT_TRUE(Proches(presque[2].a, {0, 1000}) && Proches(presque[2].b, {1000, 1000}));

    // Demi-tour : un demi-cercle rouge du rayon de courbure posé sur le tracé, de (1000, 1000)
    // à (800, 1000), bombé sous le tube (à droite du sens d'arrivée) ; la course jusqu'au
    // sommet, puis le retour depuis l'autre bout de l'arc.
    const QList<MorceauDessinTube> demiTour = TubeSurHachures({{{0, 1000}, {1000, 1000}}, {{1000, 1000}, {0, 1000}}}, R);
    const QList<MorceauDessinTube> arcs = DeGenre(demiTour, Genre::Arc);
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_EQ(arcs[0].teinte, Teinte::Rouge);
    EXPECT_TRUE(Proches(arcs[0].centre, {900, 1000}));
    EXPECT_TRUE(Proches(SurCercle(arcs[0], arcs[0].début), {800, 1000}));
    EXPECT_TRUE(Proches(SurCercle(arcs[0], arcs[0].fin), {1000, 1000}));
    EXPECT_TRUE(Proches(SurCercle(arcs[0], (arcs[0].début + 2 * Pi + arcs[0].fin) / 2), {900, 1100}));
    const QList<MorceauDessinTube> courses = DeGenre(demiTour.mid(2), Genre::Trait);
    ASSERT_EQ(courses.size(), 2);
    EXPECT_TRUE(Proches(courses[0].a, {0, 1000}) && Proches(courses[0].b, {1000, 1000}));
    EXPECT_TRUE(Proches(courses[1].a, {0, 1000}) && Proches(courses[1].b, {800, 1000}));

    // Un côté de longueur nulle ne trace rien ; le dernier, pas même la course de fin.
    const QList<MorceauDessinTube> nul = TubeSurHachures({{{0, 1000}, {1000, 1000}}, {{1000, 1000}, {1000, 1000}}}, R);
    ASSERT_EQ(nul.size(), 2); // le premier côté et son effacement
    EXPECT_EQ(nul[1].teinte, Teinte::Fond);

    // Deux coudes : la course entre eux va de la sortie du premier à l'entrée du second.
    const QList<MorceauDessinTube> u = TubeSurHachures({{{0, 2000}, {0, 0}}, {{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 2000}}}, R);
    EXPECT_EQ(DeGenre(u, Genre::Arc).size(), 2);
    const QList<MorceauDessinTube> traits = DeGenre(u.mid(2), Genre::Trait);
    ASSERT_EQ(traits.size(), 3);
    EXPECT_TRUE(Proches(traits[0].a, {0, 2000}) && Proches(traits[0].b, {0, 100}));
    EXPECT_TRUE(Proches(traits[1].a, {100, 0}) && Proches(traits[1].b, {900, 0}));
    EXPECT_TRUE(Proches(traits[2].a, {1000, 2000}) && Proches(traits[2].b, {1000, 100}));
}

} // namespace essai_coudes_hachures

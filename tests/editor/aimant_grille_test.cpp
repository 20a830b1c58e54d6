// Le point d'un tube tiré sur la grille de pose d'une pièce : rang le plus proche compté
// depuis le bord que disent les champs 6 et 7 (à mi-chemin, le rang pair), distance du
// côté voisin pour la famille qui croise, tour des côtés n et 1, côté montant, côté
// descendant laissé tel quel.

#include "editor/aimant_grille.h"

#include "core/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pièce rectangulaire (0, 200)–(1000, 800) du canevas, tracée dans le sens des aiguilles
// d'une montre depuis le coin haut gauche : côté 1 en haut, 2 à droite, 3 en bas, 4 à
// gauche. Pas 100 ; distances 30, 40, 50 et 60.
GrilleAimant Rectangle(int côté, const QString& x, const QString& y)
{
    GrilleAimant g;
    g.sommets = {{0, 200}, {1000, 200}, {1000, 800}, {0, 800}};
    g.minX = 0, g.minY = 200, g.maxX = 1000, g.maxY = 800;
    g.côté = côté;
    g.pas = 100;
    g.distances = {30, 40, 50, 60};
    g.origineX = x;
    g.origineY = y;
    return g;
}

} // namespace

TEST(AimantGrille, CôtéHorizontalOuVertical)
{
    struct Cas {
        const char* nom;
        GrilleAimant g;
        QPointF point, attendu;
    };
    const QList<Cas> cas = {
        // Côté 1 (haut), « 3 » : les droites à 230, 330, … ; « 1 » : la droite de rang 0
        // à 60 du bord gauche (le côté 4 finit au début du côté 1).
        {"279 va à 230", Rectangle(1, "1", "3"), {160, 279}, {160, 230}},
        {"280, à mi-chemin, va au rang 0", Rectangle(1, "1", "3"), {160, 280}, {160, 230}},
        {"380, à mi-chemin, va au rang 2", Rectangle(1, "1", "3"), {160, 380}, {160, 430}},
        {"100, au-dessus de la pièce, va au rang −1", Rectangle(1, "1", "3"), {160, 100}, {160, 130}},
        {"x depuis la gauche", Rectangle(1, "1", "3"), {212, 230}, {260, 230}},
        // « 4 » compte depuis le bas : 800 − 30 = 770, 670, …
        {"depuis le bas", Rectangle(1, "1", "4"), {160, 640}, {160, 670}},
        // « 2 » : depuis la droite, à la distance du côté 2 (qui part de la fin du côté 1).
        {"x depuis la droite", Rectangle(1, "2", "3"), {905, 230}, {860, 230}},
        {"un code qui n'en est pas un laisse x", Rectangle(1, "Dispo", "3"), {212, 279}, {212, 230}},
        {"et y", Rectangle(1, "1", " "), {212, 279}, {260, 279}},
        // Côté 4, le dernier (gauche, vertical, tracé vers le haut) : « 1 » à 60 du bord
        // gauche ; son bout haut est le sommet 1, et le côté qui en part, le côté 1 : « 3 »
        // compte depuis le haut à la distance du côté 1.
        {"côté n, vertical : le côté 1 le suit", Rectangle(4, "1", "3"), {250, 279}, {260, 230}},
        // « 4 » : depuis le bas à la distance du côté 3, qui finit à son bout bas.
        {"côté n : le côté n − 1 le précède", Rectangle(4, "1", "4"), {250, 640}, {260, 650}},
        // Côté 1 : le côté 4 le précède.
        {"côté 1 : le côté n le précède", Rectangle(1, "1", "4"), {55, 640}, {60, 670}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<QPointF> p = PointSurGrille(c.g, c.point);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x(), c.attendu.x(), 1e-9);
        EXPECT_NEAR(p->y(), c.attendu.y(), 1e-9);
    }
}

TEST(AimantGrille, CôtéOblique)
{
    // Triangle : côté 1 montant à 45° de (500, 1000) à (1000, 500), la pièce en dessous.
    GrilleAimant g;
    g.sommets = {{500, 1000}, {1000, 500}, {1000, 1000}};
    g.minX = 500, g.minY = 500, g.maxX = 1000, g.maxY = 1000;
    g.côté = 1;
    g.pas = 100;
    g.distances = {100, 0, 0};
    g.distanceCôtéOblique = 100;
    const QPointF point(880, 830);
    const std::optional<QPointF> p = PointSurGrille(g, point);
    ASSERT_TRUE(p);
    // Le point va sur une droite parallèle au côté, à 100 près un multiple du pas, et sur
    // une droite qui la croise, au plus à une demi-maille de lui.
    const double parallèle = (p->x() + p->y() - 1500) / std::sqrt(2.0); // distance au côté, vers la pièce
    EXPECT_NEAR(std::remainder(parallèle - 100, 100), 0, 1e-3);
    EXPECT_LE(std::hypot(p->x() - point.x(), p->y() - point.y()), 100 * std::sqrt(2.0) / 2 + 1e-6);

    // Sans point d'essai dans la pièce, la grille part du haut de l'encombrement : la
    // droite parallèle passe alors par (500, 500 + k × 141.42).
    GrilleAimant sansAncre = g;
    sansAncre.sommets = {{500, 1000}, {1000, 500}};
    const std::optional<QPointF> q = PointSurGrille(sansAncre, point);
    ASSERT_TRUE(q);
    const double àGauche = q->x() + q->y() - 500; // ordonnée en x = 500 de la droite à 45°
    EXPECT_NEAR(std::remainder(àGauche - 500, 100 * std::sqrt(2.0)), 0, 1e-3);

    // Côté descendant vers la droite : le point reste où il est.
    GrilleAimant descendant = g;
    descendant.sommets = {{500, 500}, {1000, 1000}, {500, 1000}};
    EXPECT_FALSE(PointSurGrille(descendant, point));
}

TEST(AimantGrille, GrilleSansPrise)
{
    GrilleAimant pasNul = Rectangle(1, "1", "3");
    pasNul.pas = 0;
    EXPECT_FALSE(PointSurGrille(pasNul, {100, 100}));
    EXPECT_FALSE(PointSurGrille(Rectangle(0, "1", "3"), {100, 100}));
    EXPECT_FALSE(PointSurGrille(Rectangle(5, "1", "3"), {100, 100}));
}

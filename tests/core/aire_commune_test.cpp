// L'aire commune à deux pièces : une pièce tracée dans une autre, à moitié sur elle, ou qui ne
// fait que la toucher ; des contours concaves, dans l'un ou l'autre sens, loin de l'origine.

#include "core/aire_commune.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace essai_aire_commune {

namespace {

// Un rectangle de (x0, y0) à (x1, y1), unités du plan, tracé dans le sens des aiguilles d'une
// montre sur le plan (y vers le bas), comme on trace une pièce depuis son coin en haut à gauche.
QList<QPointF> Rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

QList<QPointF> Inversé(QList<QPointF> s)
{
    std::reverse(s.begin(), s.end());
    return s;
}

QList<QPointF> Décalé(QList<QPointF> s, QPointF d)
{
    for (QPointF& p : s)
        p += d;
    return s;
}

// Le contour `s` commencé à son sommet `i`.
QList<QPointF> Tourné(const QList<QPointF>& s, int i)
{
    return s.mid(i) + s.mid(0, i);
}

// Un L de 4 m × 4 m, le carré de 2 m en bas à droite ôté : 12 m².
const QList<QPointF> EnL = {{0, 0}, {400, 0}, {400, 200}, {200, 200}, {200, 400}, {0, 400}};
// Un U de 6 m × 4 m, l'encoche de 2 m × 2 m en bas au milieu, commencé au fond de l'encoche :
// l'éventail depuis ce coin rentrant sort du contour, ses triangles signés se compensent.
const QList<QPointF> EnU = {{400, 200}, {200, 200}, {200, 400}, {0, 400}, {0, 0}, {600, 0}, {600, 400}, {400, 400}};

} // namespace

TEST(AireCommune, CeQueDeuxPiècesPartagentDeLeurIntérieur)
{
    const QList<QPointF> chambre = Rect(0, 0, 400, 300);
    struct Cas {
        const char* quoi;
        QList<QPointF> a, b;
        double attendue; // unités du plan au carré (1 m² = 10 000)
    };
    const QList<Cas> cas = {
        {"un placard dans un coin de la chambre, deux côtés sur les siens", chambre, Rect(0, 0, 150, 120), 18000},
        {"un placard au milieu de la chambre", chambre, Rect(100, 100, 250, 220), 18000},
        {"une pièce à moitié sur la chambre", chambre, Rect(200, 0, 600, 300), 60000},
        {"une pièce sur un coin de la chambre", chambre, Rect(300, 200, 700, 600), 10000},
        {"la même pièce deux fois", chambre, chambre, 120000},
        {"la même pièce tracée dans l'autre sens", chambre, Inversé(chambre), 120000},
        {"la même pièce commencée à un autre coin", chambre, Tourné(chambre, 2), 120000},
        {"une voisine le long d'un côté", chambre, Rect(400, 0, 800, 300), 0},
        {"une voisine le long d'une partie d'un côté", chambre, Rect(400, 100, 700, 400), 0},
        {"une voisine par un coin", chambre, Rect(400, 300, 600, 500), 0},
        {"une pièce loin", chambre, Rect(1000, 1000, 1200, 1200), 0},
        {"un L et un carré dans son encoche", EnL, Rect(200, 200, 400, 400), 0},
        {"un L et un carré sur son coin rentrant", EnL, Rect(100, 100, 300, 300), 30000},
        {"un L et un carré sur son coin rentrant, dans l'autre sens", Inversé(EnL), Rect(100, 100, 300, 300), 30000},
        {"un L et lui-même dans l'autre sens", EnL, Inversé(EnL), 120000},
        {"un L et le même décalé d'un mètre", EnL, Décalé(EnL, {100, 100}), 50000},
        {"un U commencé dans son encoche et un carré dans l'encoche", EnU, Rect(200, 200, 400, 400), 0},
        {"un U commencé dans son encoche et une pièce sur l'encoche", EnU, Rect(100, 100, 500, 300), 60000},
        {"un U et une pièce qui l'enjambe, sans toucher le fond de l'encoche", EnU, Rect(100, 300, 500, 500), 20000},
        {"une pièce triangulaire et un carré sous son grand côté", {{0, 0}, {400, 0}, {0, 400}}, Rect(0, 0, 200, 200),
         40000},
        {"loin de l'origine, deux voisines le long d'un côté", Décalé(chambre, {123456.7, 98765.4}),
         Décalé(Rect(400, 0, 800, 300), {123456.7, 98765.4}), 0},
        {"loin de l'origine, un placard dans la chambre", Décalé(chambre, {123456.7, 98765.4}),
         Décalé(Rect(100, 100, 250, 220), {123456.7, 98765.4}), 18000},
        {"un contour de deux sommets", chambre, {{0, 0}, {400, 300}}, 0},
        {"un contour plat (trois coins en ligne)", chambre, {{0, 0}, {200, 150}, {400, 300}}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Dans un sens ou dans l'autre, la même aire.
        for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            const double aire = AireCommune(a, b);
            if (c.attendue == 0)
                EXPECT_EQ(aire, 0.0);
            else
                EXPECT_NEAR(aire, c.attendue, 1e-6);
        }
    }
}

TEST(AireCommune, AireEtBoîteDUnPolygoneDansLUnOuLAutreSens)
{
    EXPECT_DOUBLE_EQ(AirePolygone(EnL), 120000);
    EXPECT_DOUBLE_EQ(AirePolygone(Inversé(EnL)), 120000);
    EXPECT_DOUBLE_EQ(AirePolygone(EnU), 200000);
    EXPECT_EQ(AirePolygone({{0, 0}, {10, 10}}), 0);
    EXPECT_EQ(BoîteDuPolygone(EnU), QRectF(0, 0, 600, 400));
    EXPECT_TRUE(BoîteDuPolygone({}).isNull());
}

} // namespace essai_aire_commune

// Le contour d'une pièce sur le canevas : nombre de côtés, côté le plus long,
// encombrement (qui part de la taille de la zone cliente), sommets en pixels, côté
// d'alignement, aire et sa ligne dans la grille des propriétés.

#include "core/contour_piece.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/plan_model.h"
#include "core/vue_plan.h"

#include <gtest/gtest.h>

namespace {

VuePlan Vue(double zoom)
{
    VuePlan v;
    v.fixeZoom(zoom);
    v.DéfilementH = 0;
    v.DéfilementV = 0;
    return v;
}

// Une pièce fermée par les points donnés (unités du plan), dans l'ordre.
QList<CôtéPièce> Pièce(const QList<QPointF>& points)
{
    QList<CôtéPièce> côtés;
    for (qsizetype i = 0; i < points.size(); ++i)
        côtés.append({points[i], points[(i + 1) % points.size()]});
    return côtés;
}

const QList<QPointF> Rectangle = {{100, 100}, {600, 100}, {600, 400}, {100, 400}};

} // namespace

TEST(ContourPièce, Encombrement)
{
    struct Cas {
        const char* nom;
        QList<CôtéPièce> côtés;
        double largeurClient, hauteurClient;
        int nbCôtés;
        std::optional<int> plusLong;
        double xMin, yMin, xMax, yMax;
    };
    const QList<Cas> cas = {
        {"rectangle au zoom 5", Pièce(Rectangle), 15000, 12000, 4, 1, 500, 500, 3000, 2000},
        {"contour au-delà de la zone cliente, à droite", Pièce({{1000, 100}, {1200, 100}, {1200, 300}}), 4000,
         12000, 3, 3, 4000, 500, 6000, 1500},
        {"deux côtés les plus longs : le premier", Pièce({{0, 0}, {300, 0}, {300, 300}, {0, 300}}), 15000, 12000, 4,
         1, 0, 0, 1500, 1500},
        {"le plus long vient après", Pièce({{0, 0}, {100, 0}, {100, 300}, {0, 300}}), 15000, 12000, 4, 2, 0, 0,
         500, 1500},
        {"côtés de longueur nulle", {{{50, 50}, {50, 50}}, {{50, 50}, {50, 50}}}, 15000, 12000, 2, {}, 250, 250,
         250, 250},
        {"aucun côté", {}, 15000, 12000, 0, {}, 15000, 12000, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Encombrement e = EncombrementSurface(c.côtés, Vue(5), c.largeurClient, c.hauteurClient);
        EXPECT_EQ(e.NbCôtés, c.nbCôtés);
        EXPECT_EQ(e.CôtéLePlusLong, c.plusLong);
        EXPECT_DOUBLE_EQ(e.XMin, c.xMin);
        EXPECT_DOUBLE_EQ(e.YMin, c.yMin);
        EXPECT_DOUBLE_EQ(e.XMax, c.xMax);
        EXPECT_DOUBLE_EQ(e.YMax, c.yMax);
    }
}

TEST(ContourPièce, LectureDesListes)
{
    // Une liste des débuts en x qui commence par « $ » n'a aucun côté.
    EXPECT_TRUE(CôtésPièce(QStringLiteral("$100$"), QStringLiteral("0$0$"), QStringLiteral("1$2$"),
                           QStringLiteral("3$4$"))
                    .isEmpty());
    // La liste des débuts en x compte les côtés ; une entrée qui manque ailleurs vaut 0.
    const QList<CôtéPièce> c = CôtésPièce(QStringLiteral("100$200$300$x$400$"), QStringLiteral("10$20$"),
                                          QStringLiteral("200$300$100$"), QStringLiteral("20$30$"));
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[0], (CôtéPièce{{100, 10}, {200, 20}}));
    EXPECT_EQ(c[2], (CôtéPièce{{300, 0}, {100, 0}}));
    // La copie de travail.
    ModèlePlan plan;
    plan.CourantX1 = Valeur(QStringLiteral("1$2$"));
    plan.CourantY1 = Valeur(QStringLiteral("3$4$"));
    plan.CourantX2 = Valeur(QStringLiteral("2$1$"));
    plan.CourantY2 = Valeur(QStringLiteral("4$3$"));
    EXPECT_EQ(CôtésCopieTravail(plan), (QList<CôtéPièce>{{{1, 3}, {2, 4}}, {{2, 4}, {1, 3}}}));
    EXPECT_TRUE(CôtésObjet(plan, 40).isEmpty());
}

TEST(ContourPièce, PolygoneSurLeCanevas)
{
    // Côté d'alignement 3 d'une pièce de quatre côtés : ses extrémités sur le canevas.
    const PolygoneCanevas p = PolygoneSurface(Pièce(Rectangle), Vue(5), 15000, 12000, 3);
    EXPECT_EQ(p.encombrement.NbCôtés, 4);
    EXPECT_EQ(p.sommets, (QList<QPointF>{{500, 500}, {3000, 500}, {3000, 2000}, {500, 2000}}));
    EXPECT_EQ(p.pixels, (QList<QPoint>{{33, 33}, {200, 33}, {200, 133}, {33, 133}}));
    ASSERT_TRUE(p.côtéAlignement);
    EXPECT_EQ(*p.côtéAlignement, QLineF(3000, 2000, 500, 2000));
    // Un côté qui n'existe pas : rien.
    EXPECT_FALSE(PolygoneSurface(Pièce(Rectangle), Vue(5), 15000, 12000, 7).côtéAlignement);
    // Un triangle : trois pixels.
    const PolygoneCanevas t = PolygoneSurface(Pièce({{0, 0}, {30, 0}, {0, 30}}), Vue(1), 15000, 12000, 1);
    EXPECT_EQ(t.pixels, (QList<QPoint>{{0, 0}, {2, 0}, {0, 2}}));

    // Pixels : la moitié vers l'entier pair.
    const QList<std::pair<double, int>> pixels = {{337.5, 22}, {352.5, 24}, {150, 10}, {157, 10}, {-7.5, 0},
                                                 {-22.5, -2}};
    for (const auto& [canevas, pixel] : pixels)
        EXPECT_EQ(PixelDuCanevas(canevas), pixel) << canevas;
}

TEST(ContourPièce, Aire)
{
    struct Cas {
        const char* nom;
        QList<CôtéPièce> côtés;
        QString texte;
    };
    const QList<Cas> cas = {
        {"rectangle de 5 m sur 3 m", Pièce(Rectangle), QStringLiteral("15.00")},
        {"pièce en L", Pièce({{0, 0}, {400, 0}, {400, 200}, {200, 200}, {200, 400}, {0, 400}}),
         QStringLiteral("12.00")},
        {"grande pièce", Pièce({{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}),
         QStringLiteral("2\u00A0500.00")},
        {"deux côtés", {{{0, 0}, {500, 0}}, {{500, 0}, {0, 0}}}, QStringLiteral("0.00")},
        {"aucun côté", {}, QStringLiteral("0.00")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille propriétés(20, 2);
        EcritAireSurface(propriétés, 3, AireSurface(c.côtés));
        EXPECT_EQ(propriétés.texte(3, 0), QStringLiteral("Surface (m²)"));
        EXPECT_EQ(propriétés.texte(3, 1), c.texte);
    }
    // Une ligne hors de la grille ne change rien.
    Grille petite(2, 2);
    EcritAireSurface(petite, 9, 15);
    EXPECT_EQ(petite.texte(1, 1), QString());
}

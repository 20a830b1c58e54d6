#include "core/enregistreur_dessin.h"
#include "core/geometrie.h"
#include "core/poignees.h"
#include "core/region_polygone.h"

#include <QList>
#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(Géométrie, AngleSegment)
{
    struct Cas {
        Valeur x1, y1, x2, y2;
        std::optional<double> attendu;
    };
    const QList<Cas> cas = {
        {0, 0, 10, 0, 0.0},
        {0, 0, 0, -10, 90.0},
        {0, 0, -10, 0, 180.0},
        {0, 0, 0, 10, 270.0},
        {0, 0, 10, -10, 45.0},
        {0, 0, -10, -10, 135.0},
        {0, 0, -10, 10, 225.0},
        {0, 0, 10, 10, 315.0},
        {5, 5, 5, 5, std::nullopt},
        {Valeur(), 0, 10, 0, std::nullopt},
        {Valeur(QString()), 0, 10, 0, std::nullopt},
        // Des textes numériques valent leurs nombres ; une valeur vide vaut 0.
        {Valeur(QStringLiteral("0")), Valeur(), Valeur(QStringLiteral("10")), 0, 0.0},
    };
    for (const Cas& c : cas) {
        const std::optional<double> a = AngleSegment(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(a.has_value(), c.attendu.has_value()) << c.x2.texte().toStdString();
        if (a) {
            EXPECT_NEAR(*a, *c.attendu, 1e-12) << c.x2.texte().toStdString() << ", " << c.y2.texte().toStdString();
        }
    }
    // Les quatre directions des axes sont exactes.
    EXPECT_EQ(*AngleSegment(3, 4, 3, -7), 90.0);
    EXPECT_EQ(*AngleSegment(3, 4, -1, 4), 180.0);
}

TEST(Géométrie, MesuresDeBase)
{
    double dx = 0, dy = 0;
    PolaireVersXY(90, 5, dx, dy);
    EXPECT_NEAR(dx, 0, 1e-12);
    EXPECT_DOUBLE_EQ(dy, 5); // le point suivant est 5 unités plus haut : y0 − DY
    Valeur vx, vy;
    PolaireVersXY(Valeur(QStringLiteral("180")), 2, vx, vy);
    EXPECT_DOUBLE_EQ(vx.nombre(), -2);

    EXPECT_DOUBLE_EQ(DegresEnRadians(180), Pi);
    // Les deux x d'abord, puis les deux y.
    EXPECT_DOUBLE_EQ(Distance2Points(0, 3, 0, 4), 5);
    EXPECT_DOUBLE_EQ(Distance2Points(1, 1, 0, 4), 4);

    EXPECT_FLOAT_EQ(DistancePointDroite(0, 5, -10, 0, 10, 0), 5);
    EXPECT_FLOAT_EQ(DistancePointDroite(100, 5, -10, 0, 10, 0), 5); // droite infinie
    EXPECT_FLOAT_EQ(DistancePointDroite(3, 4, 0, 0, 10, 10), float(1 / std::sqrt(2.0)));
}

TEST(Géométrie, AngleSommet)
{
    struct Cas {
        double x1, y1, x2, y2, x3, y3;
        double attendu;
    };
    // Le facteur 57.295564 au lieu de 180/π décale un peu les angles droits et plats.
    const double droit = Pi / 2 * 57.295564;
    const QList<Cas> cas = {
        {10, 0, 0, 0, 0, 10, droit},
        {-10, 0, 0, 0, 10, 0, Pi * 57.295564},  // points alignés, sommet au milieu
        {10, 0, 0, 0, 5, 0, 0},                  // angle nul : cosinus du demi-angle 1
        // Sommet confondu avec un voisin : ce côté compte pour 0.001.
        {10, 0, 0, 0, 0, 0, 2 * std::acos(std::sqrt(10.0005 * 0.0005 / 0.01)) * 57.295564},
        {0, 0, 10, 0, 10 + 10 * std::cos(Pi / 3), 10 * std::sin(Pi / 3), 2 * Pi / 3 * 57.295564},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(AngleSommet(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.attendu, 1e-6)
            << c.x3 << ", " << c.y3;
    EXPECT_NEAR(droit, 90, 1e-3);
}

TEST(Géométrie, RotationPoint)
{
    struct Cas {
        double px, py, angle;
        double x, y;
    };
    const QList<Cas> cas = {
        {10, 0, 90, 0, -10},
        {10, 0, 180, -10, 0},
        {10, 0, 270, 0, 10},
        {10, 0, 360, 10, 0},
        {0, -10, -90, 10, 0},
        {0, 0, 45, 0, 0}, // le point sur le centre y reste
    };
    for (const Cas& c : cas) {
        double px = c.px, py = c.py;
        RotationPoint(0, 0, px, py, c.angle);
        EXPECT_EQ(px, c.x) << c.px << ", " << c.py << " / " << c.angle;
        EXPECT_EQ(py, c.y) << c.px << ", " << c.py << " / " << c.angle;
    }
    // Direction 300 tournée de 90 : direction 30, même distance, autour d'un centre
    // quelconque.
    const double cx = 100, cy = 50;
    double px = cx + 20 * std::cos(300 * Pi / 180), py = cy - 20 * std::sin(300 * Pi / 180);
    RotationPoint(cx, cy, px, py, 90);
    EXPECT_NEAR(px, cx + 20 * std::cos(Pi / 6), 1e-9);
    EXPECT_NEAR(py, cy - 20 * std::sin(Pi / 6), 1e-9);
    // Des valeurs en texte sont écrites en nombres.
    Valeur vx(QStringLiteral("10")), vy(QStringLiteral("0"));
    RotationPoint(Valeur(QStringLiteral("0")), 0, vx, vy, 90);
    EXPECT_EQ(vx, Valeur(0.0));
    EXPECT_EQ(vy, Valeur(-10.0));
}

TEST(Géométrie, Atan2)
{
    struct Cas {
        float y, x, attendu;
    };
    const float pi = float(Pi);
    const QList<Cas> cas = {
        {1, 0.00005f, pi / 2},
        {-1, 0.00005f, -pi / 2},
        {0, 0, pi / 2},
        {0, -1, pi},
        {-1, -1, -3 * pi / 4},
        {1, 1, pi / 4},
        {0, 1, 0},
    };
    for (const Cas& c : cas)
        EXPECT_FLOAT_EQ(Atan2(c.y, c.x), c.attendu) << c.y << ", " << c.x;
    // Angle orienté de OA vers OB : +π/2 de l'axe des x vers l'axe des y.
    EXPECT_FLOAT_EQ(AngleOriente(1, 0, 0, 0, 0, 1), pi / 2);
    EXPECT_FLOAT_EQ(ProduitScalaire(3, 1, 1, 1, 4, 5), 6);
    EXPECT_FLOAT_EQ(ProduitVectoriel(3, 1, 1, 1, 4, 5), 8);
}

QList<SommetSurface> sommets(const QList<QPointF>& points)
{
    QList<SommetSurface> s(1); // entrée 0 jamais lue
    for (const QPointF& p : points)
        s.append({float(p.x()), float(p.y()), 0});
    return s;
}

TEST(Géométrie, PointDansPolygone)
{
    const QList<SommetSurface> carré = sommets({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const QList<SommetSurface> carréInverse = sommets({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    // Un L : le coin (50..100, 50..100) est hors du polygone.
    const QList<SommetSurface> équerre =
        sommets({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});
    struct Cas {
        const QList<SommetSurface>* liste;
        qint16 nombre;
        float x, y;
        bool dedans;
    };
    const QList<SommetSurface> un = sommets({{5, 5}});
    const QList<SommetSurface> vide;
    const QList<Cas> cas = {
        {&carré, 4, 50, 50, true},
        {&carréInverse, 4, 50, 50, true},
        {&carré, 4, 150, 50, false},
        {&carré, 4, -1, -1, false},
        {&équerre, 6, 25, 75, true},
        {&équerre, 6, 75, 75, false},
        {&un, 1, 5, 6, false},
        {&vide, 4, 50, 50, false},
        // Un nombre de sommets au-delà de la liste : les termes manquants sont sautés ;
        // les trois quarts de tour qui restent suffisent.
        {&carré, 9, 50, 50, true},
        {&carré, 3, 25, 75, false}, // le triangle des trois premiers sommets seulement
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PointDansPolygone(c.x, c.y, c.nombre, *c.liste), c.dedans) << c.x << ", " << c.y;
}

TEST(Géométrie, IntersectionDroites)
{
    // Droite 1 verticale x = 5, droite 2 horizontale y = 7 : rien n'est touché.
    double x1 = 5, x3 = 0, xi = 0, yi = 0;
    IntersectionDroites(x1, 0, 5, 10, x3, 7, 10, 7, xi, yi);
    EXPECT_EQ(xi, 5);
    EXPECT_EQ(yi, 7);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(x3, 0);

    // Les mêmes droites dans l'autre ordre : X3 de l'appelant augmenté de 0.00001.
    x1 = 0;
    x3 = 5;
    IntersectionDroites(x1, 7, 10, 7, x3, 0, 5, 10, xi, yi);
    EXPECT_NEAR(xi, 5, 0.00002);
    EXPECT_NEAR(yi, 7, 1e-9);
    EXPECT_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x3, 5.00001);

    // Droites obliques ordinaires.
    x1 = 0;
    x3 = 0;
    IntersectionDroites(x1, 0, 10, 10, x3, 10, 10, 0, xi, yi);
    EXPECT_DOUBLE_EQ(xi, 5);
    EXPECT_DOUBLE_EQ(yi, 5);

    // Droites parallèles : un point très lointain plutôt qu'une erreur.
    x1 = 0;
    x3 = 0;
    IntersectionDroites(x1, 0, 10, 10, x3, 5, 10, 15, xi, yi);
    EXPECT_TRUE(std::isfinite(xi));
    EXPECT_GT(std::fabs(xi), 1e5);

    // Une même variable passée comme X3 et X4 n'est augmentée qu'une fois ; X1 en texte
    // non changé reste un texte.
    Valeur vx1(QStringLiteral("0")), vx(3.0), vxi, vyi;
    IntersectionDroites(vx1, 4, 10, 4, vx, 0, vx, 10, vxi, vyi);
    EXPECT_EQ(vx1, Valeur(QStringLiteral("0")));
    ASSERT_TRUE(vx.estNombre());
    EXPECT_DOUBLE_EQ(vx.nombre(), 3.00001);
    EXPECT_NEAR(vxi.nombre(), 3, 0.00002);
    EXPECT_NEAR(vyi.nombre(), 4, 1e-9);
}

TEST(Géométrie, DessinePoignees)
{
    struct Cas {
        QString clé;
        int étape;
        QList<PointDessin> centres;
    };
    const QList<Cas> cas = {
        {QStringLiteral("3-100-200-300-400"), 0, {{100, 200}, {300, 400}}},
        {QStringLiteral("3-100-200-300-400"), 2, {}},
        {QStringLiteral("3-100-200-300-400"), -1, {{100, 200}, {300, 400}}},
        {QString(), 0, {}},
        {QStringLiteral("  PolyLine"), 0, {}},
        {QStringLiteral("3-PolyLine"), 0, {}},
        {QStringLiteral("12-PolyLine"), 0, {}},
        {QStringLiteral("12-10.5--20-300-400"), 0, {{10.5, -20}, {300, 400}}},
    };
    for (const Cas& c : cas) {
        EnregistreurDessin canevas;
        canevas.couleurRemplissage = Couleurs::Jaune;
        canevas.épaisseur = 3;
        DessinePoignees(canevas, c.clé, c.étape);
        const QList<OpérationDessin> boîtes = canevas.opérations(OpérationDessin::Genre::Boîte);
        ASSERT_EQ(canevas.opérations().size(), boîtes.size()) << c.clé.toStdString();
        ASSERT_EQ(boîtes.size(), c.centres.size()) << c.clé.toStdString();
        for (qsizetype i = 0; i < boîtes.size(); ++i) {
            const OpérationDessin& b = boîtes.at(i);
            const PointDessin centre = c.centres.at(i);
            EXPECT_EQ(b.points, (QList<PointDessin>{{centre.x - 70, centre.y - 70}, {centre.x + 70, centre.y + 70}}));
            EXPECT_EQ(b.couleur, 128);
            EXPECT_FALSE(b.plein);
            EXPECT_EQ(b.styleRemplissage, StyleRemplissage::Plein);
            EXPECT_EQ(b.couleurRemplissage, Couleurs::Jaune);
            EXPECT_EQ(b.styleTrait, StyleTrait::Plein);
            EXPECT_EQ(b.épaisseur, 1);
        }
    }
}

TEST(Géométrie, PointDansRégion)
{
    const QList<QPoint> carré = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const QList<QPoint> triangle = {{0, 0}, {10, 0}, {0, 10}};
    // Étoile à cinq branches tracée d'un trait : son pentagone central est hors de la
    // région selon la règle pair-impair.
    const QList<QPoint> étoile = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    struct Cas {
        const QList<QPoint>* polygone;
        QPoint p;
        bool dedans;
    };
    const QList<QPoint> deux = {{0, 0}, {10, 10}};
    const QList<Cas> cas = {
        // Côtés haut et gauche dedans, côtés bas et droit dehors.
        {&carré, {0, 0}, true},
        {&carré, {5, 0}, true},
        {&carré, {0, 5}, true},
        {&carré, {9, 9}, true},
        {&carré, {10, 5}, false},
        {&carré, {5, 10}, false},
        {&carré, {10, 10}, false},
        {&carré, {-1, 5}, false},
        {&carré, {5, -1}, false},
        // Hypoténuse de (10, 0) à (0, 10) : le centre (4.5, 5.5) du pixel (4, 5) est sur
        // elle, l'intérieur à sa gauche, donc dehors ; (3, 5) a son centre juste dedans.
        {&triangle, {4, 4}, true},
        {&triangle, {4, 5}, false},
        {&triangle, {3, 5}, true},
        {&étoile, {50, 50}, false},
        {&étoile, {50, 10}, true},
        {&étoile, {10, 37}, true},
        {&deux, {0, 0}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PointDansRégion(*c.polygone, c.p), c.dedans) << c.p.x() << ", " << c.p.y();

    // Le sens de parcours ne change rien, ni les très grandes coordonnées.
    QList<QPoint> inverse = triangle;
    std::reverse(inverse.begin(), inverse.end());
    for (const Cas& c : cas)
        if (c.polygone == &triangle) {
            EXPECT_EQ(PointDansRégion(inverse, c.p), c.dedans) << c.p.x() << ", " << c.p.y();
        }
    const QList<QPoint> géant = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
    EXPECT_TRUE(PointDansRégion(géant, {0, 0}));
    EXPECT_FALSE(PointDansRégion(géant, {2000000000, 2000000000}));
}

} // namespace

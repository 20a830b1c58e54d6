// La grille de pose des tubes d'une pièce : droites des deux familles, bords de départ
// (champs 6 à 9), côté oblique, refus, et l'enregistrement réécrit.

#include "core/hachures_piece.h"
#include "core/parois_pieces.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_hachures_piece {

namespace {

const QString Ext = GenresParoi::Extérieure;
const QString Int = GenresParoi::Intérieure;
const QString Vide = GenresParoi::Vide;

// La pièce (100, 100)–(300, 200) du plan au zoom 5 : sommets sur le canevas, tracée dans
// le sens des aiguilles d'une montre (haut, droite, bas, gauche).
ParamètresHachures PièceRectangle(int côté, QStringList genres, QStringList distances)
{
    ParamètresHachures p;
    // Side n runs from vertex n to the next one, so sides 1 to 4 are top, right, bottom and left;
    // genres and distances follow the same order. Canvas coordinates are plan coordinates times
    // the zoom: 100 × 5 = 500.
    p.sommets = {{500, 500}, {1500, 500}, {1500, 1000}, {500, 1000}};
    p.XMin = 500, p.YMin = 500, p.XMax = 1500, p.YMax = 1000;
    p.côtéAlignement = côté;
    // One metre is 500 canvas units here, 100 plan units at zoom 5, hence 0.20 m = 100. Distances
    // given as text stay in metres, whereas these three fields are already in canvas units.
    p.pas = 100;               // 0.20 m
    p.distanceExtérieure = 75; // 0.15 m
    p.distanceIntérieure = 50; // 0.10 m
    p.zoom = 5;
    p.genres = genres;
    p.distances = distances;
    return p;
}

// Les ordonnées des droites horizontales, ou les abscisses des verticales.
QList<double> Droites(const GrilleHachures& g, bool horizontales)
{
    // Exact comparison is intended: a line that is even slightly oblique lands in neither family,
    // and callers detect it by comparing the total count.
    QList<double> r;
    for (const QLineF& l : g.lignes) {
        if (horizontales && l.y1() == l.y2())
            r.append(l.y1());
        else if (!horizontales && l.x1() == l.x2())
            r.append(l.x1());
    }
    return r;
}

QList<double> Horizontales(const GrilleHachures& g)
{
    return Droites(g, true);
}

QList<double> Verticales(const GrilleHachures& g)
{
    return Droites(g, false);
}

// A negative step describes a family laid from the right or the bottom: Suite(850, -100, 4) gives
// 850, 750, 650, 550, in the order the lines are produced.
QList<double> Suite(double départ, double pas, int n)
{
    QList<double> r;
    for (int i = 0; i < n; ++i)
        r.append(départ + pas * i);
    return r;
}

} // namespace

// The aligned side sets the start of the family parallel to it, through its own distance; the
// walls at its two ends set the start of the perpendicular family. Each case checks both families
// and the codes that record the starting edges.
TEST(HachuresPièce, CôtéHorizontalOuVertical)
{
    // 0.30 m is 150 canvas units, so a family starting from the top side begins at 500 + 150 =
    // 650.
    const QStringList trente = {QStringLiteral("0.30"), QStringLiteral("0.30"), QStringLiteral("0.30"),
                                QStringLiteral("0.30")};
    struct Cas {
        const char* nom;
        ParamètresHachures p;
        QList<double> horizontales, verticales;
        CodesGrille codes;
    };
    // Lines continue while they stay within the bounds, edges included: from 650 by 100 the last
    // is 950, giving 4, but from 500 to 1500 there are 11. In the codes, "1" means starting from
    // the left and "2" from the right, then "3" from the top and "4" from the bottom. An exterior
    // wall offsets the start by 75, a partition by 50, and no wall by 0.
    const QList<Cas> cas = {
        {"côté du haut, mur extérieur à gauche",
         PièceRectangle(1, {Vide, Vide, Vide, Ext}, trente),
         Suite(650, 100, 4),
         Suite(575, 100, 10),
         {"1", "3", "Dispo", "Dispo"}},
        {"côté du bas tracé de droite à gauche, seul mur extérieur à droite",
         PièceRectangle(3, {Vide, Ext, Vide, Vide}, trente),
         Suite(850, -100, 4),
         Suite(1425, -100, 10),
         {"2", "4", "Dispo", "Dispo"}},
        {"le mur de gauche avant celui de droite, l'extérieur avant la cloison",
         PièceRectangle(1, {Vide, Ext, Vide, Int}, trente),
         Suite(650, 100, 4),
         Suite(1425, -100, 10),
         {"2", "3", "Dispo", "Dispo"}},
        {"cloison à gauche",
         PièceRectangle(1, {Vide, Vide, Vide, Int}, trente),
         Suite(650, 100, 4),
         Suite(550, 100, 10),
         {"1", "3", "Dispo", "Dispo"}},
        {"aucun mur voisin : depuis le bord gauche",
         PièceRectangle(1, {Vide, Vide, Vide, Vide}, trente),
         Suite(650, 100, 4),
         Suite(500, 100, 11),
         {"1", "3", "Dispo", "Dispo"}},
        {"distance 0.00 du côté : une unité du plan du bord",
         PièceRectangle(1, {Vide, Vide, Vide, Vide}, {"0.00", "0.30", "0.30", "0.30"}),
         Suite(505, 100, 5),
         Suite(500, 100, 11),
         {"1", "3", "Dispo", "Dispo"}},
        {"distance 0 : celle du mur sous le côté",
         PièceRectangle(1, {Ext, Vide, Vide, Vide}, {"0", "0.30", "0.30", "0.30"}),
         Suite(575, 100, 5),
         Suite(500, 100, 11),
         {"1", "3", "Dispo", "Dispo"}},
        {"côté de gauche, vertical : mur extérieur en bas",
         PièceRectangle(4, {Vide, Vide, Ext, Vide}, trente),
         Suite(925, -100, 5),
         Suite(650, 100, 9),
         {"1", "4", "Dispo", "Dispo"}},
        {"côté de droite, vertical, aucun mur : depuis le haut",
         PièceRectangle(2, {Vide, Vide, Vide, Vide}, trente),
         Suite(500, 100, 6),
         Suite(1350, -100, 9),
         {"2", "3", "Dispo", "Dispo"}},
        {"côté de droite, cloison en haut",
         PièceRectangle(2, {Int, Vide, Vide, Vide}, trente),
         Suite(550, 100, 5),
         Suite(1350, -100, 9),
         {"2", "3", "Dispo", "Dispo"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<GrilleHachures> g = CalculeHachures(c.p);
        ASSERT_TRUE(g);
        EXPECT_EQ(Horizontales(*g), c.horizontales);
        EXPECT_EQ(Verticales(*g), c.verticales);
        // Together the two families must account for every line, which rules out an oblique one
        // that Droites would have skipped.
        EXPECT_EQ(g->lignes.size(), c.horizontales.size() + c.verticales.size());
        ASSERT_TRUE(g->codes);
        EXPECT_EQ(*g->codes, c.codes);
        // Les droites vont d'un bord de l'encombrement à l'autre.
        for (const QLineF& l : g->lignes)
            EXPECT_TRUE(l.y1() == l.y2() ? l.x1() == 500 && l.x2() == 1500 : l.y1() == 500 && l.y2() == 1000);
    }
}

TEST(HachuresPièce, CôtéÀMiHauteur)
{
    // Le côté 3, horizontal, est à mi-hauteur de l'encombrement : la famille parallèle part
    // du bas ; le côté 4, vertical, est à mi-largeur : elle part de la droite.
    ParamètresHachures p;
    // An L whose side 3 lies at y = 750, exactly midway between 500 and 1000, and whose side 4
    // lies at x = 1000, midway between 500 and 1500. These ties fix which edge wins when neither
    // is nearer.
    p.sommets = {{500, 500}, {1500, 500}, {1500, 750}, {1000, 750}, {1000, 1000}, {500, 1000}};
    p.XMin = 500, p.YMin = 500, p.XMax = 1500, p.YMax = 1000;
    p.pas = 100;
    p.zoom = 5;
    p.distances = QStringList(6, QStringLiteral("0.20"));
    p.genres = QStringList(6, Vide);
    p.côtéAlignement = 3;
    std::optional<GrilleHachures> g = CalculeHachures(p);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->codes->origineY, QStringLiteral("4"));
    // 0.20 m from the bottom edge: 1000 - 100 = 900. The distance is counted from the edge of the
    // bounds, not from the side at 750.
    EXPECT_EQ(Horizontales(*g).first(), 900);
    p.côtéAlignement = 4;
    g = CalculeHachures(p);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->codes->origineX, QStringLiteral("2"));
    // Same rule across the width: 1500 - 100 = 1400, although the side itself is at x = 1000.
    EXPECT_EQ(Verticales(*g).first(), 1400);
}

TEST(HachuresPièce, CôtéOblique)
{
    // Triangle : côté 1 montant à 45° de (500, 1000) à (1000, 500), la pièce en dessous.
    ParamètresHachures p;
    p.sommets = {{500, 1000}, {1000, 500}, {1000, 1000}};
    p.XMin = 500, p.YMin = 500, p.XMax = 1000, p.YMax = 1000;
    p.côtéAlignement = 1;
    p.pas = 100;
    p.zoom = 5;
    p.distances = {QStringLiteral("0.20"), QStringLiteral("0.20"), QStringLiteral("0.20")};
    p.genres = {Vide, Vide, Vide};
    const std::optional<GrilleHachures> g = CalculeHachures(p);
    ASSERT_TRUE(g);
    // An oblique side yields lines but no codes, so a caller must test codes before reading them.
    EXPECT_FALSE(g->codes);
    // Lines at 45° that are 100 apart, measured at right angles, are 100 × √2 ≈ 141.42 apart along
    // a vertical.
    const double espacement = 100 * std::sqrt(2.0);
    // Le haut de la grille remonte au-dessus de l'encombrement, d'au plus un espacement.
    EXPECT_LT(g->yDépart, 500);
    EXPECT_GE(g->yDépart, 500 - espacement - 1e-9);
    // Deux familles à 45°, chacune espacée de 141.42 à la verticale ; une droite
    // parallèle au côté (500, 1000)–(1000, 500) passe à 100 (0.20 m) de lui, dans la pièce.
    QList<double> parallèles, perpendiculaires;
    // Each line is reduced to its slope and its height at x = 500, since clipped lines start at
    // different abscissas and their raw y1 values could not be compared. The slope is -1 for lines
    // parallel to the side, because y grows downwards.
    for (const QLineF& l : g->lignes) {
        const double pente = (l.y2() - l.y1()) / (l.x2() - l.x1());
        const double àGauche = l.y1() - pente * (l.x1() - 500); // ordonnée en x = 500
        if (std::abs(pente + 1) < 1e-9)
            parallèles.append(àGauche);
        else if (std::abs(pente - 1) < 1e-9)
            perpendiculaires.append(àGauche);
        else
            ADD_FAILURE() << "droite qui n'est pas à 45°";
    }
    // Without enough lines the spacing loop below could pass without comparing anything.
    ASSERT_GT(parallèles.size(), 2);
    ASSERT_GT(perpendiculaires.size(), 2);
    for (const QList<double>& famille : {parallèles, perpendiculaires}) {
        // Sorting must come first because std::unique merges only neighbours. Merging within 1e-6
        // keeps a line drawn twice from counting as a zero gap.
        QList<double> triées = famille;
        std::sort(triées.begin(), triées.end());
        triées.erase(std::unique(triées.begin(), triées.end(),
                                 [](double a, double b) { return std::abs(a - b) < 1e-6; }),
                     triées.end());
        for (qsizetype i = 1; i < triées.size(); ++i)
            EXPECT_NEAR(triées[i] - triées[i - 1], espacement, 1e-6);
    }
    // La droite à 0.20 m du côté, du côté de la pièce (en dessous) : ordonnée 1141.42 en x = 500.
    EXPECT_TRUE(std::any_of(parallèles.begin(), parallèles.end(),
                            [&](double y) { return std::abs(y - (1000 + espacement)) < 1e-3; }));
}

TEST(HachuresPièce, Refus)
{
    const QStringList d = {QStringLiteral("0.30"), QStringLiteral("0.30"), QStringLiteral("0.30"),
                           QStringLiteral("0.30")};
    struct Cas {
        const char* nom;
        ParamètresHachures p;
    };
    // Each case starts from a rectangle and changes what its name says, so the refusal can be
    // traced to that condition.
    QList<Cas> cas;
    cas.append({"pas nul", PièceRectangle(1, {Vide, Vide, Vide, Vide}, d)});
    cas.last().p.pas = 0;
    cas.append({"pas négatif", PièceRectangle(1, {Vide, Vide, Vide, Vide}, d)});
    cas.last().p.pas = -100;
    cas.append({"côté 0", PièceRectangle(0, {Vide, Vide, Vide, Vide}, d)});
    cas.append({"côté au-delà de la pièce", PièceRectangle(5, {Vide, Vide, Vide, Vide}, d)});
    cas.append({"trop de droites", PièceRectangle(1, {Vide, Vide, Vide, Vide}, d)});
    // A step this small would need about 1.5 million lines over 1000 by 500 units; the calculation
    // must refuse rather than build them.
    cas.last().p.pas = 0.001;
    cas.append({"pièce sans sommet", PièceRectangle(1, {}, {})});
    cas.last().p.sommets.clear();
    for (const Cas& c : cas)
        EXPECT_FALSE(CalculeHachures(c.p)) << c.nom;
}

TEST(HachuresPièce, Enregistrement)
{
    // Fields are separated by hyphens: number of sides, aligned side, name, step, and so on, with
    // blank starting edges in fields 6 to 9 and a four-space distance at the end. Side 0 is read
    // as side 1, and the decimal comma in the step is accepted.
    const QString avant = QStringLiteral("4-0-Séjour-0,20-20- - - - -2-1-0.50-0.90-5.00-2-3-    -");
    const std::optional<PièceÀHachurer> lu = LitPièceÀHachurer(avant);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->côtéAlignement, QStringLiteral("1"));
    EXPECT_EQ(lu->nom, QStringLiteral("Séjour"));
    EXPECT_DOUBLE_EQ(PasDePose(lu->pas), 0.20);
    EXPECT_FALSE(LitPièceÀHachurer(QStringLiteral("4-1--0.20-20- - - - -2-1-0.50-0.90-5.00-2-3-    -")))
        << "nom vide";
    EXPECT_FALSE(LitPièceÀHachurer(QStringLiteral("4-1-Séjour--20- - - - -2-1-0.50-0.90-5.00-2-3-    -")))
        << "pas vide";
    EXPECT_FALSE(LitPièceÀHachurer(QStringLiteral("4-1-Séjour-0.20-")));

    // Le nombre de côtés recompté, le côté, les codes et une distance par côté ; la distance
    // vide devient 0.20, « 0.00 » reste « 0.00 » ; les autres champs ne bougent pas.
    const std::optional<QString> après = EnregistrementAprèsHachures(
        avant, 5, QStringLiteral("1"), {"1", "3", "Dispo", "Dispo"},
        {QStringLiteral("0.15"), QStringLiteral("0.00"), QString(), QStringLiteral("0.35"), QStringLiteral("0.1")});
    ASSERT_TRUE(après);
    // The step keeps its text "0,20" since it is copied, not reformatted, while distances are
    // written with two decimals: "0.1" becomes "0.10". Five distances replace the single blank
    // one, matching the new side count.
    EXPECT_EQ(*après,
              QStringLiteral("5-1-Séjour-0,20-20-1-3-Dispo-Dispo-2-1-0.50-0.90-5.00-2-3-0.15-0.00-0.20-0.35-0.10-"));
    EXPECT_FALSE(EnregistrementAprèsHachures(QStringLiteral("4-1-Séjour-"), 4, QStringLiteral("1"), {}, {}));
    // 12.50 needs five characters where the distances written above take four, so the whole record
    // is refused instead of being shortened.
    EXPECT_FALSE(EnregistrementAprèsHachures(avant, 1, QStringLiteral("1"), {"1", "3", "Dispo", "Dispo"},
                                             {QStringLiteral("12.5")}))
        << "une distance de plus de 9.99 m ne s'écrit pas";

    // "0.00" and "0" differ as texts: the first gives 0.01 m, the 5 canvas units behind the start
    // at 505 in the rectangle cases, while the second gives 0, which leaves the distance to the
    // wall under the side.
    EXPECT_DOUBLE_EQ(DistanceTracée(QStringLiteral("0.00")), 0.01);
    EXPECT_DOUBLE_EQ(DistanceTracée(QStringLiteral("0")), 0);
    EXPECT_DOUBLE_EQ(DistanceTracée(QStringLiteral("0.35")), 0.35);
}

} // namespace essai_hachures_piece

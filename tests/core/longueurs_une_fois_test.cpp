// Une longueur de côté ne compte qu'une fois : un mur tracé sur un autre le long d'un côté ne
// compte que hors de lui (le premier tracé compte), une pièce tracée sur une autre ne compte un
// mur que hors d'elle (celle qui est tracée dans l'autre le compte, sinon la première tracée) ; et les parties de côtés sans mur le
// long d'une autre pièce, relevées avec les murs en face d'elles.

#include "plan_essai.h"

#include "core/compte_cotes.h"
#include "core/liste_coordonnees.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace essai_longueurs_une_fois {

namespace {

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Int = QStringLiteral("Cloison");
const QString Pièce = QStringLiteral("Surface");

using PlanEssai::Objet;
using PlanEssai::Plan;
using PlanEssai::Rectangle;

QList<QPointF> Contour(const ModèlePlan& plan, int k)
{
    return SommetsPièce(plan.ObjetX1[k].texte(), plan.ObjetY1[k].texte());
}

// Un morceau de mur le long d'un côté : le mur, le côté, sa place sur le mur et sa longueur
// commune (m).
struct Morceau {
    int mur, côté;
    double début, fin, longueurM;
    bool operator==(const Morceau& m) const
    {
        const auto près = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        return mur == m.mur && côté == m.côté && près(début, m.début) && près(fin, m.fin)
            && près(longueurM, m.longueurM);
    }
};
void PrintTo(const Morceau& m, std::ostream* os)
{
    *os << "{mur " << m.mur << ", côté " << m.côté << ", " << m.début << " à " << m.fin << ", " << m.longueurM
        << " m}";
}

struct Dessus {
    int côté, mur, sous;
    double longueur;
    bool operator==(const Dessus&) const = default;
};
void PrintTo(const Dessus& d, std::ostream* os)
{
    *os << "{côté " << d.côté << ", mur " << d.mur << " sur " << d.sous << ", " << d.longueur << '}';
}

} // namespace

// Deux murs le long du même côté (le côté du haut, (0, 0)–(1000, 0), d'une pièce de 10 m ×
// 4 m) : là où ils se recouvrent, seul le premier tracé compte ; le second n'est donné que
// hors de lui, en un ou deux morceaux, et ce qu'il y perd est relevé. Le tronçon sur le mur
// et la longueur commune suivent, dans le sens où chaque mur est tracé.
TEST(LongueursUneFois, MurTracéSurUnAutre)
{
    struct Cas {
        const char* nom;
        QLineF premier, second;
        QList<Morceau> morceaux; // ceux du côté du haut, dans l'ordre
        QList<Dessus> dessus;
    };
    const QList<Cas> cas = {
        {"bout à bout : chacun le sien", {0, 0, 600, 0}, {600, 0, 1000, 0},
         {{1, 0, 0, 600, 6}, {2, 0, 0, 400, 4}}, {}},
        {"deux fois la même façade : le second ne compte pas", {0, 0, 1000, 0}, {1000, 0, 0, 0},
         {{1, 0, 0, 1000, 10}}, {{0, 2, 1, 1000}}},
        {"le second déborde : il ne compte que hors du premier", {0, 0, 600, 0}, {300, 0, 1000, 0},
         {{1, 0, 0, 600, 6}, {2, 0, 300, 700, 4}}, {{0, 2, 1, 300}}},
        {"le second, tracé à rebours, déborde de l'autre bout", {400, 0, 1000, 0}, {700, 0, 0, 0},
         {{1, 0, 0, 600, 6}, {2, 0, 300, 700, 4}}, {{0, 2, 1, 300}}},
        {"un court d'abord, un long ensuite : le long en deux morceaux", {400, 0, 600, 0}, {0, 0, 1000, 0},
         {{1, 0, 0, 200, 2}, {2, 0, 0, 400, 4}, {2, 0, 600, 1000, 4}}, {{0, 2, 1, 200}}},
        {"recouverts de moins d'un centimètre : chacun le sien", {0, 0, 600.5, 0}, {600, 0, 1000, 0},
         {{1, 0, 0, 600.5, 6.005}, {2, 0, 0, 400, 4}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ModèlePlan plan = Plan({{Ext, {c.premier.p1(), c.premier.p2()}},
                                      {Ext, {c.second.p1(), c.second.p2()}},
                                      {Pièce, Rectangle(0, 0, 1000, 400)}});
        const IndexParois parois(plan);
        QList<Morceau> morceaux;
        QList<MurSurUnMur> relevés;
        TronçonsPièce(
            parois, 3, Contour(plan, 3),
            [&](const ParoiLeLong& p, const TronçonMur& t) {
                EXPECT_DOUBLE_EQ(t.début, p.début);
                EXPECT_DOUBLE_EQ(t.fin, p.fin);
                morceaux.append({p.indice, t.côté, p.début, p.fin, p.longueurM});
            },
            &relevés);
        EXPECT_EQ(morceaux, c.morceaux);
        QList<Dessus> dessus;
        for (const MurSurUnMur& d : relevés)
            dessus.append({d.côté, d.mur, d.sous, d.longueur});
        EXPECT_EQ(dessus, c.dessus);
        // Le tronçon de chaque mur est celui que le relevé de tous les murs donne.
        const TronçonsMurs tous(plan, parois);
        double surLeCôté = 0;
        for (int mur : {1, 2})
            for (const TronçonMur& t : tous.duMur(mur))
                surLeCôté += t.fin - t.début;
        EXPECT_NEAR(surLeCôté, 1000, 1) << "le côté du haut compte une fois, à moins d'un centimètre près";
    }
}

// Deux pièces tracées l'une sur l'autre le long d'un mur (la cloison (0, 0)–(0, 800), chaque
// pièce à sa droite) : celle qui est tracée dans l'autre compte le mur là où elle le longe,
// quel que soit l'ordre du tracé, l'autre hors d'elle seulement ; sinon la première tracée
// compte le mur, la seconde hors d'elle ; deux pièces de part et d'autre du mur comptent
// chacune le sien.
TEST(LongueursUneFois, PiècesTracéesLUneSurLAutre)
{
    using Tronçons = QList<std::pair<double, double>>;
    struct Cas {
        const char* nom;
        QList<QPointF> première, seconde;
        Tronçons surLeMur[2]; // les tronçons de la première (objet 2), de la seconde (objet 3)
        // Ce que l'une y perd : pièce, celle qui le compte, de, à, celle-ci dans l'autre.
        QList<PièceSurPièce> recouverts;
    };
    const QList<Cas> cas = {
        {"côte à côte le long du mur : chacune le sien", Rectangle(0, 0, 500, 400), Rectangle(0, 400, 500, 800),
         {{{0, 400}}, {{400, 800}}}, {}},
        {"la seconde déborde de 0.50 m sur la première : la première compte", Rectangle(0, 0, 500, 400),
         Rectangle(0, 350, 500, 800), {{{0, 400}}, {{400, 800}}}, {{1, 3, 0, 2, 350, 400, false}}},
        {"la seconde dans la première : la seconde compte sa part, la première en deux morceaux",
         Rectangle(0, 0, 500, 800), Rectangle(0, 200, 300, 600), {{{0, 200}, {600, 800}}, {{200, 600}}},
         {{1, 2, 0, 3, 200, 600, true}}},
        {"la première dans la seconde : la première compte sa part, la seconde en deux morceaux",
         Rectangle(0, 200, 300, 600), Rectangle(0, 0, 500, 800), {{{200, 600}}, {{0, 200}, {600, 800}}},
         {{1, 3, 0, 2, 200, 600, true}}},
        {"de part et d'autre du mur : chacune le sien", Rectangle(0, 0, 500, 800), Rectangle(-500, 0, 0, 800),
         {{{0, 800}}, {{0, 800}}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ModèlePlan plan = Plan({{Int, {{0, 0}, {0, 800}}}, {Pièce, c.première}, {Pièce, c.seconde}});
        const IndexParois parois(plan);
        const TronçonsMurs tous(plan, parois);
        Tronçons surLeMur[2];
        for (const TronçonMur& t : tous.duMur(1))
            surLeMur[t.pièce - 2].append({std::min(t.début, t.fin), std::max(t.début, t.fin)});
        for (int k = 0; k < 2; ++k) {
            std::sort(surLeMur[k].begin(), surLeMur[k].end());
            EXPECT_EQ(surLeMur[k], c.surLeMur[k]) << "pièce " << k + 2;
        }
        const QList<PièceSurPièce> recouverts = tous.recouvrements(1);
        ASSERT_EQ(recouverts.size(), c.recouverts.size());
        for (int i = 0; i < recouverts.size(); ++i) {
            const PièceSurPièce &r = recouverts[i], &a = c.recouverts[i];
            EXPECT_EQ(r.mur, a.mur);
            EXPECT_EQ(r.pièce, a.pièce);
            EXPECT_EQ(r.sous, a.sous);
            EXPECT_EQ(std::pair(r.début, r.fin), std::pair(a.début, a.fin));
            EXPECT_EQ(r.dedans, a.dedans);
        }
    }
}

// Les parties de côtés sans mur le long d'une autre pièce : la limite ouverte entre deux
// pièces (aucun mur en face), ou la cloison qui les séparait déplacée de 0.30 m dans l'une
// (un mur en face, dans cette pièce pour elle).
TEST(LongueursUneFois, CôtésOuvertsEtMursEnFace)
{
    struct Cas {
        const char* nom;
        double cloison; // où passe la cloison (0, y)–(500, y) ; rien quand elle n'est pas tracée
        bool enFace;
    };
    const QList<Cas> cas = {
        {"la limite ouverte entre le séjour et la cuisine", -1, false},
        {"la cloison déplacée de 0.30 m dans la cuisine", 430, true},
        {"la cloison à sa place : rien d'ouvert", 400, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<Objet> objets = {{Ext, {{0, 0}, {500, 0}}},     {Ext, {{500, 0}, {500, 800}}},
                               {Ext, {{500, 800}, {0, 800}}}, {Ext, {{0, 800}, {0, 0}}},
                               {Pièce, Rectangle(0, 0, 500, 400)}, {Pièce, Rectangle(0, 400, 500, 800)}};
        if (c.cloison >= 0)
            objets << Objet{Int, {{0, c.cloison}, {500, c.cloison}}};
        const ModèlePlan plan = Plan(objets);
        const IndexParois parois(plan);
        const TronçonsMurs pièces(plan, parois);
        const ComptesCôtés comptes(parois, pièces);
        for (const auto& [pièce, autre] : {std::pair{5, 6}, std::pair{6, 5}}) {
            SCOPED_TRACE(pièce);
            const CompteCôtés& compte = comptes.de(pièce);
            EXPECT_TRUE(compte.horsMur.isEmpty());
            if (c.cloison == 400) {
                EXPECT_TRUE(compte.ouverts.isEmpty());
                continue;
            }
            ASSERT_EQ(compte.ouverts.size(), 1);
            const CôtéHorsMur& o = compte.ouverts.first();
            EXPECT_DOUBLE_EQ(o.longueur, 500);
            EXPECT_EQ(o.pièces, QList<int>{autre});
            EXPECT_EQ(o.murEnFace(), c.enFace);
            if (c.enFace) {
                ASSERT_EQ(o.murs.size(), 1);
                EXPECT_EQ(o.murs.first().indice, 7);
                EXPECT_NEAR(o.murs.first().de, 30, 1e-9);
                // Dans la cuisine (la pièce 6), la cloison passe dans la pièce.
                EXPECT_EQ(o.murs.first().dansLaPièce, pièce == 6);
            }
        }
    }
}

} // namespace essai_longueurs_une_fois

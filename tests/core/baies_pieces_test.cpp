// Les baies d'un mur qui longe plusieurs pièces : chaque baie compte dans la pièce devant
// laquelle sa marque se trouve (n marques à k / (n + 1) du mur depuis son premier bout),
// chaque face du mur pour elle ; les tronçons des pièces le long des murs, leurs places sur
// le mur et leur face.

#include "plan_essai.h"

#include "core/compte_cotes.h"
#include "core/liste_coordonnees.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace essai_baies_pieces {

namespace {

// Un tronçon sur la face `face` du mur, de `début` à `fin` (unités du plan).
TronçonMur Tronçon(int pièce, double début, double fin, int face = 1)
{
    TronçonMur t;
    t.pièce = pièce;
    t.face = face;
    t.début = début;
    t.fin = fin;
    return t;
}

using PlanEssai::Objet;
using PlanEssai::Plan;
using PlanEssai::Rectangle;

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Int = QStringLiteral("Cloison");
const QString Pièce = QStringLiteral("Surface");

void PrintTo(const TronçonMur& t, std::ostream* os)
{
    *os << "{pièce " << t.pièce << ", côté " << t.côté << ", face " << t.face << ", " << t.début << " à " << t.fin
        << '}';
}

// Un tronçon tel que le parcours d'une pièce le donne, avec son mur.
struct Vu {
    int mur;
    TronçonMur tronçon;
    bool operator==(const Vu&) const = default;
};

void PrintTo(const Vu& v, std::ostream* os)
{
    *os << "mur " << v.mur << ' ';
    PrintTo(v.tronçon, os);
}

} // namespace

// La répartition des marques d'une partie entre les tronçons d'un mur, cas par cas ; dans
// chaque cas, chaque face garde toutes les baies de la partie.
TEST(BaiesDesPièces, MarquesRéparties)
{
    struct Cas {
        const char* nom;
        double longueur; // du mur, unités du plan
        QList<TronçonMur> tronçons;
        QList<double> nombres;              // par type, dans l'ordre de la grille des baies
        QList<QList<double>> attendus;      // par tronçon, par type
        QList<double> horsDesPièces = {};   // par type, quand l'essai le dit
    };
    const QList<Cas> cas = {
        // Un mur de 12 m tracé depuis le séjour, les pièces se touchant à 7 m : une
        // porte-fenêtre puis deux fenêtres, marques à 3, 6 et 9 m.
        {"12 m, séjour et chambre à 7 m, porte-fenêtre et deux fenêtres", 1200,
         {Tronçon(1, 0, 700), Tronçon(2, 700, 1200)}, {1, 2}, {{1, 1}, {0, 1}}},
        {"12 m, trois fenêtres : deux au séjour, une à la chambre", 1200, {Tronçon(1, 0, 700), Tronçon(2, 700, 1200)},
         {3}, {{2}, {1}}},
        // Le même mur tracé depuis la chambre : ses marques à 3, 6 et 9 m de ce bout-là.
        {"12 m tracé depuis la chambre", 1200, {Tronçon(1, 500, 1200), Tronçon(2, 0, 500)}, {3}, {{2}, {1}}},
        // Une marque juste où les pièces se touchent (6 m) compte dans celle d'avant, du côté
        // du premier bout du mur.
        {"marque sur la limite : la pièce d'avant", 1200, {Tronçon(1, 0, 600), Tronçon(2, 600, 1200)}, {3},
         {{2}, {1}}},
        {"marque sur la limite, mur tracé dans l'autre sens", 1200, {Tronçon(1, 600, 1200), Tronçon(2, 0, 600)}, {3},
         {{1}, {2}}},
        {"limite à un dixième de millimètre près", 1200, {Tronçon(1, 0, 600.004), Tronçon(2, 600.004, 1200)}, {3},
         {{2}, {1}}},
        // Une cloison entre deux pièces : le même tronçon borde l'une et l'autre, chacune
        // d'un côté ; la porte compte dans les deux.
        {"cloison entre deux pièces : la porte des deux côtés", 500, {Tronçon(1, 0, 500, 1), Tronçon(2, 0, 500, -1)},
         {1}, {{1}, {1}}},
        // Un couloir le long de deux pièces : chaque chambre sa porte, le couloir les deux.
        {"couloir face à deux chambres", 1200,
         {Tronçon(1, 0, 600, 1), Tronçon(2, 600, 1200, 1), Tronçon(3, 0, 1200, -1)}, {2}, {{1}, {1}, {2}}},
        // Un mur plus long que la maison : la marque devant laquelle aucune pièce n'est posée
        // (à 12 m) ne compte dans aucune, jamais dans la plus proche.
        {"mur plus long que la maison", 1600, {Tronçon(1, 0, 1000)}, {3}, {{2}}, {1}},
        {"marque avant la première pièce", 1200, {Tronçon(1, 400, 800), Tronçon(2, 800, 1200)}, {3}, {{1}, {1}}, {1}},
        {"marque au début de la première pièce", 1200, {Tronçon(1, 300, 1200)}, {3}, {{3}}, {0}},
        // Un vide entre deux pièces (5 à 7 m, une pièce tracée à côté de son mur), marques
        // tous les 2 m : celle qui est devant le vide ne compte ni dans l'une ni dans
        // l'autre.
        {"vide entre deux pièces, marque au milieu", 1200, {Tronçon(1, 0, 500), Tronçon(2, 700, 1200)}, {5},
         {{2}, {2}}, {1}},
        {"vide entre deux pièces, marque dans sa seconde moitié", 1200, {Tronçon(1, 0, 400), Tronçon(2, 700, 1200)},
         {3}, {{1}, {1}}, {1}},
        // Deux pièces l'une sur l'autre, du même côté : la marque compte dans chacune.
        {"pièces qui se recouvrent", 1200, {Tronçon(1, 0, 700), Tronçon(2, 500, 1200)}, {3}, {{2}, {2}}},
        {"tronçon de longueur nulle", 1200, {Tronçon(1, 0, 1200), Tronçon(2, 600, 600)}, {3}, {{3}, {0}}},
        // Un nombre qui n'est pas entier prend ses marques arrondies, une au moins, et se
        // partage entre elles.
        {"1.5 fenêtre : deux marques", 1200, {Tronçon(1, 0, 600), Tronçon(2, 600, 1200)}, {1.5}, {{0.75}, {0.75}}},
        {"0.3 fenêtre : une marque", 1200, {Tronçon(1, 0, 500), Tronçon(2, 500, 1200)}, {0.3}, {{0}, {0.3}}},
        {"aucune baie", 1200, {Tronçon(1, 0, 600), Tronçon(2, 600, 1200)}, {}, {{}, {}}},
        {"mur de longueur nulle", 0, {Tronçon(1, 0, 0)}, {2}, {{0}}},
        {"aucun tronçon", 1200, {}, {2}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<double> hors;
        const QList<QList<double>> parts = RépartitBaies(c.tronçons, c.longueur, c.nombres, &hors);
        if (!c.horsDesPièces.isEmpty()) {
            EXPECT_EQ(hors, c.horsDesPièces);
        }
        ASSERT_EQ(parts.size(), c.attendus.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            ASSERT_EQ(parts[i].size(), c.attendus[i].size()) << i;
            for (qsizetype t = 0; t < parts[i].size(); ++t)
                EXPECT_DOUBLE_EQ(parts[i][t], c.attendus[i][t]) << "tronçon " << i << ", type " << t;
        }
    }
}

// Sur chaque face où une pièce longe le mur, aucune baie n'est perdue sans être dite ni
// comptée deux fois : quelles que soient les places des pièces, la somme des parts des
// tronçons qui ne se recouvrent pas et de ce qui n'est devant aucune pièce est le nombre de
// la partie.
TEST(BaiesDesPièces, AucuneBaiePerdue)
{
    const double longueur = 1250;
    for (int n = 1; n <= 9; ++n)
        for (double limite = 50; limite < longueur; limite += 25) {
            SCOPED_TRACE(QStringLiteral("%1 baies, limite à %2").arg(n).arg(limite).toStdString());
            const QList<TronçonMur> tronçons = {Tronçon(1, 100, limite), Tronçon(2, limite, 1100),
                                                Tronçon(3, 0, longueur, -1)};
            QList<double> hors;
            const QList<QList<double>> parts = RépartitBaies(tronçons, longueur, {double(n), 2}, &hors);
            EXPECT_EQ(parts[0][0] + parts[1][0] + hors[0], n);
            EXPECT_EQ(parts[0][1] + parts[1][1] + hors[1], 2);
            EXPECT_EQ(parts[2], (QList<double>{double(n), 2}));
        }
}

// Les tronçons d'une pièce le long des murs : leur place sur chaque mur, mesurée depuis son
// premier bout, et la face ; deux pièces de part et d'autre d'une cloison ont des faces
// opposées, quel que soit le sens de leurs contours.
TEST(BaiesDesPièces, TronçonsEtFaces)
{
    // Mur 1 de 12 m tracé de gauche à droite ; mur 2 de 12 m tracé de droite à gauche ;
    // cloison 3 à 7 m entre le séjour (contour dans un sens) et la chambre (dans l'autre) ;
    // le séjour a un sommet de plus, à 3 m, sur le mur 1.
    const ModèlePlan plan = Plan({
        {Ext, {{0, 0}, {1200, 0}}},
        {Ext, {{1200, 500}, {0, 500}}},
        {Int, {{700, 0}, {700, 500}}},
        {Pièce, {{0, 0}, {300, 0}, {700, 0}, {700, 500}, {0, 500}}},
        {Pièce, {{700, 0}, {700, 500}, {1200, 500}, {1200, 0}}},
    });
    const IndexParois parois(plan);
    const auto tronçons = [&](int pièce) {
        QList<Vu> r;
        TronçonsPièce(parois, pièce, SommetsPièce(plan.ObjetX1[pièce].texte(), plan.ObjetY1[pièce].texte()),
                      [&](const ParoiLeLong& p, const TronçonMur& t) { r.append({p.indice, t}); });
        return r;
    };
    const auto T = [](int pièce, int côté, int face, double début, double fin) {
        TronçonMur t = Tronçon(pièce, début, fin, face);
        t.côté = côté;
        return t;
    };
    const QList<Vu> séjour = tronçons(4), chambre = tronçons(5);
    // Le séjour : deux côtés sur le mur 1 (0 à 3 m, 3 à 7 m), la cloison, le mur 2 (de son
    // premier bout, à droite : 5 à 12 m). Côté gauche sans mur. Il est à gauche du mur 1
    // (tracé vers la droite) comme du mur 2 (tracé vers la gauche).
    EXPECT_EQ(séjour, (QList<Vu>{{1, T(4, 0, 1, 0, 300)},
                                 {1, T(4, 1, 1, 300, 700)},
                                 {3, T(4, 2, 1, 0, 500)},
                                 {2, T(4, 3, 1, 500, 1200)}}));
    // La chambre : la cloison, de l'autre face que le séjour ; les 5 premiers mètres du mur
    // 2 et les 5 derniers du mur 1, du même côté que le séjour. Côté droit sans mur.
    EXPECT_EQ(chambre, (QList<Vu>{{3, T(5, 0, -1, 0, 500)}, {2, T(5, 1, 1, 0, 500)}, {1, T(5, 3, 1, 700, 1200)}}));

    // Le relevé de tous les murs : les mêmes tronçons, pièce par pièce.
    const TronçonsMurs tous(plan, parois);
    ASSERT_EQ(séjour.size(), 4);
    ASSERT_EQ(chambre.size(), 3);
    EXPECT_EQ(tous.duMur(1), (QList<TronçonMur>{séjour[0].tronçon, séjour[1].tronçon, chambre[2].tronçon}));
    EXPECT_EQ(tous.duMur(3), (QList<TronçonMur>{séjour[2].tronçon, chambre[0].tronçon}));
    EXPECT_TRUE(tous.duMur(4).isEmpty());
    EXPECT_TRUE(tous.duMur(99).isEmpty());

    // Les trois fenêtres du mur 1 (marques à 3, 6 et 9 m) : celle à 3 m est sur le sommet
    // du séjour, au bout de son premier tronçon.
    const QList<QList<double>> parts = RépartitBaies(tous.duMur(1), 1200, {3});
    EXPECT_EQ(parts, (QList<QList<double>>{{1}, {1}, {1}}));
}

// Une pièce en construction (l'emplacement en cours) n'a pas de tronçon : seuls les objets
// terminés comptent.
TEST(BaiesDesPièces, PièceEnConstructionSansTronçon)
{
    ModèlePlan plan = Plan({
        {Ext, {{0, 0}, {1200, 0}}},
        {Pièce, Rectangle(0, 0, 700, 500)},
    });
    // La chambre attend dans l'emplacement du patron.
    const ModèlePlan chambre = Plan({{Pièce, Rectangle(700, 0, 1200, 500)}});
    ASSERT_EQ(plan.IndiceObjetEnCours(), 3);
    plan.pose(3, chambre.objet(1));
    const IndexParois parois(plan);
    const QList<TronçonMur> tronçons = TronçonsMurs(plan, parois).duMur(1);
    ASSERT_EQ(tronçons.size(), 1);
    EXPECT_EQ(tronçons[0].pièce, 2);
}

} // namespace essai_baies_pieces

namespace essai_compte_cotes {

using PlanEssai::Plan;

namespace {

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Pièce = QStringLiteral("Surface");

// La façade du haut en deux murs en ligne, (0, 0)–(600, 0) et (600, 0)–(1000, 0) ; les murs
// de droite, du bas et de gauche d'une maison de 10 m × 4.80 m ; `haut` remplace la façade
// quand il est donné.
QList<PlanEssai::Objet> Murs(double yDuMurDe4m = 0)
{
    return {{Ext, {{0, 0}, {600, 0}}},
            {Ext, {{600, yDuMurDe4m}, {1000, yDuMurDe4m}}},
            {Ext, {{1000, 0}, {1000, 480}}},
            {Ext, {{1000, 480}, {0, 480}}},
            {Ext, {{0, 480}, {0, 0}}}};
}

using PlanEssai::Rectangle;

} // namespace

// Chaque partie de chaque côté : sur un mur, le long d'une autre pièce, ou relevée avec sa
// longueur et les murs près d'elle ; un mur dans la pièce relevé aussi.
TEST(CompteDesCôtés, ChaquePartieDeChaqueCôté)
{
    struct HorsMur {
        int côté;
        double longueur;
        QList<std::tuple<int, double, bool>> murs; // indice, distance, prolongement
    };
    struct Cas {
        const char* nom;
        QList<PlanEssai::Objet> objets; // la pièce étudiée est le dernier objet
        QList<HorsMur> horsMur;
        QList<std::pair<int, double>> traversants = {};
        // Les murs près d'une partie hors mur qui, en face d'elle, passent dans la pièce.
        QList<int> dansLaPièce = {};
        // Ceux en face desquels un coin du côté est au bout d'un autre mur, hors de leur
        // droite : l'aimant l'y reposerait.
        QList<int> coinAccroché = {};
        // Dans le prolongement, le long du côté : les murs qui commencent là où une partie
        // finit, et ceux qui sont entre deux parties ; les autres s'arrêtent là où elle
        // commence.
        QList<int> après = {};
        QList<int> entreDeux = {};
    };
    const auto avec = [](QList<PlanEssai::Objet> murs, const QList<PlanEssai::Objet>& pièces) {
        murs += pièces;
        return murs;
    };
    const QList<Cas> cas = {
        {"la pièce sur la façade en deux murs", avec(Murs(), {{Pièce, Rectangle(0, 0, 1000, 480)}}), {}},
        // Les coins du côté restent aux bouts des murs voisins du mur déplacé.
        {"le mur de 4 m déplacé de 30 cm vers l'extérieur", avec(Murs(-30), {{Pièce, Rectangle(0, 0, 1000, 480)}}),
         {{0, 400, {{2, 30, false}}}},
         {},
         {},
         {2}},
        // Un côté tracé en dedans de la façade, rien au-delà de lui : la façade ne compte
        // pas pour la pièce, le côté le dit, à 55 cm comme à 1 m.
        {"un côté 55 cm en dedans de la façade", avec(Murs(), {{Pièce, Rectangle(0, 55, 1000, 480)}}),
         {{0, 1000, {{1, 55, false}, {2, 55, false}}}}},
        {"un côté 1 m en dedans de la façade", avec(Murs(), {{Pièce, Rectangle(0, 100, 1000, 480)}}),
         {{0, 1000, {{1, 100, false}, {2, 100, false}}}}},
        {"le côté à 20 cm sous deux murs en ligne", avec(Murs(), {{Pièce, Rectangle(0, 20, 1000, 480)}}),
         {{0, 1000, {{1, 20, false}, {2, 20, false}}}}},
        // La pièce tracée 1 m au-delà de la façade : son côté du haut sur aucun mur, la
        // façade à 1 m de lui, qui traverse la pièce ; ses côtés de gauche et de droite sur
        // 1 m sans mur, les murs qui longent le reste de ces côtés dans leur prolongement :
        // le côté de droite, tracé vers le bas, commence sans mur et le mur 3 commence là
        // où sa partie sans mur finit ; celui de gauche, tracé vers le haut, finit sans mur
        // après le mur 5.
        {"un côté 1 m au-delà de la façade", avec(Murs(), {{Pièce, Rectangle(0, -100, 1000, 480)}}),
         {{0, 1000, {{1, 100, false}, {2, 100, false}}}, {1, 100, {{3, 0, true}}}, {3, 100, {{5, 0, true}}}},
         {},
         {1, 2},
         {},
         {3}},
        // À 1.50 m au-delà : la façade n'est plus près du côté, elle passe dans la pièce.
        {"un côté 1.50 m au-delà de la façade", avec(Murs(), {{Pièce, Rectangle(0, -150, 1000, 480)}}),
         {{0, 1000, {}}, {1, 150, {{3, 0, true}}}, {3, 150, {{5, 0, true}}}},
         {{1, 600}, {2, 400}},
         {},
         {},
         {3}},
        // Le mur de 4 m ôté : le mur de 6 m, qui longe le reste du côté, s'arrête au bout de
        // la partie sans mur.
        {"le mur de 4 m effacé",
         avec(QList<PlanEssai::Objet>{Murs()[0], Murs()[2], Murs()[3], Murs()[4]},
              {{Pièce, Rectangle(0, 0, 1000, 480)}}),
         {{0, 400, {{1, 0, true}}}}},
        // Le mur de 4 m coupé à 6 m : la pièce voisine, à droite, n'a plus de mur au-dessus
        // d'elle, le mur coupé dans son prolongement.
        {"le mur du haut coupé, la pièce au-delà de son bout",
         {{Ext, {{0, 0}, {600, 0}}}, {Ext, {{1000, 0}, {1000, 480}}}, {Ext, {{600, 0}, {600, 480}}},
          {Pièce, Rectangle(600, 0, 1000, 480)}},
         {{0, 400, {{1, 0, true}}}, {2, 400, {}}}},
        // Le même mur coupé, la pièce en deçà de son début : le côté du haut, tracé vers la
        // droite, est sans mur jusqu'au mur de 4 m, qui commence au bout de la partie.
        {"le mur du haut coupé, la pièce avant son début",
         {{Ext, {{600, 0}, {1000, 0}}}, {Ext, {{0, 480}, {0, 0}}}, {Ext, {{600, 0}, {600, 480}}},
          {Pièce, Rectangle(0, 0, 600, 480)}},
         {{0, 600, {{1, 0, true}}}, {2, 600, {}}},
         {},
         {},
         {},
         {1}},
        // Seul le milieu de la façade tracé : le côté est sans mur à ses deux bouts, le mur
        // entre ses deux parties.
        {"la façade tracée au milieu du côté seulement",
         avec({{Ext, {{300, 0}, {700, 0}}}, Murs()[2], Murs()[3], Murs()[4]}, {{Pièce, Rectangle(0, 0, 1000, 480)}}),
         {{0, 600, {{1, 0, true}}}},
         {},
         {},
         {},
         {},
         {1}},
        // Une pièce accrochée au bout d'une cloison qui s'arrête 20 cm avant la façade : son
        // côté du haut passe à 20 cm du mur de 4 m, un coin au bout de la cloison.
        {"un coin au bout d'une cloison qui s'arrête avant la façade",
         avec(Murs(), {{QStringLiteral("Cloison"), {{600, 20}, {600, 480}}}, {Pièce, Rectangle(600, 20, 1000, 480)}}),
         {{0, 400, {{2, 20, false}}}},
         {},
         {},
         {2}},
        // Deux pièces sans mur entre elles : la limite ouverte ne se relève pas.
        {"la limite ouverte entre deux pièces",
         avec(Murs(), {{Pièce, Rectangle(500, 0, 1000, 480)}, {Pièce, Rectangle(0, 0, 500, 480)}}), {}},
        // Un côté qu'aucun mur ni aucune pièce ne longe, aucun mur près de lui.
        {"un côté ouvert, rien à côté", avec(Murs(), {{Pièce, Rectangle(0, 0, 500, 480)}}), {{1, 480, {}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ModèlePlan plan = Plan(c.objets);
        const IndexParois parois(plan);
        const TronçonsMurs pièces(plan, parois);
        const int pièce = int(c.objets.size());
        const CompteCôtés compte = CompteLesCôtés(
            parois, pièces, pièce, SommetsPièce(plan.ObjetX1.at(pièce).texte(), plan.ObjetY1.at(pièce).texte()));
        EXPECT_TRUE(compte.surUnMur);
        ASSERT_EQ(compte.horsMur.size(), c.horsMur.size());
        for (qsizetype i = 0; i < c.horsMur.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(compte.horsMur[i].côté, c.horsMur[i].côté);
            EXPECT_NEAR(compte.horsMur[i].longueur, c.horsMur[i].longueur, 0.01);
            ASSERT_EQ(compte.horsMur[i].murs.size(), c.horsMur[i].murs.size());
            for (qsizetype j = 0; j < c.horsMur[i].murs.size(); ++j) {
                const auto [indice, distance, prolongement] = c.horsMur[i].murs[j];
                EXPECT_EQ(compte.horsMur[i].murs[j].indice, indice);
                EXPECT_NEAR(compte.horsMur[i].murs[j].de, distance, 0.01);
                EXPECT_NEAR(compte.horsMur[i].murs[j].à, distance, 0.01);
                EXPECT_EQ(compte.horsMur[i].murs[j].prolongement, prolongement);
                EXPECT_EQ(compte.horsMur[i].murs[j].dansLaPièce, c.dansLaPièce.contains(indice)) << indice;
                EXPECT_EQ(compte.horsMur[i].murs[j].coinAccrochéAilleurs, c.coinAccroché.contains(indice)) << indice;
                const bool entre = c.entreDeux.contains(indice);
                EXPECT_EQ(compte.horsMur[i].murs[j].après, prolongement && (entre || c.après.contains(indice))) << indice;
                EXPECT_EQ(compte.horsMur[i].murs[j].avant, prolongement && (entre || !c.après.contains(indice)))
                    << indice;
            }
        }
        ASSERT_EQ(compte.traversants.size(), c.traversants.size());
        for (qsizetype i = 0; i < c.traversants.size(); ++i) {
            EXPECT_EQ(compte.traversants[i].indice, c.traversants[i].first);
            EXPECT_NEAR(compte.traversants[i].longueur, c.traversants[i].second, 0.01);
        }
    }
}

// Un côté tracé de biais, à 15° de la façade depuis son coin : il n'est sur aucun mur sur
// toute sa longueur, et le mur de la façade qui passe près de lui est nommé, de sa distance
// la plus courte à la plus longue sur la partie qu'il longe.
TEST(CompteDesCôtés, CôtéDeBiaisÀQuinzeDegrés)
{
    const double pente = std::tan(15 * M_PI / 180);
    const QList<QPointF> sommets = {{0, 0}, {1000, 1000 * pente}, {1000, 480}, {0, 480}};
    QList<PlanEssai::Objet> objets = Murs();
    objets.append({Pièce, sommets});
    const ModèlePlan plan = Plan(objets);
    const IndexParois parois(plan);
    const TronçonsMurs pièces(plan, parois);
    const CompteCôtés compte = CompteLesCôtés(parois, pièces, 6, SommetsPièce(plan.ObjetX1.at(6).texte(), plan.ObjetY1.at(6).texte()));
    ASSERT_EQ(compte.horsMur.size(), 1);
    const CôtéHorsMur& côté = compte.horsMur[0];
    EXPECT_EQ(côté.côté, 0);
    EXPECT_NEAR(côté.longueur, 1000 / std::cos(15 * M_PI / 180), 1);
    // Le mur de 6 m s'écarte du côté de 0 au coin à 600 × cos 15° × sin 15° = 150 unités à
    // son bout ; le mur de 4 m, de 150 à 250, est au-delà du voisinage de 1.20 m.
    ASSERT_EQ(côté.murs.size(), 1);
    EXPECT_EQ(côté.murs[0].indice, 1);
    EXPECT_NEAR(côté.murs[0].de, 0, 0.01);
    EXPECT_NEAR(côté.murs[0].à, 150, 0.01);
    EXPECT_FALSE(côté.murs[0].prolongement);
    EXPECT_TRUE(compte.traversants.isEmpty());
}

// Un contour dont deux côtés se croisent (les coins cliqués dans le désordre) ou dont les
// coins sont en ligne n'est pas une pièce.
TEST(CompteDesCôtés, ContourCroiséOuPlat)
{
    EXPECT_EQ(DéfautDuContour(Rectangle(0, 0, 1000, 480)), std::nullopt);
    EXPECT_EQ(DéfautDuContour({{0, 0}, {600, 0}, {1000, 0}, {1000, 480}, {0, 480}}), std::nullopt);
    EXPECT_EQ(DéfautDuContour({{0, 0}, {1000, 480}, {1000, 0}, {0, 480}}), DéfautContour::Croisé);
    EXPECT_EQ(DéfautDuContour({{0, 0}, {500, 0}, {1000, 0}}), DéfautContour::Plat);
    EXPECT_EQ(DéfautDuContour({{0, 0}, {1000, 0.2}, {500, 0}}), DéfautContour::Plat);
}

} // namespace essai_compte_cotes

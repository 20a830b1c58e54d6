// Les murs le long des côtés d'une pièce, en unités du plan (au zoom 5, 1 unité du plan vaut
// 5 unités du canevas) : trait sous un point, murs qui longent un côté et longueur
// partagée, hauteur moyenne, nom et température, aire.

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/parois_pieces.h"
#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/plan_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

namespace essai_parois_pieces {

namespace {

struct Trait {
    QString type;
    QPointF a, b;
    QString primitive = QStringLiteral("Line");
};

ModèlePlan Plan(const QList<Trait>& traits)
{
    ModèlePlan plan;
    plan.dimensionnePourChargement(int(traits.size()));
    for (int i = 0; i < traits.size(); ++i) {
        const Trait& t = traits[i];
        ObjetPlan o;
        o.Primitive = Valeur(t.primitive);
        o.Type = Valeur(t.type);
        o.X1 = t.a.x(), o.Y1 = t.a.y(), o.X2 = t.b.x(), o.Y2 = t.b.y();
        plan.pose(i + 1, o);
    }
    return plan;
}

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Int = QStringLiteral("Cloison");

using Recherche = std::function<QList<ParoiLeLong>(const ModèlePlan&, QPointF, QPointF)>;

QList<ParoiLeLong> Direct(const ModèlePlan& plan, QPointF a, QPointF b)
{
    QList<ParoiLeLong> r;
    EcritDépersCôté(plan, a, b, [&](const ParoiLeLong& p) { r.append(p); });
    return r;
}

QList<ParoiLeLong> ParIndex(const ModèlePlan& plan, QPointF a, QPointF b)
{
    QList<ParoiLeLong> r;
    IndexParois(plan).paroisLeLong(a, b, [&](const ParoiLeLong& p) { r.append(p); });
    return r;
}

} // namespace

// Les murs qui longent un côté, par la recherche directe et par l'index.
TEST(ParoisLeLong, CôtésEtMurs)
{
    struct Cas {
        const char* nom;
        QList<Trait> traits;
        QPointF a, b;
        QList<std::pair<int, double>> appels; // indice, longueur en m
    };
    const QList<Cas> cas = {
        {"mur posé sur le côté", {{Ext, {0, 0}, {600, 0}}}, {0, 0}, {600, 0}, {{1, 6}}},
        {"côté tracé à l'envers", {{Ext, {0, 0}, {600, 0}}}, {600, 0}, {0, 0}, {{1, 6}}},
        {"mur parallèle décalé de 2", {{Ext, {0, 2}, {600, 2}}}, {0, 0}, {600, 0}, {}},
        {"mur un peu penché sur la droite du côté", {{Ext, {0, -1}, {600, 1}}}, {0, 0}, {600, 0}, {{1, 6}}},
        {"trois morceaux de 2 m", {{Ext, {0, 0}, {200, 0}}, {Ext, {200, 0}, {400, 0}}, {Ext, {400, 0}, {600, 0}}},
         {0, 0}, {600, 0}, {{1, 2}, {2, 2}, {3, 2}}},
        {"mur qui dépasse des deux bouts", {{Ext, {-100, 0}, {900, 0}}}, {0, 0}, {600, 0}, {{1, 6}}},
        {"mur qui touche seulement le bout", {{Ext, {600, 0}, {900, 0}}}, {0, 0}, {600, 0}, {}},
        {"diagonale", {{Ext, {720, -120}, {-120, 720}}}, {600, 0}, {0, 600}, {{1, 8.485281374}}},
        {"cloison et mur sur le côté", {{Int, {0, 0}, {300, 0}}, {Ext, {300, 0}, {600, 0}}}, {0, 0}, {600, 0},
         {{1, 3}, {2, 3}}},
        {"côté vertical", {{Int, {0, 0}, {0, 400}}}, {0, 400}, {0, 0}, {{1, 4}}},
        {"épure et polyligne ignorées",
         {{QStringLiteral("Epure"), {0, 0}, {600, 0}}, {Ext, {0, 0}, {600, 0}, QStringLiteral("PolyLine")}},
         {0, 0},
         {600, 0},
         {}},
        {"côté de longueur nulle", {{Ext, {0, 0}, {600, 0}}}, {300, 0}, {300, 0}, {}},
        // Un coin que l'aimant a pris au bout d'un mur, au zoom 7, passé par le canevas et
        // par le texte de la liste des coordonnées : le même x qu'un mur, au binaire près.
        {"côté vertical gardé à 15 chiffres, mur à 17",
         {{Ext, {462.85714285714289, -100}, {462.85714285714289, 600}}},
         {462.857142857143, 0},
         {462.857142857143, 450},
         {{1, 4.5}}},
        {"côté horizontal gardé à 15 chiffres, mur à 17",
         {{Ext, {0, 0.42857142857144481}, {600, 0.42857142857144481}}},
         {0, 0.428571428571445},
         {600, 0.428571428571445},
         {{1, 6}}},
        {"cloison en deux morceaux, le second décalé d'un milliardième",
         {{Int, {400, 0}, {400, 200}}, {Int, {400 + 1e-9, 200}, {400 + 1e-9, 450}}},
         {400, 450},
         {400, 0},
         {{1, 2}, {2, 2.5}}},
        {"mur bout à bout à moins d'un dixième de millimètre", {{Ext, {600.005, 0}, {900, 0}}}, {0, 0}, {600, 0}, {}},
        {"mur parallèle décalé de deux dixièmes de millimètre", {{Ext, {0, 0.02}, {600, 0.02}}}, {0, 0}, {600, 0}, {}},
    };
    for (const auto& [nomRecherche, recherche] : {std::pair<const char*, Recherche>{"directe", Direct},
                                                  std::pair<const char*, Recherche>{"index", ParIndex}}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(nomRecherche) + " : " + c.nom);
            const QList<ParoiLeLong> r = recherche(Plan(c.traits), c.a, c.b);
            ASSERT_EQ(r.size(), c.appels.size());
            for (int i = 0; i < r.size(); ++i) {
                EXPECT_EQ(r[i].indice, c.appels[i].first);
                EXPECT_NEAR(r[i].longueurM, c.appels[i].second, 1e-6);
                EXPECT_EQ(r[i].type, c.traits[r[i].indice - 1].type);
            }
        }
    }
}

// Un côté qui n'est pas sur un mur et qu'un mur longe de près : parallèle à lui (une dizaine
// de degrés au plus), en face de lui, à 50 cm au plus. Le côté va de (0, 0) à (600, 0).
TEST(ParoisLeLong, CôtéPrèsDUnMur)
{
    struct Cas {
        const char* nom;
        QList<Trait> traits;
        std::optional<std::tuple<int, double, double>> près; // indice, de, à
    };
    const QList<Cas> cas = {
        {"mur posé sur le côté : il est sur un mur", {{Ext, {0, 0}, {600, 0}}}, {}},
        {"à 8 cm, sans l'aimant", {{Ext, {0, 8}, {600, 8}}}, {{1, 8, 8}}},
        {"à 20 cm au-dessus", {{Ext, {-50, -20}, {700, -20}}}, {{1, 20, 20}}},
        {"mur déplacé de 30 cm", {{Ext, {0, 30}, {600, 30}}}, {{1, 30, 30}}},
        {"à 50 cm", {{Int, {0, 50}, {600, 50}}}, {{1, 50, 50}}},
        {"à 60 cm : l'autre côté d'un passage", {{Ext, {0, 60}, {600, 60}}}, {}},
        {"un peu penché, de 5 à 12 cm", {{Ext, {0, 5}, {600, 12}}}, {{1, 5, 12}}},
        {"trop penché (45°)", {{Ext, {0, 10}, {40, 50}}}, {}},
        {"en face d'une partie du côté", {{Ext, {400, 10}, {900, 10}}}, {{1, 10, 10}}},
        {"bout à bout, dans le prolongement", {{Ext, {600, 10}, {900, 10}}}, {}},
        {"perpendiculaire, arrêté sur le côté", {{Int, {300, 0}, {300, 40}}}, {}},
        {"le plus proche des deux", {{Ext, {0, 30}, {600, 30}}, {Int, {0, -12}, {600, -12}}}, {{2, 12, 12}}},
        // Une cloison qui longe une partie du côté, loin de son milieu : le côté est sur elle,
        // pour la longueur qu'elle longe.
        {"le long du côté, son milieu sur aucun mur", {{Int, {0, 0}, {200, 0}}}, {}},
        {"épure ignorée", {{QStringLiteral("Epure"), {0, 8}, {600, 8}}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ModèlePlan plan = Plan(c.traits);
        const IndexParois index(plan);
        const QPointF a(0, 0), b(600, 0);
        const bool sur = CôtéSurUnMur(index, a, b);
        // Les côtés près d'un mur d'un triangle dont c'est le premier côté, son sommet loin
        // de tout.
        const QList<CôtéPrèsDUnMur> côtés = CôtésPrèsDesMurs(index, {a, b, {300, -3000}});
        if (!c.près) {
            EXPECT_TRUE(côtés.isEmpty()) << côtés.first().mur.indice;
            continue;
        }
        ASSERT_FALSE(sur);
        ASSERT_EQ(côtés.size(), 1);
        EXPECT_EQ(côtés.first().côté, 0);
        const auto [indice, de, à] = *c.près;
        EXPECT_EQ(côtés.first().mur.indice, indice);
        EXPECT_NEAR(côtés.first().mur.de, de, 0.01);
        EXPECT_NEAR(côtés.first().mur.à, à, 0.01);
        // Le côté dans l'autre sens, le même mur, la même distance.
        const std::optional<IndexParois::MurPrès> envers = index.murPrès(b, a);
        ASSERT_TRUE(envers);
        EXPECT_EQ(envers->indice, indice);
        EXPECT_NEAR(envers->à, à, 0.01);
    }
}

// Une pièce dont aucun côté n'est sur un mur : près des murs tant qu'un mur passe à 50 cm au
// plus d'un de ses côtés, sinon loin. La pièce de 5 m × 4 m, ses coins cliqués n cm en
// dedans de ceux de ses quatre murs (à 2 cm, aucun mur ne longe déjà ses côtés : leurs
// intervalles communs sont vides).
TEST(ParoisLeLong, PièceÀCôtéDesMurs)
{
    const ModèlePlan plan = Plan({{Ext, {0, 0}, {500, 0}},
                                  {Ext, {500, 0}, {500, 400}},
                                  {Ext, {500, 400}, {0, 400}},
                                  {Int, {0, 400}, {0, 0}}});
    const IndexParois index(plan);
    const struct {
        double dedans;
        PièceEtMurs place;
    } cas[] = {{0, PièceEtMurs::SurDesMurs},  {2, PièceEtMurs::PrèsDesMurs}, {5, PièceEtMurs::PrèsDesMurs},
               {12, PièceEtMurs::PrèsDesMurs}, {14, PièceEtMurs::PrèsDesMurs}, {50, PièceEtMurs::PrèsDesMurs},
               {60, PièceEtMurs::LoinDesMurs}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.dedans);
        const double d = c.dedans;
        QList<CôtéPrèsDUnMur> près;
        EXPECT_EQ(PlacePièce(index, {{d, d}, {500 - d, d}, {500 - d, 400 - d}, {d, 400 - d}}, &près), c.place);
        if (c.place != PièceEtMurs::PrèsDesMurs) {
            EXPECT_TRUE(près.isEmpty());
            continue;
        }
        ASSERT_EQ(près.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(près[i].côté, i);
            EXPECT_EQ(près[i].mur.indice, i + 1);
            EXPECT_NEAR(près[i].mur.de, d, 1e-9);
            EXPECT_NEAR(près[i].mur.à, d, 1e-9);
        }
    }
}

// Trait sous un point (tolérances : boîte élargie de 10, droite à moins de 20).
TEST(ParoisLeLong, TraitSousUnPoint)
{
    struct Cas {
        const char* nom;
        QList<Trait> traits;
        QPointF point;
        QString genre;
        int indice; // 0 : IndiceObjetEnCours
        bool paroisSeules = false;
    };
    const QList<Cas> cas = {
        {"6 au-dessus du milieu d'un mur", {{Ext, {0, 0}, {600, 0}}}, {300, 6}, GenresParoi::Extérieure, 1},
        {"24 au-dessus : rien", {{Ext, {0, 0}, {600, 0}}}, {300, 24}, GenresParoi::Vide, 0},
        {"sur le prolongement, 8 après le bout", {{Int, {0, 0}, {600, 0}}}, {608, 0}, GenresParoi::Intérieure, 1},
        {"mur horizontal, 14 au-dessus : hors de la boîte", {{Ext, {0, 0}, {600, 0}}}, {300, 14}, GenresParoi::Vide, 0},
        {"mur en diagonale, même écart", {{Ext, {0, 0}, {600, 600}}}, {300, 314}, GenresParoi::Extérieure, 1},
        {"l'indice le plus bas l'emporte", {{Int, {0, 0}, {600, 0}}, {Ext, {0, 0}, {600, 0}}}, {300, 0},
         GenresParoi::Intérieure, 1},
        {"une épure avant le mur le cache", {{QStringLiteral("Epure"), {0, 0}, {600, 0}}, {Ext, {0, 0}, {600, 0}}},
         {300, 0}, GenresParoi::Vide, 1},
        {"sauf pour les murs seuls", {{QStringLiteral("Epure"), {0, 0}, {600, 0}}, {Ext, {0, 0}, {600, 0}}},
         {300, 0}, GenresParoi::Extérieure, 2, true},
        {"trait de longueur nulle", {{Ext, {300, 0}, {300, 0}}}, {300, 0}, GenresParoi::Vide, 0},
        {"aucun objet", {}, {0, 0}, GenresParoi::Vide, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ModèlePlan plan = Plan(c.traits);
        const ParoiAuPoint p = ChercheParoiAuPoint(plan, c.point.x(), c.point.y(), c.paroisSeules);
        EXPECT_EQ(p.genre, c.genre);
        EXPECT_EQ(p.indice, c.indice == 0 ? plan.IndiceObjetEnCours() : c.indice);
        if (c.paroisSeules || c.genre != GenresParoi::Vide) {
            const ParoiAuPoint i = IndexParois(plan).chercheAuPoint(c.point.x(), c.point.y());
            EXPECT_EQ(i.genre, p.genre);
            EXPECT_EQ(i.indice, p.indice);
        }
    }
}

// Un mur tracé très loin n'empêche pas l'index de ranger les autres.
TEST(ParoisLeLong, IndexAvecUnMurTrèsLoin)
{
    const ModèlePlan plan = Plan({{Ext, {0, 0}, {600, 0}}, {Int, {1e12, 0}, {1e12 + 600, 0}}});
    const IndexParois index(plan);
    EXPECT_EQ(index.chercheAuPoint(300, 6).indice, 1);
    EXPECT_EQ(index.chercheAuPoint(1e12 + 300, 0).indice, 2);
    EXPECT_EQ(ParIndex(plan, {0, 0}, {600, 0}).size(), 1);
}

TEST(ParoisLeLong, HauteurMoyenneNomAire)
{
    ModèlePlan plan = Plan({{Ext, {0, 0}, {500, 0}}, {Int, {500, 0}, {500, 400}}, {Ext, {0, 400}, {500, 400}}});
    const auto partie = [](const QString& h) {
        PartieParoi p;
        p.typeParoi = QStringLiteral("Mur, (0.36 W/m².K)");
        p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = h;
        p.tau = QStringLiteral("1.00");
        p.cellules = QStringList(CellulesGrilleBaies);
        return *ÉcritParoi({p});
    };
    plan.ObjetParoi[1] = partie(QStringLiteral("2.50"));
    plan.ObjetParoi[2] = QStringLiteral("2£court£"); // pas de champ 4 : ne compte pas
    plan.ObjetParoi[3] = partie(QStringLiteral("2.70"));
    // La règle du calcul des pertes est donnée : ici, le champ 4 au-dessus de 0.
    const HauteurDuMur champ4 = [](const QString& paroi) -> std::optional<double> {
        const std::optional<QString> h = Champ(paroi, 4, SéparateurParties);
        if (!h || !(ValeurNumérique(*h) > 0))
            return std::nullopt;
        return ValeurNumérique(*h);
    };
    const QList<QPointF> pièce = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
    const std::optional<double> h = HauteurMoyennePièce(plan, IndexParois(plan), pièce, champ4);
    ASSERT_TRUE(h);
    EXPECT_NEAR(*h, 2.60, 1e-12);
    // Un mur qui ne compte pas (sa hauteur nulle) n'entre pas dans la moyenne : 2.70, et non
    // (0 + 2.70) / 2 = 1.35.
    plan.ObjetParoi[1] = partie(QStringLiteral("0"));
    EXPECT_EQ(HauteurMoyennePièce(plan, IndexParois(plan), pièce, champ4), std::optional<double>(2.70));
    plan.ObjetParoi[3] = partie(QStringLiteral("0"));
    EXPECT_FALSE(HauteurMoyennePièce(plan, IndexParois(plan), pièce, champ4)) << "aucun mur qui compte";
    plan.ObjetParoi[1] = partie(QStringLiteral("2.50"));
    plan.ObjetParoi[3] = partie(QStringLiteral("2.70"));
    const QList<QPointF> loin = {{2000, 0}, {2500, 0}, {2500, 400}};
    EXPECT_FALSE(HauteurMoyennePièce(plan, IndexParois(plan), loin, champ4));
    // La même pièce, chaque coin à 5 cm en dedans : le milieu de chaque côté passe à 5 cm de
    // son mur, mais aucun mur ne longe un côté. Elle n'est sur aucun mur, près d'eux.
    const QList<QPointF> àCôté = {{5, 5}, {495, 5}, {495, 395}, {5, 395}};
    EXPECT_FALSE(HauteurMoyennePièce(plan, IndexParois(plan), àCôté, champ4));
    EXPECT_EQ(PlacePièce(IndexParois(plan), pièce), PièceEtMurs::SurDesMurs);
    EXPECT_EQ(PlacePièce(IndexParois(plan), àCôté), PièceEtMurs::PrèsDesMurs);
    EXPECT_EQ(PlacePièce(IndexParois(plan), loin), PièceEtMurs::LoinDesMurs);

    // Rectangle de (100, 100) à (600, 400) : 15 m².
    EXPECT_NEAR(AirePièce({{100, 100}, {600, 100}, {600, 400}, {100, 400}}), 15.0, 1e-6);
    EXPECT_EQ(AirePièce({{0, 0}, {600, 0}}), 0);
    EXPECT_EQ(SommetsPièce(QStringLiteral("100$600$"), QStringLiteral("100$200$")),
              (QList<QPointF>{{100, 100}, {600, 200}}));

    QString nom = QStringLiteral("avant"), température = QStringLiteral("avant");
    plan.RedimensionneVariables();
    LectureNomTempératurePièce(plan, 4, nom, température);
    EXPECT_EQ(nom, QStringLiteral("avant")) << "enregistrement vide : rien ne change";
    plan.ObjetPièce[4] = QStringLiteral("4-1-Cuisine-0.20-19.5- - - - -0-0-0.80-1.00-5.00-1-2-    -");
    LectureNomTempératurePièce(plan, 4, nom, température);
    EXPECT_EQ(nom, QStringLiteral("Cuisine"));
    EXPECT_EQ(température, QStringLiteral("19.5"));
    // Le « - » d'un nom est gardé en tiret demi-cadratin et rendu en « - ».
    plan.ObjetPièce[4] = QStringLiteral("4-1-Arrière\u2013cuisine-0.20-18- - - - -0-0-0.80-1.00-5.00-1-2-    -");
    LectureNomTempératurePièce(plan, 4, nom, température);
    EXPECT_EQ(nom, QStringLiteral("Arrière-cuisine"));
    EXPECT_EQ(température, QStringLiteral("18"));
    EXPECT_EQ(NomEnregistré(QStringLiteral("Arrière-cuisine")), QStringLiteral("Arrière\u2013cuisine"));
}

} // namespace essai_parois_pieces

// Distances de pose des tubes le long des côtés d'une pièce : le mur sous le milieu de
// chaque côté donne la distance par défaut ; une distance enregistrée non nulle
// l'emporte.

#include "core/distances_pose.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"

#include <gtest/gtest.h>

namespace essai_distances_pose {

namespace {

struct Trait {
    QString type;
    QPointF a, b;
};

ModèlePlan Plan(const QList<Trait>& traits)
{
    ModèlePlan plan;
    plan.dimensionnePourChargement(int(traits.size()));
    for (int i = 0; i < traits.size(); ++i) {
        ObjetPlan o;
        o.Primitive = Valeur(QStringLiteral("Line"));
        o.Type = Valeur(traits[i].type);
        o.X1 = traits[i].a.x(), o.Y1 = traits[i].a.y(), o.X2 = traits[i].b.x(), o.Y2 = traits[i].b.y();
        plan.pose(i + 1, o);
    }
    return plan;
}

const QString Ext = QStringLiteral("Mur Extérieur");
const QString Int = QStringLiteral("Cloison");
const QString Épure = QStringLiteral("Epure");
const DistancesPose Distances{QStringLiteral("0.15"), QStringLiteral("0.10")};

// Pièce de (0, 0) à (500, 400) tracée dans le sens des aiguilles d'une montre : haut,
// droite, bas, gauche.
const QList<CôtéPièce> Pièce = {
    {{0, 0}, {500, 0}}, {{500, 0}, {500, 400}}, {{500, 400}, {0, 400}}, {{0, 400}, {0, 0}}};

// Un mur extérieur en haut (sous une épure tracée avant lui), une cloison à droite, rien
// en bas ni à gauche.
ModèlePlan PlanDeLaPièce()
{
    return Plan({{Épure, {0, 0}, {500, 0}}, {Ext, {-20, 0}, {520, 0}}, {Int, {500, 0}, {500, 400}}});
}

} // namespace

TEST(DistancesPose, DéfautDuMurSousLeCôté)
{
    const ModèlePlan plan = PlanDeLaPièce();
    struct Cas {
        int côté;
        std::optional<QString> distance;
    };
    const QList<Cas> cas = {
        {1, QStringLiteral("0.15")}, // le mur sous l'épure est trouvé
        {2, QStringLiteral("0.10")},
        {3, QStringLiteral("0.00")},
        {4, QStringLiteral("0.00")},
        {5, std::nullopt},
        {0, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DistancePoseCôté(plan, Pièce, c.côté, Distances), c.distance) << c.côté;
    EXPECT_EQ(GenresCôtés(plan, Pièce),
              (QStringList{GenresParoi::Extérieure, GenresParoi::Intérieure, GenresParoi::Vide, GenresParoi::Vide}));
}

TEST(DistancesPose, DistancesEnregistrées)
{
    const QString fixes = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-");
    struct Cas {
        const char* nom;
        QString enregistrement;
        QStringList stockées; // côtés 1 à 4, lus par leur place
        QStringList distances;
    };
    const QList<Cas> cas = {
        {"pièce qu'on vient de fermer : quatre blancs",
         fixes + QStringLiteral("    -"),
         {QStringLiteral("    "), QString(), QString(), QString()},
         {QStringLiteral("0.15"), QStringLiteral("0.10"), QStringLiteral("0.00"), QStringLiteral("0.00")}},
        {"distances enregistrées ; 0.00 prend le défaut, 0.35 reste même sur un mur",
         fixes + QStringLiteral("0.00-0.35-0.40-0.00-"),
         {QStringLiteral("0.00"), QStringLiteral("0.35"), QStringLiteral("0.40"), QStringLiteral("0.00")},
         {QStringLiteral("0.15"), QStringLiteral("0.35"), QStringLiteral("0.40"), QStringLiteral("0.00")}},
        {"moins de distances que de côtés",
         fixes + QStringLiteral("0.25-"),
         {QStringLiteral("0.25"), QString(), QString(), QString()},
         {QStringLiteral("0.25"), QStringLiteral("0.10"), QStringLiteral("0.00"), QStringLiteral("0.00")}},
        {"moins de seize champs",
         QStringLiteral("4-1-Séjour-"),
         {QString(), QString(), QString(), QString()},
         {QStringLiteral("0.15"), QStringLiteral("0.10"), QStringLiteral("0.00"), QStringLiteral("0.00")}},
    };
    const ModèlePlan plan = PlanDeLaPièce();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(DistanceStockéeCôté(c.enregistrement, i), c.stockées[i - 1]) << i;
        EXPECT_EQ(DistancesTubeParoiPièce(plan, c.enregistrement, Pièce, Distances), c.distances);
    }
    EXPECT_EQ(DistanceStockéeCôté(fixes + QStringLiteral("0.30-"), 0), QString());
}

} // namespace essai_distances_pose

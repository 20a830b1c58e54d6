// La longueur posée d'une boucle : segments, congés des coudes et compte des coudes.

#include "plan_essai.h"

#include "editor/mesure_boucles.h"

#include <cmath>

namespace {

// Les quatre listes d'une polyligne passant par les points (unités du plan).
MesureBoucle Mesure(const QList<QPointF>& points, double rayonM)
{
    const ObjetEssai o = Polyligne(QStringLiteral("Tube"), points);
    return MesureListes(o.x1.texte(), o.y1.texte(), o.x2.texte(), o.y2.texte(), rayonM);
}

// Le point à `longueur` de `de` dans la direction `angle` (degrés, sens trigonométrique à
// l'écran).
QPointF Vers(QPointF de, double angle, double longueur)
{
    const double a = angle * M_PI / 180;
    return {de.x() + longueur * std::cos(a), de.y() - longueur * std::sin(a)};
}

} // namespace

TEST(MesureBoucles, LongueursTronçonsEtCoudes)
{
    struct Cas {
        const char* quoi;
        QList<QPointF> points;
        double rayon;
        double longueur;
        int tronçons, coudes;
    };
    const QPointF o(1000, 1000);
    const QPointF a = Vers(o, 0, 300);
    const QList<Cas> cas = {
        {"un segment de 3 m", {{0, 0}, {300, 0}}, 0.10, 3.0, 1, 0},
        {"3 m puis 4 m à angle droit, r = 0,10", {{0, 0}, {300, 0}, {300, 400}}, 0.10, 6.957, 2, 1},
        {"trois points alignés", {{0, 0}, {300, 0}, {700, 0}}, 0.10, 7.0, 2, 0},
        {"une jonction de 5° tout juste : pas un coude, son congé compté", {o, a, Vers(a, 5, 400)}, 0.10,
         7.0 - 2 * 0.10 * std::tan(2.5 * M_PI / 180) + 2 * M_PI * 0.10 * 5 / 360, 2, 0},
        {"une jonction de 6° : un coude", {o, a, Vers(a, 6, 400)}, 0.10,
         7.0 - 2 * 0.10 * std::tan(3 * M_PI / 180) + 2 * M_PI * 0.10 * 6 / 360, 2, 1},
        {"rayon nul : la somme des segments, les coudes comptés", {{0, 0}, {300, 0}, {300, 400}}, 0, 7.0, 2, 1},
        {"demi-tour : un demi-cercle, r retranché de chaque côté", {{0, 0}, {300, 0}, {0, 0}}, 0.10,
         6.0 - 2 * 0.10 + M_PI * 0.10, 2, 1},
        {"aucun segment", {}, 0.10, 0.0, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const MesureBoucle m = Mesure(c.points, c.rayon);
        EXPECT_TRUE(std::isfinite(m.longueur));
        EXPECT_NEAR(m.longueur, c.longueur, 0.0005);
        EXPECT_EQ(m.tronçons, c.tronçons);
        EXPECT_EQ(m.coudes, c.coudes);
    }
}

TEST(MesureBoucles, LaVueNeChangeRien)
{
    ModèlePlan plan;
    plan.communs.RayonCourbure = 10; // 0,10 m
    Ajoute(plan, Polyligne(QStringLiteral("Tube"), {{0, 0}, {300, 0}, {300, 400}}));
    const MesureBoucle avant = MesureBoucles(plan, 1);
    plan.vue.fixeZoom(17);
    plan.vue.DéfilementH = 1234;
    plan.vue.DéfilementV = -987;
    EXPECT_EQ(MesureBoucles(plan, 1), avant);
    EXPECT_NEAR(avant.longueur, 6.957, 0.0005);
}

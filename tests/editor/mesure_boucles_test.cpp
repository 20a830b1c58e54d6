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

// Un tube qui ne se pose pas comme il est tracé ne montre aucune longueur, jamais une
// longueur négative : « 0° ; 2 m » puis « 178° ; 2 m » (chaque côté demanderait
// 0.10 × tan 89° = 5.73 m à son coude), un départ de 7 cm avant un coude de 135°, un
// zigzag à angles droits de 1 cm que ses coudes raccourciraient au-dessous de rien. Un
// demi-tour exact, les angles droits d'un serpentin serré se montrent.
TEST(MesureBoucles, LongueurMontréeOuNonCalculable)
{
    const QPointF o(1000, 1000);
    const QPointF a = Vers(o, 0, 200);
    QList<QPointF> zigzag{o};
    for (int i = 0; i < 40; ++i)
        zigzag << zigzag.last() + (i % 2 ? QPointF(1, 0) : QPointF(0, 1));
    const struct {
        const char* quoi;
        QList<QPointF> points;
        const char* montrée;
    } cas[] = {
        {"0° ; 2 m puis 178° ; 2 m", {o, a, Vers(a, 178, 200)}, "non calculable"},
        {"départ de 7 cm avant un coude de 135°", {{30, 30}, {25, 25}, {375, 25}, {375, 75}}, "non calculable"},
        {"zigzag de 1 cm", zigzag, "non calculable"},
        // 4 − 2 × 0.10 + π × 0.10
        {"demi-tour exact", {o, a, o}, "4.114"},
        // 6.15 − 4 × 0.10 + 2 × π × 0.10 / 2
        {"serpentin au pas de 15 cm", {{0, 0}, {300, 0}, {300, 15}, {0, 15}}, "6.064"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const MesureBoucle m = Mesure(c.points, 0.10);
        EXPECT_EQ(LongueurMontrée(m, QStringLiteral("#,##0.000")), QString::fromUtf8(c.montrée));
        EXPECT_EQ(m.posable, QString::fromUtf8(c.montrée) != QStringLiteral("non calculable"));
    }
}

// Les pièces le long d'un tube et le parcours d'un tube à travers les pièces.

#include "plan_boucles_essai.h"

#include "floorheating/locaux_boucles.h"
#include "floorheating/parcours_tube.h"

#include <gtest/gtest.h>

namespace essai_parcours_tube {

using namespace essaiBoucles;

namespace {

Pièce Nommée(const char* nom)
{
    Pièce p;
    p.nom = QString::fromUtf8(nom);
    return p;
}

TEST(MesureSurface, RectangleQuelsQueSoientZoomEtDéfilement)
{
    ModèlePlan plan;
    const int k = AjoutePièce(plan, 100, 50, 400, 300);
    const int inverse = AjoutePolyligne(plan, QStringLiteral("Surface"), {{0, 0}, {0, 300}, {400, 300}, {400, 0}}, true);
    const int répété =
        AjoutePolyligne(plan, QStringLiteral("Surface"), {{0, 0}, {400, 0}, {400, 0}, {400, 300}, {0, 300}}, true);
    const int deux = AjoutePolyligne(plan, QStringLiteral("Surface"), {{0, 0}, {400, 0}}, true);
    for (double zoom : {1.0, 5.0, 17.0}) {
        plan.vue.fixeZoom(zoom);
        plan.vue.DéfilementH = qint16(zoom * 1000);
        plan.vue.DéfilementV = -3000;
        EXPECT_NEAR(MesureSurface(plan, k), 12.0, 1e-6);
        EXPECT_NEAR(MesureSurface(plan, inverse), 12.0, 1e-6);
        EXPECT_NEAR(MesureSurface(plan, répété), 12.0, 1e-6);
        EXPECT_EQ(MesureSurface(plan, deux), 0.0);
    }
}

TEST(LocauxPlan, PointDansSurfaceEtCroisements)
{
    ModèlePlan plan;
    plan.vue.fixeZoom(1);
    plan.vue.DéfilementH = 0;
    plan.vue.DéfilementV = 0;
    const int a = AjoutePièce(plan, 0, 0, 400, 300, Nommée("A"));
    const int b = AjoutePièce(plan, 200, 0, 400, 300, Nommée("B")); // recouvre A
    const int vide = AjoutePolyligne(plan, QStringLiteral("Surface"), {}, true);
    (void)vide;
    const LocauxPlan locaux(plan);
    EXPECT_EQ(locaux.PointDansSurface({300, 100}), a); // dans les deux : la première
    EXPECT_EQ(locaux.PointDansSurface({500, 100}), b);
    EXPECT_EQ(locaux.PointDansSurface({700, 100}), 0);
    EXPECT_EQ(locaux.nom(b), QStringLiteral("B"));

    EXPECT_FALSE(IntersectionTronçons({0, 0}, {10, 0}, {0, 5}, {10, 5})); // parallèles
    EXPECT_FALSE(IntersectionTronçons({0, 0}, {10, 0}, {20, -5}, {20, 5})); // hors du segment
    const std::optional<QPointF> bout = IntersectionTronçons({0, 0}, {10, 0}, {10, -5}, {10, 5});
    ASSERT_TRUE(bout); // les extrémités comptent
    EXPECT_EQ(*bout, QPointF(10, 0));
}

TEST(LocalCaractéristiques, ChampsLus)
{
    ModèlePlan plan;
    Pièce p = Nommée("Chambre 1");
    p.pas = QStringLiteral("0.15");
    p.température = QStringLiteral("18");
    p.tau = QStringLiteral("0.5");
    const int k = AjoutePièce(plan, 0, 0, 400, 300, p);
    const std::optional<CaractéristiquesLocal> c = LocalCaractéristiques(plan, k);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NbCôtés, 4);
    EXPECT_EQ(c->CôtéSélection, QStringLiteral("1"));
    EXPECT_EQ(c->PièceNom, QStringLiteral("Chambre 1"));
    EXPECT_EQ(c->Pas, QStringLiteral("0.15"));
    EXPECT_EQ(c->Température, QStringLiteral("18"));
    EXPECT_EQ(c->sens1, QStringLiteral(" "));
    EXPECT_FLOAT_EQ(c->PlancherTau, 0.5f);
    EXPECT_EQ(DéperditionsPièce(plan, k), QStringLiteral("1500"));
    EXPECT_EQ(TypePlancherPièce(plan, k), QStringLiteral("Dalle A"));
    EXPECT_FALSE(LocalCaractéristiques(plan, 0));
    plan.ObjetPièce[k] = QStringLiteral("0-");
    ASSERT_TRUE(LocalCaractéristiques(plan, k));
    EXPECT_EQ(LocalCaractéristiques(plan, k)->NbCôtés, 0);
    EXPECT_TRUE(LocalCaractéristiques(plan, k)->PièceNom.isEmpty());
}

struct AttenduMorceau {
    const char* local;
    double longueur;
};

void VérifieMorceaux(const QList<MorceauTube>& m, const QList<AttenduMorceau>& attendus)
{
    ASSERT_EQ(m.size(), attendus.size());
    for (int i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i].local, QString::fromUtf8(attendus[i].local)) << i;
        EXPECT_NEAR(m[i].longueur, attendus[i].longueur, 1e-4) << i;
    }
}

TEST(ParcoursTube, MorceauxDansLOrdreDesPièces)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("A"));
    AjoutePièce(plan, 400, 0, 400, 300, Nommée("B"));
    const int dedans = AjouteTube(plan, {{50, 50}, {350, 50}});
    const int aba = AjouteTube(plan, {{50, 150}, {600, 150}, {600, 100}, {100, 100}});
    // Le second segment part juste sur le côté commun de A et B et va dans B : pas de coupe là.
    const int surCôté = AjouteTube(plan, {{100, 200}, {400, 200}, {700, 200}});
    const int dehors = AjouteTube(plan, {{-100, 50}, {-50, 50}, {100, 50}});
    const int nulle = AjouteTube(plan, {{-100, 50}, {-300, 50}});
    // Le long du côté bas de A, au bord du plan : sur le contour de A, donc dans A.
    const int surLeBord = AjouteTube(plan, {{50, 150}, {50, 300}, {350, 300}});
    for (double zoom : {1.0, 5.0}) {
        SCOPED_TRACE(zoom);
        plan.vue.fixeZoom(zoom);
        plan.vue.DéfilementH = zoom == 1 ? 0 : 15780;
        plan.vue.DéfilementV = zoom == 1 ? 0 : -3000;
        const LocauxPlan locaux(plan);
        VérifieMorceaux(ParcoursTube(locaux, dedans, 10), {{"A", 3.0}});
        // Coudes : chaque jonction à angle droit retranche 0.2 et ajoute π·0.1/2 ; les coupes
        // aux côtés des pièces sont droites.
        const double coude = -0.2 + M_PI * 0.1 / 2;
        VérifieMorceaux(ParcoursTube(locaux, aba, 10), {{"A", 3.5}, {"B", 4.5 + 2 * coude}, {"A", 3.0}});
        VérifieMorceaux(ParcoursTube(locaux, surCôté, 10), {{"A", 3.0}, {"B", 3.0}});
        // Ce qui passe avant la première pièce fait son propre morceau, hors de toute pièce :
        // aucune pièce ne le compte.
        const QList<MorceauTube> m = ParcoursTube(locaux, dehors, 10);
        VérifieMorceaux(m, {{"", 1.0}, {"A", 1.0}});
        EXPECT_FALSE(DansUnePièce(m.first()));
        EXPECT_EQ(m.first().lignes.size(), 2);
        EXPECT_NEAR(m[1].départTracé, 1.0, 1e-6);
        const QList<MorceauTube> aucune = ParcoursTube(locaux, nulle, 10);
        ASSERT_EQ(aucune.size(), 1);
        EXPECT_EQ(aucune.first().indiceLocal, 0);
        VérifieMorceaux(ParcoursTube(locaux, surLeBord, 10), {{"A", 4.5 + coude}});
    }
}

// Deux pièces voisines du même nom sont deux pièces : deux morceaux, chacun nommé avec son
// rang parmi les pièces de ce nom. Un bout hors de toute pièce, entre deux coins, fait son
// morceau à lui.
TEST(ParcoursTube, PiècesVoisinesDeMêmeNomEtBoutDehors)
{
    ModèlePlan plan;
    plan.vue.fixeZoom(1);
    AjoutePièce(plan, 0, 0, 400, 300, Nommée("A"));
    AjoutePièce(plan, 400, 0, 400, 300, Nommée("A"));
    AjoutePièce(plan, 0, 300, 400, 300, Nommée("C"));
    const int k = AjouteTube(plan, {{100, 100}, {700, 100}});
    // En diagonale, par les deux A, puis hors de toute pièce, vers la pièce C.
    const int coin = AjouteTube(plan, {{300, 100}, {500, 300}, {300, 500}});
    const LocauxPlan locaux(plan);
    VérifieMorceaux(ParcoursTube(locaux, k, 10), {{"A (1re de ce nom)", 3.0}, {"A (2e de ce nom)", 3.0}});
    const double diagonale = std::hypot(100.0, 100.0) / 100;
    const QList<MorceauTube> m = ParcoursTube(locaux, coin, 10);
    VérifieMorceaux(m, {{"A (1re de ce nom)", diagonale}, {"A (2e de ce nom)", diagonale}, {"", diagonale},
                        {"C", diagonale}});
    EXPECT_NE(m[0].indiceLocal, m[1].indiceLocal);
    EXPECT_EQ(m[2].indiceLocal, 0);
    EXPECT_NEAR(m[2].départTracé, 2 * diagonale, 1e-4);
}

} // namespace

} // namespace essai_parcours_tube

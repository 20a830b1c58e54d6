#include "editor/plan_essai.h"

#include "core/enregistreur_dessin.h"
#include "editor/coudes_hachures.h"
#include "editor/coudes_tubes.h"
#include "editor/geometrie_rendu.h"
#include "editor/redessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace essai_coudes_tubes {

namespace {

using Genre = OpérationDessin::Genre;
constexpr double Pi = std::numbers::pi;
constexpr Couleur Vert = 32768; // couleur propre du tube, distincte du rouge des coudes

// Les arrondis à deux décimales des directions décalent les points de quelques twips.
constexpr double Tolérance = 2;
constexpr double ToléranceAngle = 0.02;

struct Rendu {
    ModèlePlan plan;
    ContexteRedessin contexte;
    TravailRedessin travail;
    EnregistreurDessin canevas;

    explicit Rendu(double rayonCourbure = 100)
    {
        VueUnitaire(plan);
        plan.communs.RayonCourbure = rayonCourbure;
    }
    // Les tracés du redessin, effacement ôté.
    QList<OpérationDessin> redessine()
    {
        canevas.oublie();
        EXPECT_TRUE(Redessine(plan, canevas, contexte, travail, {}));
        QList<OpérationDessin> ops = canevas.opérations();
        ops.removeFirst();
        return ops;
    }
};

void PrèsDe(PointDessin p, PointDessin attendu, double tolérance = Tolérance)
{
    EXPECT_NEAR(p.x, attendu.x, tolérance);
    EXPECT_NEAR(p.y, attendu.y, tolérance);
}

void Trait(const OpérationDessin& o, PointDessin a, PointDessin b, Couleur c, int épaisseur)
{
    ASSERT_EQ(o.genre, Genre::Ligne);
    PrèsDe(o.points[0], a);
    PrèsDe(o.points[1], b);
    EXPECT_EQ(o.couleur, c);
    EXPECT_EQ(o.épaisseur, épaisseur);
}

void Arc(const OpérationDessin& o, PointDessin centre, double rayon, double début, double fin, Couleur c)
{
    ASSERT_EQ(o.genre, Genre::Cercle);
    PrèsDe(o.points[0], centre);
    EXPECT_DOUBLE_EQ(o.rayon, rayon);
    ASSERT_TRUE(o.début && o.fin);
    EXPECT_NEAR(*o.début, début, ToléranceAngle);
    EXPECT_NEAR(*o.fin, fin, ToléranceAngle);
    EXPECT_EQ(o.couleur, c);
}

TEST(CoudesTubes, TubeÀAngleDroit)
{
    // Vers la droite puis vers le bas de l'écran ; rayon de courbure 100.
    Rendu r;
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("Tube", {{1000, 1000}, {2000, 1000}, {2000, 2000}}, Vert, 3));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 4);
    // Le premier segment entier, dans la couleur du tube ; sous l'arc, le coin reste visible.
    Trait(ops[0], {1000, 1000}, {2000, 1000}, Vert, 3);
    // La course droite jusqu'à l'entrée du coude, l'arc, puis la course après le dernier coude.
    Trait(ops[1], {1000, 1000}, {1900, 1000}, Couleurs::Rouge, 3);
    Arc(ops[2], {1900, 1100}, 100, 0, Pi / 2, Couleurs::Rouge);
    Trait(ops[3], {2000, 1100}, {2000, 2000}, Couleurs::Rouge, 3);
}

TEST(CoudesTubes, CoudesEnChaîne)
{
    // Un U renversé : chaque course part de la sortie du coude précédent.
    Rendu r;
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("Tube", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, Vert, 3));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 6);
    Trait(ops[1], {0, 0}, {900, 0}, Couleurs::Rouge, 3);
    Arc(ops[2], {900, 100}, 100, 0, Pi / 2, Couleurs::Rouge);
    Trait(ops[3], {1000, 100}, {1000, 900}, Couleurs::Rouge, 3);
    Arc(ops[4], {900, 900}, 100, 3 * Pi / 2, 2 * Pi, Couleurs::Rouge);
    Trait(ops[5], {900, 1000}, {0, 1000}, Couleurs::Rouge, 3);
}

TEST(CoudesTubes, SommetsParticuliers)
{
    struct Cas {
        const char* nom;
        QList<QPointF> points;
        double rayonCourbure;
        int arcs;
        PointDessin finPremièreCourse, débutDernièreCourse;
        double distanceCentre; // du sommet au centre du coude, en rayons ; 0 : pas vérifiée
    };
    const QList<Cas> cas = {
        // h = 1,57, α = 0 : pas d'arc, les deux courses s'arrêtent au sommet.
        {"deux segments alignés", {{0, 0}, {1000, 0}, {2000, 0}}, 100, 0, {1000, 0}, {1000, 0}, 0},
        // Angle au sommet nul : un demi-tour, un demi-cercle posé sur le tracé à un rayon du
        // sommet, jamais un centre lointain.
        {"segment replié", {{0, 0}, {1000, 0}, {0, 0}}, 100, 1, {1000, 0}, {800, 0}, 1},
        // Rayon nul : angles vifs.
        {"rayon de courbure nul", {{0, 0}, {1000, 0}, {1000, 1000}}, 0, 1, {1000, 0}, {1000, 0}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r(c.rayonCourbure);
        r.contexte.PlancherChauffant = true;
        Ajoute(r.plan, Polyligne("Tube", c.points, Vert, 3));
        const auto ops = r.redessine();
        ASSERT_EQ(r.canevas.opérations(Genre::Cercle).size(), c.arcs);
        ASSERT_EQ(ops.size(), 3 + c.arcs);
        if (c.distanceCentre > 0) {
            const OpérationDessin& arc = ops[2];
            ASSERT_EQ(arc.genre, Genre::Cercle);
            const double distance = std::hypot(arc.points[0].x - 1000, arc.points[0].y);
            EXPECT_NEAR(distance / c.rayonCourbure, c.distanceCentre, 0.01);
        }
        PrèsDe(ops[1].points[1], c.finPremièreCourse, 0.5);
        PrèsDe(ops.back().points[0], c.débutDernièreCourse, 0.5);
    }
}

// Un tube refermé sur lui-même (vers la droite, puis retour exact sur son premier côté) :
// la course jusqu'au sommet, un demi-cercle du rayon de courbure bombé à droite du sens
// d'arrivée (vers le bas de l'écran), puis la course de retour depuis son autre bout ; tout
// reste près du tube : 1000 de course, π R d'arc et 1000 − 2 R de retour, la longueur que
// la mesure lui compte. Un bitube y fait de même, son chemin bleu autour du rouge.
TEST(CoudesTubes, DemiTourEnDemiCercle)
{
    Rendu r;
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("Tube", {{1000, 1000}, {2000, 1000}, {1000, 1000}}, Vert, 3));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 4);
    Trait(ops[0], {1000, 1000}, {2000, 1000}, Vert, 3);
    Trait(ops[1], {1000, 1000}, {2000, 1000}, Couleurs::Rouge, 3);
    Arc(ops[2], {1900, 1000}, 100, Pi, 0, Couleurs::Rouge);
    Trait(ops[3], {1800, 1000}, {1000, 1000}, Couleurs::Rouge, 3);
    // Le demi-cercle passe sous le tracé, à un rayon au plus.
    const OpérationDessin& arc = ops[2];
    const PointDessin basDeLArc{arc.points[0].x + 100 * std::cos(3 * Pi / 2),
                                arc.points[0].y - 100 * std::sin(3 * Pi / 2)};
    PrèsDe(basDeLArc, {1900, 1100});

    Rendu b;
    b.contexte.Radiateur = true;
    Ajoute(b.plan, Polyligne("2Tubes", {{1000, 1000}, {2000, 1000}, {1000, 1000}}, Vert, 3));
    for (const OpérationDessin& o : b.redessine()) {
        for (const PointDessin& p : o.points) {
            EXPECT_GE(p.x, 700);
            EXPECT_LE(p.x, 2200);
            EXPECT_GE(p.y, 800);
            EXPECT_LE(p.y, 1200);
        }
    }
}

TEST(CoudesTubes, SansPlancherChauffantPasDeCoude)
{
    // La règle des coudes ne court pas : tout le parcours se montre droit, dans la couleur
    // du tube et sa plume.
    Rendu r;
    Ajoute(r.plan, Polyligne("Tube", {{0, 0}, {1000, 0}, {1000, 1000}}, Vert, 1));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 2);
    Trait(ops[0], {0, 0}, {1000, 0}, Vert, 3);
    Trait(ops[1], {1000, 0}, {1000, 1000}, Vert, 3);
}

TEST(CoudesTubes, BitubeDUnSegment)
{
    struct Cas {
        const char* nom;
        QList<QPointF> points;
        double yBleu;
    };
    const QList<Cas> cas = {
        {"de gauche à droite : le bleu dessous", {{1000, 1000}, {2000, 1000}}, 1050},
        {"de droite à gauche : le bleu dessus", {{2000, 1000}, {1000, 1000}}, 950},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Rendu r;
        r.contexte.Radiateur = true;
        Ajoute(r.plan, Polyligne("2Tubes", c.points, Vert, 5));
        const auto ops = r.redessine();
        ASSERT_EQ(ops.size(), 2);
        const PointDessin s{c.points[0].x(), c.points[0].y()}, e{c.points[1].x(), c.points[1].y()};
        // Deux traits parallèles dans l'épaisseur du bitube : rouge sur les points, bleu à d.
        Trait(ops[0], s, e, Couleurs::Rouge, 5);
        Trait(ops[1], {s.x, c.yBleu}, {e.x, c.yBleu}, Couleurs::Bleu, 5);
    }
}

TEST(CoudesTubes, BitubeÀAngleDroit)
{
    Rendu r;
    r.contexte.Radiateur = true;
    Ajoute(r.plan, Polyligne("2Tubes", {{1000, 1000}, {2000, 1000}, {2000, 2000}}, Vert, 5));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 6);
    // Au coude : la course rouge, la course bleue (à droite, donc à l'intérieur du virage),
    // l'arc rouge, l'arc bleu ; puis les deux dernières courses.
    Trait(ops[0], {1000, 1000}, {1900, 1000}, Couleurs::Rouge, 2);
    Trait(ops[1], {1000, 1050}, {1850, 1050}, Couleurs::Bleu, 2);
    Arc(ops[2], {1900, 1100}, 100, 0, Pi / 2, Couleurs::Rouge);
    Arc(ops[3], {1850, 1150}, 100, 0, Pi / 2, Couleurs::Bleu);
    Trait(ops[4], {2000, 1100}, {2000, 2000}, Couleurs::Rouge, 2);
    Trait(ops[5], {1950, 1150}, {1950, 2000}, Couleurs::Bleu, 2);
}

TEST(CoudesTubes, BitubeDeRayonNulRougeEtBleuConfondus)
{
    Rendu r(0);
    r.contexte.Radiateur = true;
    Ajoute(r.plan, Polyligne("2Tubes", {{0, 0}, {1000, 0}, {1000, 1000}}, Vert, 2));
    const auto ops = r.redessine();
    const auto lignes = r.canevas.opérations(Genre::Ligne);
    ASSERT_EQ(lignes.size(), 4);
    for (int i = 0; i < 4; i += 2) {
        EXPECT_EQ(lignes[i].couleur, Couleurs::Rouge);
        EXPECT_EQ(lignes[i + 1].couleur, Couleurs::Bleu);
        PrèsDe(lignes[i + 1].points[0], lignes[i].points[0], 0.01);
        PrèsDe(lignes[i + 1].points[1], lignes[i].points[1], 0.01);
    }
    ASSERT_GE(ops.size(), 4);
}

TEST(CoudesTubes, BitubeSansRadiateurInvisible)
{
    Rendu r;
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("2Tubes", {{0, 0}, {1000, 0}, {1000, 1000}}, Vert, 2));
    EXPECT_TRUE(r.redessine().isEmpty());
}

TEST(CoudesTubes, ÉtatRemisÀZéroDUnObjetÀLAutre)
{
    // Le second tube commence sa première course à son propre premier point.
    Rendu r;
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("Tube", {{0, 0}, {1000, 0}, {1000, 1000}}, Vert, 3));
    Ajoute(r.plan, Polyligne("Tube", {{5000, 0}, {6000, 0}, {6000, 1000}}, Vert, 3));
    const auto ops = r.redessine();
    ASSERT_EQ(ops.size(), 8);
    Trait(ops[5], {5000, 0}, {5900, 0}, Couleurs::Rouge, 3);
}

// Un coude se trace sur ce que ses côtés tracés lui laissent, rayon de courbure 100 : un
// angle droit sur des côtés longs garde son rayon ; deux angles droits d'un serpentin au pas
// de 150 se partagent le côté (75 chacun) ; un tube qui repart à 178° sur des côtés de 2000
// (chaque côté demanderait 100 × tan 89° = 5729), son côté de 70 qui le referme, et un
// départ de 70 avant un coude de 135°
// se tracent en angle vif là où ils sont dessinés, et laissent leurs côtés aux autres ; un
// demi-tour exact garde son rayon.
TEST(CoudesTubes, CoudesSurCeQueLeursCôtésLaissent)
{
    const double a = 2 * Pi / 180;
    const struct {
        const char* nom;
        QList<PointDessin> points;
        QList<double> rayons;
    } cas[] = {
        {"angle droit", {{0, 0}, {1000, 0}, {1000, 1000}}, {100}},
        {"serpentin serré", {{0, 0}, {1000, 0}, {1000, 150}, {0, 150}}, {75, 75}},
        {"serpentin serré, côtés inégaux", {{0, 0}, {1000, 0}, {1000, 150}, {0, 150}, {0, 1150}}, {75, 75, 100}},
        // Le côté qui le referme (70) est trop court pour son coude de 88° : vif aussi.
        {"178° sur 2000, refermé sur le premier point",
         {{0, 0}, {2000, 0}, {2000 - 2000 * std::cos(a), 2000 * std::sin(a)}, {0, 0}},
         {0, 0}},
        {"178° sur 2000", {{0, 0}, {2000, 0}, {2000 - 2000 * std::cos(a), 2000 * std::sin(a)}}, {0}},
        {"départ de 70 avant un coude de 135°", {{50, 50}, {0, 0}, {3500, 0}, {3500, 500}}, {0, 100}},
        {"demi-tour exact", {{0, 0}, {1000, 0}, {0, 0}}, {100}},
        {"deux segments alignés", {{0, 0}, {1000, 0}, {1005, 0}}, {100}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QList<double> rayons = GéoRendu::RayonsDesCoudes(c.points, 100);
        ASSERT_EQ(rayons.size(), c.rayons.size());
        for (int i = 0; i < rayons.size(); ++i)
            EXPECT_NEAR(rayons[i], c.rayons[i], 0.01) << i << " : " << rayons[i];
    }
}

// « 0° ; 2 m », « 178° ; 2 m », le clic droit, au rayon de courbure de 10 cm, canevas au zoom 5 :
// le rouge reste sur le tracé (son coude se trace vif au sommet), aucun trait ne part
// 3 m plus loin dans la pièce voisine ; sur la couche des hachures aussi.
TEST(CoudesTubes, CoudeQuiNeTientPasRestéSurLeTracé)
{
    const double a = 2 * Pi / 180;
    const QList<QPointF> points{{0, 0}, {200, 0}, {200 - 200 * std::cos(a), 200 * std::sin(a)}, {0, 0}};
    Rendu r(10);
    r.plan.vue.fixeZoom(5);
    r.contexte.PlancherChauffant = true;
    Ajoute(r.plan, Polyligne("Tube", points, Vert, 3));
    const auto dansLeTracé = [](PointDessin p) {
        // Le tracé va de (0, 0) à (1000, 0) et revient près de (0, 35) : un rayon de marge.
        return p.x >= -50 && p.x <= 1050 && p.y >= -50 && p.y <= 85;
    };
    const auto ops = r.redessine();
    ASSERT_FALSE(ops.isEmpty());
    for (const OpérationDessin& o : ops)
        for (const PointDessin& p : o.points)
            EXPECT_TRUE(dansLeTracé(p)) << p.x << ", " << p.y;
    // Le rouge passe par le sommet : le côté de retour est tracé.
    bool parLeSommet = false;
    for (const OpérationDessin& o : r.canevas.opérations(Genre::Ligne))
        parLeSommet = parLeSommet || (o.couleur == Couleurs::Rouge && std::hypot(o.points[0].x - 1000, o.points[0].y) < 1);
    EXPECT_TRUE(parLeSommet);

    QList<CôtéTube> côtés;
    for (int i = 0; i + 1 < points.size(); ++i)
        côtés.append({{points[i].x() * 5, points[i].y() * 5}, {points[i + 1].x() * 5, points[i + 1].y() * 5}});
    for (const MorceauDessinTube& m : TubeSurHachures(côtés, 50)) {
        if (m.genre == MorceauDessinTube::Genre::Trait) {
            EXPECT_TRUE(dansLeTracé(m.a)) << m.a.x << ", " << m.a.y;
            EXPECT_TRUE(dansLeTracé(m.b)) << m.b.x << ", " << m.b.y;
        } else {
            EXPECT_TRUE(dansLeTracé(m.centre)) << m.centre.x << ", " << m.centre.y;
        }
    }
}

TEST(CoudesTubes, RayonEtÉcartArrondis)
{
    const CoudesTubes coudes(5, -12.3456);
    EXPECT_DOUBLE_EQ(coudes.rayon(), 61.73);
    EXPECT_DOUBLE_EQ(coudes.écart(), 30.86);
}

} // namespace

} // namespace essai_coudes_tubes

// Une pièce montrée avec ses hachures pendant qu'on la survole, qu'on change son côté
// d'alignement ou qu'on y trace un tube : la couche des hachures, son contenu, le
// polygone où elle se montre, l'enregistrement de la pièce, le point tiré sur la grille.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "editor/hachures_surface.h"
#include "editor/redessin_hachures.h"

#include <gtest/gtest.h>

namespace {

using Genre = OpérationDessin::Genre;
using B = BoutonBarre;

const QString NouvellePièce = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -");

// La pièce (0, 0)–(1000, 800) du plan, sur le canevas (1000, 1000)–(6000, 5000), tracée
// dans le sens des aiguilles d'une montre depuis le coin haut gauche, un mur extérieur le
// long de son côté gauche (côté 4).
struct ÉditeurAvecPièce : ÉditeurEssai {
    int pièce = 0;
    explicit ÉditeurAvecPièce(bool plancher)
    {
        port.chauffage = {plancher, !plancher};
        Ajoute(plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, -50, 0, 850, 9498256, 4));
        pièce = Ajoute(plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}},
                                       2330219));
        plan.ObjetPièce[pièce] = NouvellePièce;
        couches.hachures.oublie(); // l'effacement du nouveau dessin
    }
    QList<OpérationDessin> lignesHachures() const { return couches.hachures.opérations(Genre::Ligne); }
    qsizetype effacementsHachures() const { return couches.hachures.opérations(Genre::Efface).size(); }
};

const QList<QPoint> PolygoneDeLaPièce = {{67, 67}, {400, 67}, {400, 333}, {67, 333}};

} // namespace

TEST(HachuresPièces, PièceSurvoléeSousPlancherChauffant)
{
    ÉditeurAvecPièce e(true);
    e.bouge(e.canevas(500, 400));
    EXPECT_EQ(e.plan.ObjetSélectionné, e.pièce);
    ASSERT_TRUE(e.couches.hachuresMontrées);
    EXPECT_EQ(*e.couches.hachuresMontrées, PolygoneDeLaPièce);
    EXPECT_EQ(e.couches.hachures.couleurFond, CouleurFondHachures);
    // Les textes redessinés sur les hachures, en noir comme sur le canevas.
    EXPECT_EQ(e.couches.hachures.couleurAvant, Couleurs::Noir);

    // La grille alignée sur le côté 1 (en haut, sans mur : une unité du plan du bord), les
    // droites qui la croisent depuis le mur extérieur de gauche (0.30 m) ; les codes et
    // les distances par défaut dans l'enregistrement, « 0.00 » gardé tel quel.
    EXPECT_EQ(e.plan.ObjetPièce.at(e.pièce),
              QStringLiteral("4-1-Séjour-0.20-20-1-3-Dispo-Dispo-0-0-0.50-0.90-5.00-2-0-0.00-0.00-0.00-0.30-"));
    const QList<OpérationDessin> lignes = e.lignesHachures();
    QList<double> horizontales, verticales;
    int marges = 0;
    for (const OpérationDessin& o : lignes) {
        if (o.couleur == CouleurMarge)
            ++marges;
        if (o.couleur != CouleurGrillePose)
            continue;
        if (o.points[0].y == o.points[1].y)
            horizontales << o.points[0].y;
        else
            verticales << o.points[0].x;
    }
    EXPECT_EQ(marges, 4);
    ASSERT_EQ(horizontales.size(), 40);
    EXPECT_EQ(horizontales.front(), 1005);
    EXPECT_EQ(horizontales.back(), 4905);
    ASSERT_EQ(verticales.size(), 49);
    EXPECT_EQ(verticales.front(), 1150);
    // Par-dessus la grille, le plan (le mur), puis le côté d'alignement en rouge sombre,
    // largeur 6.
    ASSERT_GE(lignes.size(), 2);
    const OpérationDessin& mur = lignes[lignes.size() - 2];
    EXPECT_EQ(mur.couleur, 9498256u);
    EXPECT_EQ(mur.épaisseur, 4);
    const OpérationDessin& côté = lignes.last();
    EXPECT_EQ(côté.couleur, CouleurCôtéAlignement);
    EXPECT_EQ(côté.épaisseur, 6);
    EXPECT_EQ(côté.points, (QList<PointDessin>{{1000, 1000}, {6000, 1000}}));
    // Le contour de la pièce sur le canevas, en vert olive.
    const QList<OpérationDessin> contours = e.couches.suivi.opérations(Genre::Polygone);
    ASSERT_EQ(contours.size(), 1);
    EXPECT_EQ(contours[0].couleurAvant, CouleurGrillePose);
    EXPECT_EQ(contours[0].points.front(), (PointDessin{67 * 15, 67 * 15}));

    // Survolée encore, rien ne change : la couche n'est redessinée ni pour le plan ni pour
    // les hachures.
    e.bouge(e.canevas(510, 400));
    const qsizetype effacements = e.effacementsHachures();
    const qsizetype redessins = e.couches.redessinsDuPlan();
    e.bouge(e.canevas(600, 300));
    EXPECT_EQ(e.effacementsHachures(), effacements);
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins);
    EXPECT_TRUE(e.couches.hachuresMontrées);

    // Hors de la pièce, le redessin la cache.
    e.bouge(e.canevas(1500, 400));
    EXPECT_FALSE(e.couches.hachuresMontrées);
}

TEST(HachuresPièces, SansPlancherChauffant)
{
    ÉditeurAvecPièce e(false);
    e.bouge(e.canevas(500, 400));
    // La pièce se montre, vide : la couche seulement effacée dans son fond.
    ASSERT_TRUE(e.couches.hachuresMontrées);
    EXPECT_EQ(*e.couches.hachuresMontrées, PolygoneDeLaPièce);
    EXPECT_EQ(e.couches.hachures.opérations().size(), 1);
    EXPECT_EQ(e.couches.hachures.opérations().front().genre, Genre::Efface);
    EXPECT_EQ(e.plan.ObjetPièce.at(e.pièce), NouvellePièce);
    EXPECT_FALSE(e.é().AimantEnGras);

    // Un nouveau dessin la cache et l'efface.
    e.session.nouveauDessin(Couleurs::Blanc);
    EXPECT_FALSE(e.couches.hachuresMontrées);
    EXPECT_EQ(e.couches.hachures.opérations().last().genre, Genre::Efface);

    // Pendant un zoom, la couche des hachures est seulement effacée.
    e.com().ModeCurseur = CurseurVue::ZoomAvant;
    e.couches.hachures.oublie();
    double x = 3500, y = 3000;
    e.session.ChercheSurface(x, y);
    ASSERT_EQ(e.couches.hachures.opérations().size(), 1);
    EXPECT_EQ(e.couches.hachures.opérations().front().genre, Genre::Efface);
}

TEST(HachuresPièces, TubeTiréSurLaGrille)
{
    ÉditeurAvecPièce e(true);
    e.presse(B::Tube);
    // Le premier point n'est pas tiré.
    e.clicPlan(101, 103);
    const int tube = e.plan.IndiceObjetEnCours();
    EXPECT_FALSE(e.é().AimantEnGras);
    // Le suivant va au croisement le plus proche : x = 30 + 20 k depuis le bord gauche
    // (mur extérieur, 0.30 m), y = 1 + 20 k depuis le haut (côté sans mur, 0.01 m).
    e.clicPlan(288, 243);
    ASSERT_EQ(e.liste(e.plan.ObjetX2, tube).size(), 1);
    EXPECT_DOUBLE_EQ(e.liste(e.plan.ObjetX1, tube).last(), 101);
    EXPECT_DOUBLE_EQ(e.liste(e.plan.ObjetX2, tube).last(), 290);
    EXPECT_DOUBLE_EQ(e.liste(e.plan.ObjetY2, tube).last(), 241);
    // L'élastique suit le point tiré ; l'aimant se montre armé.
    e.bouge(e.canevas(395, 248));
    EXPECT_TRUE(e.é().AimantEnGras);
    const OpérationDessin élastique = e.couches.suivi.opérations(Genre::Ligne).last();
    EXPECT_EQ(élastique.points.last(), (PointDessin{e.canevas(390, 241).x(), e.canevas(390, 241).y()}));
    // Les marges retracées par-dessus la grille pendant le tracé du tube.
    const QList<OpérationDessin> lignes = e.lignesHachures();
    qsizetype dernièreGrille = -1, dernièreMarge = -1;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (lignes[i].couleur == CouleurGrillePose)
            dernièreGrille = i;
        if (lignes[i].couleur == CouleurMarge)
            dernièreMarge = i;
    }
    EXPECT_GT(dernièreMarge, dernièreGrille);

    // Sans plancher chauffant, le point n'est pas tiré.
    ÉditeurAvecPièce r(false);
    r.presse(B::Tube);
    r.clicPlan(101, 103);
    r.clicPlan(288, 243);
    const int t = r.plan.IndiceObjetEnCours();
    EXPECT_NEAR(r.liste(r.plan.ObjetX2, t).last(), 288, 1);
    r.bouge(r.canevas(395, 248));
    EXPECT_FALSE(r.é().AimantEnGras);
}

TEST(HachuresPièces, CôtéDAlignementChangé)
{
    ÉditeurAvecPièce e(true);
    // Par les flèches : le côté 2 touché, puis le côté 3 ; la grille part du bas.
    SegmentCanevas ligne;
    int début = 0;
    const QPointF p = e.canevas(1000, 400);
    e.session.Picture2ObjetAimant(p.x(), p.y(), ligne, début);
    ASSERT_EQ(e.é().sélection.segment, 2);
    e.touche(Code(CodeTouche::Droite));
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(e.pièce), 2), QStringLiteral("3"));
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(e.pièce), 6), QStringLiteral("1"));
    EXPECT_EQ(Champ(e.plan.ObjetPièce.at(e.pièce), 7), QStringLiteral("4"));
    ASSERT_TRUE(e.couches.hachuresMontrées);
    // Les flèches ne redessinent pas le plan sur les hachures.
    for (const OpérationDessin& o : e.lignesHachures())
        EXPECT_NE(o.couleur, 9498256u);

    // Par le dialogue des pièces : le côté donné marqué en largeur 10 avant le plan.
    e.plan.copieCourant(e.pièce);
    e.plan.ObjetSélectionné = qint16(e.pièce);
    e.session.AfficheCôtéAlignement(2);
    const QList<OpérationDessin> lignes = e.lignesHachures();
    qsizetype marque = -1, mur = -1;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (lignes[i].couleur == CouleurCôtéAlignement && lignes[i].épaisseur == 10) {
            marque = i;
            EXPECT_EQ(lignes[i].points, (QList<PointDessin>{{6000, 1000}, {6000, 5000}}));
        }
        if (lignes[i].couleur == 9498256u)
            mur = i;
    }
    ASSERT_GE(marque, 0);
    EXPECT_GT(mur, marque);
}

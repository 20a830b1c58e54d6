// Un plan de deux pièces sous plancher chauffant, rendu sur les couches d'image du
// canevas : un tube tracé à la souris dans la première pièce, ses points tirés sur la
// grille ; la pièce survolée montrée avec ses marges, sa grille et le tube par-dessus,
// bordée de vert olive ; l'autre pièce telle que le plan la dessine. L'image est gardée
// dans les artefacts des essais.

#include "editor/editeur_essai.h"
#include "editor/plan_essai.h"

#include "commun/pixels_test.h"
#include "core/genres_objets.h"
#include "core/ui/calques_image.h"
#include "editor/hachures_surface.h"
#include "editor/redessin_hachures.h"
#include "editor/ui/canevas_editeur_qt.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace essai_hachures_rendu {

namespace {

constexpr Couleur CouleurMur = 9498256;
constexpr Couleur CouleurCloison = 14772545;

// Zoom 5 sans défilement : un point du plan (x, y) tombe au pixel (x / 3, y / 3).
int Px(double plan)
{
    return int(plan * 5 / TwipsParPixel + 0.5);
}

} // namespace

TEST(RenduHachures, DeuxPiècesDontUneHachuréeAvecUnTube)
{
    ÉditeurEssai e;
    CalquesImage calques(700, 330);
    CanevasÉditeurQt canevas(calques);
    e.session.brancheCanevas(&canevas);
    e.port.chauffage = {true, false};
    ModèlePlan& plan = e.plan;
    plan.vue.DéfilementH = 0;
    plan.vue.DéfilementV = 0;
    plan.communs.RayonCourbure = 30;

    // Deux pièces côte à côte entourées de murs extérieurs, une cloison entre elles, un
    // collecteur contre le mur du bas de la première.
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, "Mur", 100, 100, 1800, 100, CouleurMur, 4));
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, "Mur", 1800, 100, 1800, 800, CouleurMur, 4));
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, "Mur", 1800, 800, 100, 800, CouleurMur, 4));
    Ajoute(plan, Ligne(TypesObjets::MurExtérieur, "Mur", 100, 800, 100, 100, CouleurMur, 4));
    Ajoute(plan, Ligne(TypesObjets::Cloison, "Cloison", 1150, 100, 1150, 800, CouleurCloison, 2));
    Ajoute(plan, Ligne(TypesObjets::Collecteur, "Collecteur", 500, 780, 700, 780, 255, 6));
    const QString enregistrement = QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -");
    const int séjour = Ajoute(plan, Polyligne(TypesObjets::Surface,
                                                {{100, 100}, {1150, 100}, {1150, 800}, {100, 800}, {100, 100}}, 2330219));
    plan.ObjetPièce[séjour] = enregistrement;
    const int chambre = Ajoute(plan, Polyligne(TypesObjets::Surface,
                                                 {{1150, 100}, {1800, 100}, {1800, 800}, {1150, 800}, {1150, 100}},
                                                 2330219));
    plan.ObjetPièce[chambre] = QStringLiteral("4-1-Chambre-0.20-18- - - - -0-0-0.50-0.90-5.00-2-0-    -");

    // La grille du séjour : des droites à 0.30 m des murs extérieurs du haut et de gauche,
    // tous les 0.20 m (x et y = 130 + 20 k). Le tube, tracé à peu près, suit la grille ; la
    // boucle revient à son premier point.
    e.presse(BoutonBarre::Tube);
    e.clicPlan(250, 250);
    e.clicPlan(843, 247);
    e.clicPlan(852, 603);
    e.clicPlan(245, 612);
    e.clic(e.canevas(245, 612), BoutonSouris::Droit);
    const int tube = séjour + 2;
    ASSERT_EQ(plan.ObjetType.at(tube).texte(), TypesObjets::Tube);
    EXPECT_EQ(e.liste(plan.ObjetX2, tube), (QList<double>{850, 850, 250, 250}));
    EXPECT_EQ(e.liste(plan.ObjetY2, tube), (QList<double>{250, 610, 610, 250}));

    // Le séjour survolé.
    e.bouge(e.canevas(1000, 700));
    ASSERT_TRUE(calques.polygoneMontré());
    const QImage im = calques.image().copy();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    EXPECT_TRUE(im.save(QStringLiteral(OMBRELIS_ARTEFACTS "/pieces_hachures.png")));

    // Le fond des hachures entre deux droites de la grille, une droite de la grille en vert
    // olive, la marge rose le long du mur du haut, le tube rouge et son coude, le collecteur.
    EXPECT_EQ(Rvb(im, Px(1020), Px(720)), CouleurRVB(CouleurFondHachures)) << "fond";
    EXPECT_EQ(Rvb(im, Px(1010), Px(720)), CouleurRVB(CouleurGrillePose)) << "droite de la grille";
    EXPECT_EQ(Rvb(im, Px(1000), Px(110)), CouleurRVB(CouleurMarge)) << "marge";
    EXPECT_TRUE(CouleurPrès(im, Px(540), Px(250), Couleurs::Rouge)) << "tube";
    EXPECT_FALSE(CouleurPrès(im, Px(850), Px(250), Couleurs::Rouge, 0)) << "le coude coupe le coin";
    EXPECT_TRUE(CouleurPrès(im, Px(600), Px(780), CouleurCollecteurSurHachures)) << "collecteur";
    // Le côté d'alignement (en haut) en rouge sombre, par-dessus le plan.
    EXPECT_EQ(Rvb(im, Px(600), Px(100) + 2), CouleurRVB(CouleurCôtéAlignement)) << "côté d'alignement";
    // Le contour de la pièce en vert olive.
    EXPECT_TRUE(CouleurPrès(im, Px(500), Px(800), CouleurGrillePose)) << "contour";
    // La chambre n'est pas hachurée : le fond du canevas, ses murs dans leur couleur.
    EXPECT_EQ(Rvb(im, Px(1500), Px(450)), 0xFFFFFFu) << "chambre";
    EXPECT_TRUE(CouleurPrès(im, Px(1800), Px(450), CouleurMur)) << "mur de la chambre";

    e.session.brancheCanevas(&e.couches);
}

} // namespace essai_hachures_rendu

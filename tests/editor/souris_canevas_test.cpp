// Le bouton enfoncé sur le canevas : zoom et ses bornes, angle droit du bouton droit,
// étalonnage de l'image de fond, rectangle de Ctrl, texte multiple, fin d'un mode
// d'aimant, bouton droit qui annule une sélection ; le relâchement et le clic.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/genres_objets.h"

namespace {

using B = BoutonBarre;

void Enfonce(ÉditeurEssai& e, QPointF p, BoutonSouris b = BoutonSouris::Gauche, int touches = 0)
{
    e.session.Picture2_MouseDown(b, touches, p.x(), p.y());
}

} // namespace

TEST(SourisCanevas, PasDuZoomEtSesBornes)
{
    struct Cas {
        const char* quoi;
        B bouton;
        double avant;
        int touches;
        double après;
        CurseurVue curseur;
    };
    const QList<Cas> cas = {
        {"zoom plus", B::ZoomPlus, 5, 0, 6, CurseurVue::ZoomAvant},
        {"zoom plus avec Majuscule", B::ZoomPlus, 5, Modificateurs::Majuscule, 10, CurseurVue::ZoomAvant},
        {"zoom plus sans borne haute", B::ZoomPlus, 60, Modificateurs::Ctrl, 65, CurseurVue::ZoomAvant},
        {"zoom moins", B::ZoomMoins, 5, 0, 4, CurseurVue::ZoomArrière},
        {"zoom moins de 2 à 1", B::ZoomMoins, 2, 0, 1, CurseurVue::ZoomArrière},
        {"zoom moins à 1 : le mode finit", B::ZoomMoins, 1, 0, 1, CurseurVue::Aucun},
        {"zoom moins avec Majuscule depuis 5 : rien", B::ZoomMoins, 5, Modificateurs::Majuscule, 5,
         CurseurVue::ZoomArrière},
        {"zoom moins avec Majuscule depuis 12", B::ZoomMoins, 12, Modificateurs::Majuscule, 7, CurseurVue::ZoomArrière},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        e.plan.vue.fixeZoom(c.avant);
        e.presse(c.bouton);
        Enfonce(e, {4000, 3000}, BoutonSouris::Gauche, c.touches);
        EXPECT_EQ(e.plan.vue.Zoom(), c.après);
        EXPECT_EQ(e.com().ModeCurseur, c.curseur);
    }
}

TEST(SourisCanevas, ZoomCentréSurLePointCliqué)
{
    ÉditeurEssai e;
    e.plan.vue.DéfilementH = 2000;
    e.plan.vue.DéfilementV = 1500;
    // Un mur commencé : ses points gardent leur place dans le plan.
    e.presse(B::MurExtérieur);
    e.clicPlan(-1500, -1200);
    const QPointF clic(4000, 3000);
    const double x = e.plan.vue.planX(clic.x()), y = e.plan.vue.planY(clic.y());
    e.presse(B::ZoomPlus);
    Enfonce(e, clic, BoutonSouris::Gauche, Modificateurs::Majuscule);
    EXPECT_EQ(e.plan.vue.Zoom(), 10);
    // Le point cliqué au centre du canevas (15000 × 12000).
    EXPECT_NEAR(e.plan.vue.canevasX(x), 7500, 10);
    EXPECT_NEAR(e.plan.vue.canevasY(y), 6000, 10);
    EXPECT_EQ(e.plan.travail.PointDépartX.nombre(), e.canevas(-1500, -1200).x());
    EXPECT_EQ(e.é().PremierPointY, e.canevas(-1500, -1200).y());

    // Une barre qui sortirait de ses bornes : la vue garde son défilement, le zoom change.
    e.plan.vue.DéfilementH = 0;
    e.plan.vue.DéfilementV = 0;
    Enfonce(e, {14000, 11000});
    EXPECT_EQ(e.plan.vue.Zoom(), 11);
    EXPECT_EQ(e.plan.vue.DéfilementH, 0);
    EXPECT_EQ(e.plan.vue.DéfilementV, 0);
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
}

TEST(SourisCanevas, LeClicGaucheNEstPasAlignéParLAngleDroit)
{
    // L'élastique est aligné (à moins de 200 du point de départ sur un axe) ; un clic
    // gauche sans longueur dans la boîte garde le point cliqué tel quel.
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clic({5000, 5000});
    e.bouge({5150, 5150}); // à 150 sur les deux axes : l'élastique tombe sur le départ
    EXPECT_EQ(e.é().LongueurCourante, 0);
    EXPECT_FALSE(e.é().boîte.visible); // « 0.00° ; 0.00 m » ne se montre pas
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 5150, 7000);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetX2.at(1).nombre(), e.plan.vue.planX(5150));
    EXPECT_EQ(e.plan.ObjetY2.at(1).nombre(), e.plan.vue.planY(7000));
}

TEST(SourisCanevas, ÉtalonnageDeLImageDeFond)
{
    ÉditeurEssai e;
    e.plan.CheminImageFond = QStringLiteral("fond.bmp");
    e.presse(B::ÉchelleFond);
    ASSERT_EQ(e.plan.communs.ModeEchelle, -1);
    // Deux clics de 1000 twips au zoom 5 : 2.00 m ; n'importe quel bouton.
    Enfonce(e, {1000.4, 2000});
    Enfonce(e, {2000.4, 2000}, BoutonSouris::Droit);
    Enfonce(e, {0, 0});
    Enfonce(e, {3000, 4000});
    EXPECT_EQ(e.fenêtres.dimensions, (QStringList{QStringLiteral("2.00"), QStringLiteral("10.00")}));
    EXPECT_EQ(e.plan.travail.NbPoints, 0);
    // Rien d'autre : pas de tracé, pas de sélection.
    EXPECT_EQ(e.objets(), 0);
}

TEST(SourisCanevas, TexteMultipleEtFinDuModeAimant)
{
    ÉditeurEssai e;
    e.presse(B::TexteMultiple);
    Enfonce(e, {3000, 2000});
    EXPECT_EQ(e.fenêtres.saisiesTexte, (QList<QPointF>{{3000, 2000}}));
    EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 0);
    // La fenêtre fermée sans validation : aucun texte, la commande finit.
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.com().PrimitiveCourante, QString());
    e.presse(B::TexteMultiple);
    Enfonce(e, {3000, 2000}, BoutonSouris::Droit);
    EXPECT_EQ(e.fenêtres.saisiesTexte.size(), 1);
    EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 0);
    EXPECT_EQ(e.port.aide, AideRepos());

    // Le bouton droit dans le mode d'un aimant le finit sans annuler le tracé.
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.presse(B::AimantCentre);
    EXPECT_EQ(e.com().ModeCurseur, CurseurVue::Aimant);
    const int allumages = e.port.allumages;
    Enfonce(e, e.canevas(300, 300), BoutonSouris::Droit);
    EXPECT_EQ(e.com().ModeCurseur, CurseurVue::Aucun);
    EXPECT_EQ(e.port.allumages, allumages + 1);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::Ligne);
    EXPECT_EQ(e.com().EtapeSaisie, 1);
}

TEST(SourisCanevas, BoutonDroitSansCommande)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 1000, 0, 9498256, 4));
    // Rien de choisi : le bouton « Propriétés » se cache.
    e.port.boutonPropriétés = true;
    e.clicPlan(500, 600, BoutonSouris::Droit);
    EXPECT_FALSE(e.port.boutonPropriétés);
    // Un clic dans le vide ne choisit rien ; un clic sur le mur le choisit. Aucun ne laisse
    // le drapeau d'occupation levé.
    e.clicPlan(500, 600);
    EXPECT_TRUE(e.é().sélection.estVide());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    e.clicPlan(500, 0);
    ASSERT_FALSE(e.é().sélection.estVide());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    EXPECT_TRUE(e.port.boutonPropriétés);
    EXPECT_TRUE(e.port.actifs[B::Gommer]);
    e.clicPlan(500, 600, BoutonSouris::Droit);
    EXPECT_TRUE(e.é().sélection.estVide());
    EXPECT_EQ(e.plan.ObjetSélectionné, 0);
    EXPECT_FALSE(e.port.boutonPropriétés);
    EXPECT_EQ(e.port.aide, AideRepos());
}

TEST(SourisCanevas, ClicDUnCollecteur)
{
    ÉditeurEssai e;
    e.presse(B::Collecteur);
    e.clicPlan(0, 0);
    EXPECT_EQ(e.port.collecteurs, 1);
    // La boîte n'est pas armée par l'aimant : elle est lue, la pose est finie.
    e.clicPlan(60, 0);
    EXPECT_EQ(e.com().PoseCollecteur, 0);
    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetType.at(1).texte(), TypesObjets::Collecteur);
    // Un collecteur n'a qu'un segment : la commande finit, sans dialogue.
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    EXPECT_TRUE(e.port.dialoguesParoi.isEmpty());
    EXPECT_EQ(e.port.aide, AideRepos());
    e.clicPlan(100, 0);
    EXPECT_EQ(e.port.collecteurs, 1);
}

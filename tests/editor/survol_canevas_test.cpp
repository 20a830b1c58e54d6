// Le pointeur qui bouge sur le canevas : l'angle droit de l'élastique, le glissé de la
// vue et ses bornes, l'aperçu d'une pièce rectangulaire et d'un tube, l'indication d'une
// pièce sans déperditions, rien tant qu'un objet est choisi ; la clé de la sélection et
// ses poignées, qui gardent leur signe.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/genres_objets.h"

namespace {

using B = BoutonBarre;

QList<OpérationDessin> Lignes(const ÉditeurEssai& e)
{
    return e.couches.suivi.opérations(OpérationDessin::Genre::Ligne);
}

} // namespace

TEST(SurvolCanevas, AngleDroitDeLÉlastique)
{
    struct Cas {
        QPointF pointeur; // décalage sur le canevas depuis le point de départ
        double longueur;  // LongueurCourante
        double angle;
    };
    const QList<Cas> cas = {
        {{150, 150}, 0, 0},      // à moins de 200 sur les deux axes : sur le point de départ
        {{199, 3000}, 30, 270},  // aligné en x
        {{200, 3000}, std::hypot(2, 30), 270 + std::atan(2.0 / 30) * 180 / M_PI},
        {{-3000, -199}, 30, 180},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pointeur.x());
        ÉditeurEssai e;
        e.presse(B::MurExtérieur);
        e.clic({6000, 6000});
        e.bouge(QPointF(6000, 6000) + c.pointeur);
        EXPECT_NEAR(e.é().LongueurCourante, c.longueur, 1e-9);
        EXPECT_NEAR(e.é().AngleCourant, c.angle, 1e-9);
    }
    // Sans l'angle droit, rien n'est aligné.
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clic({6000, 6000});
    e.touche(Code(CodeTouche::F8));
    e.bouge({6150, 6150});
    EXPECT_NEAR(e.é().LongueurCourante, std::hypot(150, 150) / 100, 1e-9);
}

TEST(SurvolCanevas, VueGlisséeEtSesBornes)
{
    ÉditeurEssai e;
    e.presse(B::MurExtérieur);
    e.clicPlan(0, 0);
    e.clicPlan(400, 0); // un mur fini : l'élastique part de son bout
    e.presse(B::DéplacementVue);
    e.plan.vue.DéfilementH = 31500;
    e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, 5000, 5000);
    // Au-delà de la borne de la barre : rien ne bouge.
    e.session.Picture2_MouseMove(0, 5500, 5000);
    EXPECT_EQ(e.plan.vue.DéfilementH, 31500);
    // Revenu dans les bornes : le déplacement entier depuis le dernier point appliqué.
    e.session.Picture2_MouseMove(0, 5250, 5100);
    EXPECT_EQ(e.plan.vue.DéfilementH, 31550);
    EXPECT_EQ(e.plan.vue.DéfilementV, 220);
    e.session.Picture2_MouseUp(BoutonSouris::Gauche, 0, 5250, 5100);
    // Le point de départ et le premier point gardent leur place dans le plan.
    EXPECT_DOUBLE_EQ(e.plan.vue.planX(e.plan.travail.PointDépartX.nombre()), 400);
    EXPECT_DOUBLE_EQ(e.plan.vue.planY(e.plan.travail.PointDépartY.nombre()), 0);
    EXPECT_DOUBLE_EQ(e.plan.vue.planX(e.é().PremierPointX), 0);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::Ligne);
}

TEST(SurvolCanevas, AperçusDesPolylignes)
{
    // Une surface avec Ctrl : la boîte tant qu'aucun côté n'est posé, puis le pointillé rouge.
    ÉditeurEssai e;
    e.presse(B::Surface);
    e.touche(Code(CodeTouche::Ctrl));
    e.clicPlan(0, 0);
    e.bouge(e.canevas(300, 200));
    EXPECT_EQ(e.couches.suivi.opérations(OpérationDessin::Genre::Boîte).size(), 1);
    EXPECT_EQ(e.com().ToucheEnfoncée, 17);
    e.com().ToucheEnfoncée = 0;
    e.clicPlan(300, 0);
    e.com().ToucheEnfoncée = 17;
    e.bouge(e.canevas(300, 200));
    ASSERT_FALSE(Lignes(e).isEmpty());
    EXPECT_EQ(Lignes(e).last().couleur, Couleurs::Rouge);
    EXPECT_EQ(Lignes(e).last().styleTrait, StyleTrait::Points);
    EXPECT_EQ(e.com().ToucheEnfoncée, 0);

    // Un tube : rouge, rouge foncé pendant l'enveloppe.
    ÉditeurEssai t;
    Ajoute(t.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    t.presse(B::Tube);
    t.clicPlan(100, 100);
    t.clicPlan(300, 100);
    t.bouge(t.canevas(300, 300));
    EXPECT_EQ(Lignes(t).last().couleur, Couleurs::Rouge);
    EXPECT_EQ(Lignes(t).last().épaisseur, 3);
    t.presse(B::TubeDansLocal);
    t.bouge(t.canevas(300, 400));
    EXPECT_EQ(Lignes(t).last().couleur, Couleur(128));
}

TEST(SurvolCanevas, PièceSansDéperditionsEtObjetChoisi)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{2000, 0}, {3000, 0}, {3000, 800}, {2000, 800}, {2000, 0}},
                             2330219));
    e.plan.ObjetPièceDonnées[1] = QStringLiteral("   £a£b£c£   £   £     ");
    e.plan.ObjetPièceDonnées[2] = QStringLiteral("1\u00A0234£a£b£c£   £   £     ");
    e.propriétés.fixeTexte(6, 1, QStringLiteral("x"));
    e.bouge(e.canevas(2500, 400));
    EXPECT_EQ(e.plan.ObjetSélectionné, 2);
    EXPECT_NE(e.port.aide, QStringLiteral("Clic dans la surface pour calculer les déperditions, (commande de propriétés)."));
    e.bouge(e.canevas(500, 400));
    EXPECT_EQ(e.plan.ObjetSélectionné, 1);
    EXPECT_EQ(e.port.aide, QStringLiteral("Clic dans la surface pour calculer les déperditions, (commande de propriétés)."));
    EXPECT_TRUE(e.propriétés.texte(6, 1).isEmpty());
    // Chaque pièce trouvée a sa feuille de propriétés, écrite sans recalcul.
    EXPECT_EQ(e.port.feuillesPièce, (QList<int>{2, 1}));
    EXPECT_EQ(e.port.remplissageFeuillePièce, 1);
    // Hors des pièces, la grille se vide et l'objet survolé reste le dernier trouvé.
    e.bouge(e.canevas(1500, 400));
    EXPECT_EQ(e.plan.ObjetSélectionné, 1);

    // Un objet choisi : le survol ne cherche plus de pièce.
    e.clicPlan(2500, 400);
    ASSERT_EQ(e.é().sélection.genre, SélectionPlan::Genre::Pièce);
    e.plan.ObjetSélectionné = 7;
    e.bouge(e.canevas(500, 400));
    EXPECT_EQ(e.plan.ObjetSélectionné, 7);
    // La couche du plan n'est pas redessinée par le survol des pièces.
    e.touche(CodeTouche::Échap);
    const qsizetype redessins = e.couches.redessinsDuPlan();
    e.bouge(e.canevas(500, 400));
    e.bouge(e.canevas(2500, 400));
    e.bouge(e.canevas(510, 400));
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins);
}

TEST(SurvolCanevas, LaCléDeLaSélectionGardeSonSigne)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), -300, -224, 500, -224, 9498256, 4));
    // Le mur en haut à gauche du canevas : son début a des coordonnées négatives.
    e.plan.vue.DéfilementH = 200;
    e.plan.vue.DéfilementV = 250;
    e.clicPlan(300, -224);
    ASSERT_EQ(e.é().sélection.objet, 1);
    EXPECT_EQ(e.session.SélectionCourante(), QStringLiteral("1--500-130-3500-130"));
    // Les poignées sont à leur place, pas en miroir.
    const QList<OpérationDessin> boîtes = e.couches.suivi.opérations(OpérationDessin::Genre::Boîte);
    ASSERT_EQ(boîtes.size(), 2);
    EXPECT_EQ(boîtes[0].points[0].x, -500 - 70);
    EXPECT_EQ(boîtes[1].points[0].x, 3500 - 70);
    // Elles suivent le zoom.
    e.plan.vue.fixeZoom(10);
    EXPECT_EQ(e.session.SélectionCourante(), QStringLiteral("1--1000-260-7000-260"));
}

TEST(SurvolCanevas, EnveloppeSansPointDAncrage)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}, {0, 0}}, 2330219));
    e.presse(B::Tube);
    e.clicPlan(100, 100);
    e.clicPlan(300, 100);
    const QString tube = e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte();
    e.presse(B::TubeDansLocal);
    e.port.actifs[B::TubeDansLocal] = true;
    e.session.Picture2_MouseDown(BoutonSouris::Droit, 0, e.canevas(300, 100).x(), e.canevas(300, 100).y());
    EXPECT_FALSE(e.port.actifs[B::TubeDansLocal]);
    EXPECT_EQ(e.plan.travail.TraceEnveloppe, 0);
    EXPECT_EQ(e.plan.ObjetX1.at(e.plan.IndiceObjetEnCours()).texte(), tube);
    EXPECT_EQ(e.com().PrimitiveCourante, Primitives::PolyLigne);
}

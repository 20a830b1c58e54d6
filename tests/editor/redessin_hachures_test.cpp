// Le plan redessiné sur la couche des hachures : ce qui s'y dessine et ce qui n'y est
// pas, couleurs et largeurs, tubes avec leurs coudes, textes, mire, objets hors de la
// zone visible.

#include "editor/plan_essai.h"

#include "core/enregistreur_dessin.h"
#include "editor/redessin_hachures.h"

#include <gtest/gtest.h>

namespace essai_redessin_hachures {

namespace {

using Genre = OpérationDessin::Genre;

struct Rendu {
    ModèlePlan plan;
    EnregistreurDessin calque{15000, 9000};
    QList<TexteDessin> textes;

    Rendu()
    {
        VueUnitaire(plan);
        plan.communs.RayonCourbure = 100;
        calque.couleurFond = CouleurFondHachures;
    }
    RésultatSurHachures redessine(CurseurVue curseur = CurseurVue::Aucun, std::optional<QRectF> zone = {})
    {
        calque.oublie();
        return RedessineSurHachures(plan, calque, textes, curseur, zone);
    }
};

} // namespace

TEST(RedessinSurHachures, CeQuiSeDessine)
{
    Rendu r;
    ModèlePlan& plan = r.plan;
    Ajoute(plan, Ligne("Mur Extérieur", "Mur", 0, 0, 1000, 0, 9498256, 4, QStringLiteral("Fenêtre£1£")));
    Ajoute(plan, Ligne("Collecteur", "Collecteur", 100, 100, 200, 100, 255, 6));
    Ajoute(plan, Polyligne("Surface", {{0, 0}, {500, 0}, {500, 500}, {0, 0}}, 2330219));
    Ajoute(plan, Polyligne("2Tubes", {{0, 0}, {500, 0}, {500, 500}}, 255, 2));
    ObjetEssai cercle;
    cercle.primitive = QStringLiteral("Cercle");
    cercle.x1 = 300, cercle.y1 = 300, cercle.x2 = 50, cercle.couleur = 32768;
    Ajoute(plan, cercle);
    ObjetEssai secteur = cercle;
    secteur.primitive = QStringLiteral("Secteur");
    secteur.angleDébut = 0, secteur.angleFin = 90;
    Ajoute(plan, secteur);
    ObjetEssai rect;
    rect.primitive = QStringLiteral("Rect");
    rect.x1 = 10, rect.y1 = 20, rect.x2 = 30, rect.y2 = 40, rect.couleur = Valeur(), rect.épaisseur = 0;
    Ajoute(plan, rect);
    // La surface en cours de tracé, dans l'emplacement en construction.
    Pose(plan, plan.IndiceObjetEnCours(), Polyligne("Surface", {{0, 600}, {400, 600}, {400, 900}}, 2330219));

    const RésultatSurHachures résultat = r.redessine();
    EXPECT_TRUE(résultat.dessiné);
    EXPECT_FALSE(résultat.sommetPrécédentRemisÀZéro);
    const QList<OpérationDessin> lignes = r.calque.opérations(Genre::Ligne);
    // Le mur sans ses baies, le collecteur, les deux côtés de la surface en construction.
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0].points, (QList<PointDessin>{{0, 0}, {1000, 0}}));
    EXPECT_EQ(lignes[0].couleur, 9498256u);
    EXPECT_EQ(lignes[0].épaisseur, 4);
    EXPECT_EQ(lignes[1].épaisseur, 6);
    for (int i : {2, 3}) {
        EXPECT_EQ(lignes[i].couleur, Couleurs::Rouge);
        EXPECT_EQ(lignes[i].épaisseur, 1);
    }
    const QList<OpérationDessin> cercles = r.calque.opérations(Genre::Cercle);
    ASSERT_EQ(cercles.size(), 2);
    EXPECT_FALSE(cercles[0].début);
    ASSERT_TRUE(cercles[1].début && cercles[1].fin);
    EXPECT_DOUBLE_EQ(*cercles[1].début, -0.0);
    EXPECT_NEAR(*cercles[1].fin, -Pi / 2, 1e-4);
    // Couleur vide : noir ; largeur nulle : 1. Le modèle n'est pas touché.
    const QList<OpérationDessin> boîtes = r.calque.opérations(Genre::Boîte);
    ASSERT_EQ(boîtes.size(), 1);
    EXPECT_EQ(boîtes[0].couleur, Couleurs::Noir);
    EXPECT_EQ(boîtes[0].épaisseur, 1);

    // Occupé : rien.
    plan.drapeaux.EtatTraitement = 1;
    EXPECT_FALSE(r.redessine().dessiné);
    EXPECT_TRUE(r.calque.opérations().isEmpty());
}

TEST(RedessinSurHachures, TubesTextesMireEtZone)
{
    Rendu r;
    ModèlePlan& plan = r.plan;
    // Un tube d'un seul côté : un trait dans sa couleur et sa largeur.
    Ajoute(plan, Polyligne("Tube", {{0, 0}, {1000, 0}}, 16711680, 2));
    RésultatSurHachures résultat = r.redessine();
    EXPECT_TRUE(résultat.sommetPrécédentRemisÀZéro);
    QList<OpérationDessin> lignes = r.calque.opérations(Genre::Ligne);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].couleur, 16711680u);
    EXPECT_EQ(lignes[0].épaisseur, 2);

    // Deux côtés : effacé dans le fond de la couche, puis des morceaux rouges de largeur 3
    // et l'arc d'un virage à gauche.
    Pose(plan, 1, Polyligne("Tube", {{0, 1000}, {1000, 1000}, {1000, 0}}, 16711680, 2));
    r.redessine();
    lignes = r.calque.opérations(Genre::Ligne);
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[1].couleur, CouleurFondHachures);
    EXPECT_EQ(lignes[1].épaisseur, 2);
    EXPECT_EQ(lignes[2].couleur, Couleurs::Rouge);
    EXPECT_EQ(lignes[2].épaisseur, 3);
    const QList<OpérationDessin> arcs = r.calque.opérations(Genre::Cercle);
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_EQ(arcs[0].couleur, Couleurs::Rouge);
    EXPECT_NEAR(arcs[0].points.front().x, 900, 0.01);
    EXPECT_NEAR(arcs[0].points.front().y, 900, 0.01);
    EXPECT_DOUBLE_EQ(arcs[0].rayon, 100);

    // Hors de la zone visible, le tube n'est pas tracé.
    r.redessine(CurseurVue::Aucun, QRectF(5000, 5000, 1000, 1000));
    EXPECT_TRUE(r.calque.opérations(Genre::Ligne).isEmpty());

    // Les textes du dernier redessin du canevas, sur leur fond blanc élargi de 80 ; la
    // mire en zoom avant.
    r.textes = {{QStringLiteral("Séjour"), 200, 300}, {QString(), 0, 0}};
    r.redessine(CurseurVue::ZoomAvant);
    const QList<OpérationDessin> textes = r.calque.opérations(Genre::Texte);
    ASSERT_EQ(textes.size(), 1);
    EXPECT_EQ(textes[0].texte, QStringLiteral("Séjour"));
    const QList<OpérationDessin> fonds = r.calque.opérations(Genre::Boîte);
    ASSERT_EQ(fonds.size(), 1);
    EXPECT_EQ(fonds[0].couleur, Couleurs::Blanc);
    EXPECT_TRUE(fonds[0].plein);
    EXPECT_EQ(fonds[0].points.front(), (PointDessin{200, 300}));
    const QList<OpérationDessin> mire = r.calque.opérations(Genre::Cercle);
    ASSERT_FALSE(mire.isEmpty());
    EXPECT_EQ(mire.last().rayon, 900);
    EXPECT_EQ(mire.last().styleTrait, StyleTrait::Tirets);
}

} // namespace essai_redessin_hachures

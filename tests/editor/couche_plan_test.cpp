// La couche retenue du plan : elle n'est redessinée que quand le plan, la vue, le fond ou
// le canevas ont changé — jamais à un mouvement du pointeur qui ne change rien.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "editor/couche_plan.h"

TEST(CouchePlan, CeQuiLaRendPérimée)
{
    struct Cas {
        const char* quoi;
        std::function<void(ModèlePlan&)> change;
        bool àJour;
    };
    const QList<Cas> cas = {
        {"rien", [](ModèlePlan&) {}, true},
        {"une lecture constante", [](ModèlePlan& p) { (void)static_cast<const ModèlePlan&>(p).ObjetX1.at(1).nombre(); },
         true},
        {"une coordonnée", [](ModèlePlan& p) { p.ObjetX2[1] = Valeur(999.0); }, false},
        {"la même valeur réécrite", [](ModèlePlan& p) { p.ObjetCouleur[1] = p.ObjetCouleur.at(1); }, false},
        {"un objet de plus", [](ModèlePlan& p) { ASSERT_TRUE(p.RedimensionneVariables().réussi()); }, false},
        {"un objet supprimé", [](ModèlePlan& p) { ASSERT_TRUE(p.supprime(1).réussi()); }, false},
        {"le zoom", [](ModèlePlan& p) { p.vue.fixeZoom(6); }, false},
        {"le défilement", [](ModèlePlan& p) { p.vue.DéfilementV = 17; }, false},
        {"l'image de fond", [](ModèlePlan& p) { p.CheminImageFond = QStringLiteral("fond.bmp"); }, false},
        {"le rayon de courbure", [](ModèlePlan& p) { p.communs.RayonCourbure = 30; }, false},
        {"la sélection", [](ModèlePlan& p) { p.ObjetSélectionné = 1; }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ModèlePlan plan;
        Ajoute(plan, Ligne(QStringLiteral("Mur Extérieur"), QStringLiteral("Mur"), 0, 0, 100, 0, 9498256, 4));
        CouchePlan couche;
        const ContexteRedessin contexte;
        EXPECT_FALSE(couche.àJour(plan, contexte, 1000, 800));
        couche.retient(plan, contexte, 1000, 800);
        c.change(plan);
        EXPECT_EQ(couche.àJour(plan, contexte, 1000, 800), c.àJour);
    }
    // Une autre taille de canevas, un autre type de chauffage.
    ModèlePlan plan;
    CouchePlan couche;
    ContexteRedessin contexte;
    couche.retient(plan, contexte, 1000, 800);
    EXPECT_FALSE(couche.àJour(plan, contexte, 1000, 801));
    contexte.PlancherChauffant = true;
    EXPECT_FALSE(couche.àJour(plan, contexte, 1000, 800));
}

TEST(CouchePlan, LeSurvolNeRedessinePasLePlan)
{
    ÉditeurEssai e;
    e.presse(BoutonBarre::MurExtérieur);
    e.clicPlan(0, 0);
    const qsizetype redessins = e.couches.redessinsDuPlan();
    // L'élastique suit le pointeur sur la couche de suivi ; la couche du plan reste.
    for (int i = 0; i < 20; ++i)
        e.bouge(e.canevas(100 + 37 * i, 400));
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins);
    const QList<OpérationDessin> élastique = e.couches.suivi.opérations(OpérationDessin::Genre::Ligne);
    ASSERT_EQ(élastique.size(), 1);
    EXPECT_EQ(élastique.front().points.last(), (PointDessin{e.canevas(803, 400).x(), e.canevas(803, 400).y()}));
    // Un mur de plus : la couche du plan se redessine une fois.
    e.clicPlan(800, 0);
    e.bouge(e.canevas(800, 300));
    e.bouge(e.canevas(800, 350));
    EXPECT_EQ(e.couches.redessinsDuPlan(), redessins + 1);
    EXPECT_FALSE(e.couches.plan.opérations(OpérationDessin::Genre::Ligne).isEmpty());
}

// Le plan tel que le dernier recalcul des pièces l'a vu : ce qui change leurs pertes (un mur
// déplacé, effacé, ajouté, son enregistrement, celui d'une pièce) dit que le plan a changé ;
// le reste (la couleur d'un trait, la perte que le recalcul écrit, le patron de l'objet en
// construction, une écriture qui remet ce qui y était) ne le dit pas.

#include "heatloss/plan_recalcule.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_plan_recalcule {

using namespace PlanPertes;

TEST(PlanRecalculé, ChangéSeulementParCeQuiChangeLesPertes)
{
    struct Cas {
        const char* quoi;
        std::function<void(ModèlePlan&)> change;
        bool changé;
    };
    const QList<Cas> cas = {
        {"rien", [](ModèlePlan&) {}, false},
        {"la cloison réécrite telle qu'elle est",
         [](ModèlePlan& p) {
             p.ObjetX1[2] = p.ObjetX1.at(2);
             p.ObjetParoi[2] = QString(p.ObjetParoi.at(2));
         },
         false},
        {"la couleur et l'épaisseur d'un mur", [](ModèlePlan& p) { p.ObjetCouleur[1] = 255, p.ObjetEpaisseur[1] = 2; },
         false},
        {"la perte écrite dans les données de la pièce",
         [](ModèlePlan& p) { p.ObjetPièceDonnées[4] = QStringLiteral("1 234£a£b££0£20.00£50.00"); }, false},
        {"le patron de l'objet en construction",
         [](ModèlePlan& p) {
             const int patron = p.IndiceObjetEnCours();
             p.ObjetPrimitive[patron] = Valeur(QStringLiteral("Line"));
             p.ObjetType[patron] = Valeur(QStringLiteral("Mur Extérieur"));
             p.ObjetX1[patron] = 0, p.ObjetY1[patron] = 400, p.ObjetX2[patron] = 0, p.ObjetY2[patron] = 0;
         },
         false},
        {"la cloison déplacée de 0.30 m",
         [](ModèlePlan& p) { p.ObjetX1[2] = p.ObjetX1.at(2).nombre() + 30, p.ObjetX2[2] = p.ObjetX2.at(2).nombre() + 30; },
         true},
        {"le mur du bas devenu une épure", [](ModèlePlan& p) { p.ObjetType[3] = Valeur(QStringLiteral("Epure")); },
         true},
        {"l'enregistrement de la cloison", [](ModèlePlan& p) { p.ObjetParoi[2] = p.ObjetParoi.at(2) + u'x'; }, true},
        {"les baies du mur du haut", [](ModèlePlan& p) { p.ObjetBaies[1] = QStringLiteral("Fenêtre£3£"); }, true},
        {"la température de la pièce",
         [](ModèlePlan& p) { p.ObjetPièce[4] = QString(p.ObjetPièce.at(4)).replace(QStringLiteral("-20-"), QStringLiteral("-18-")); },
         true},
        {"le mur du patron terminé",
         [](ModèlePlan& p) {
             const int patron = p.IndiceObjetEnCours();
             PoseLigne(p, patron, QStringLiteral("Mur Extérieur"), {0, 400}, {0, 0});
             ASSERT_TRUE(p.RedimensionneVariables().réussi());
         },
         true},
        {"le mur du bas effacé", [](ModèlePlan& p) { ASSERT_TRUE(p.supprime(3).réussi()); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Étude e;
        PlanRecalculé vu;
        EXPECT_TRUE(vu.changé(e.plan)) << "rien n'est encore retenu";
        vu.retient(e.plan);
        EXPECT_FALSE(vu.changé(e.plan));
        c.change(e.plan);
        EXPECT_EQ(vu.changé(e.plan), c.changé);
    }
}

// La cloison déplacée, le plan retenu, puis ramenée aussitôt : les mêmes éléments écrits
// deux fois de suite, sans que personne ne relise le plan entre les deux, changent encore
// le plan. Un plan remplacé par sa copie, ou par un plan relu du même contenu, ne change
// pas.
TEST(PlanRecalculé, ÉlémentRéécritAprèsUnRecalculEtPlanRemplacé)
{
    Étude e;
    ModèlePlan& p = e.plan;
    PlanRecalculé vu;
    vu.retient(p);
    for (const double d : {30.0, -30.0, 30.0}) {
        p.ObjetX1[2] = p.ObjetX1.at(2).nombre() + d;
        p.ObjetX2[2] = p.ObjetX2.at(2).nombre() + d;
        EXPECT_TRUE(vu.changé(p)) << d;
        vu.retient(p);
        EXPECT_FALSE(vu.changé(p)) << d;
    }

    const ModèlePlan copie = p;
    p = copie;
    EXPECT_FALSE(vu.changé(p));
    ModèlePlan relu;
    ASSERT_TRUE(relu.dimensionnePourChargement(p.nombreObjets()).réussi());
    for (int k = 1; k <= p.nombreObjets(); ++k)
        relu.pose(k, p.objet(k));
    p = relu;
    EXPECT_FALSE(vu.changé(p));
    p.ObjetY1[3] = p.ObjetY1.at(3).nombre() + 1;
    EXPECT_TRUE(vu.changé(p));
}

} // namespace essai_plan_recalcule

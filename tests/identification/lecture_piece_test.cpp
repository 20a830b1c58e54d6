// `LecturePièce` : les champs d'un enregistrement de pièce et la distance de chaque côté,
// celle qui se lit 0 prenant le défaut du mur sous le côté.

#include "core/drapeaux_traitement.h"
#include "core/parametrage.h"
#include "heatloss/plan_pertes.h"
#include "identification/lecture_piece.h"

#include <gtest/gtest.h>

namespace essai_lecture_piece {

using namespace PlanPertes;

TEST(LecturePièce, ChampsEtDistances)
{
    // Le Séjour : haut et bas sur des murs extérieurs (0.30), droite sur une cloison
    // (0.10), gauche sans mur (0.00).
    const DistancesPose pose{QStringLiteral("0.30"), QStringLiteral("0.10")};
    struct Cas {
        const char* titre;
        QString enregistrement;
        int côtés;
        QStringList distances;
    };
    const Cas cas[] = {
        {"pièce qu'on vient de fermer", QStringLiteral("4-1-Pièce 3-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), 4,
         {"0.30", "0.10", "0.30", "0.00"}},
        {"0.00 prend le défaut, 0.35 reste", QStringLiteral("4-2-S-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.00-0.35-"),
         4, {"0.30", "0.35", "0.30", "0.00"}},
        {"distances finies trop tôt", QStringLiteral("4-1-S-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-0.45-"), 4,
         {"0.45", "0.10", "0.30", "0.00"}},
        {"aucun côté", QStringLiteral("0-1-S-0.20-20- - - - -0-0-0.50-0.90-5.00-2-0-    -"), 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Étude é;
        é.plan.ObjetPièce[4] = c.enregistrement;
        const std::optional<PièceLue> lue = LecturePièce(é.plan, 4, pose);
        ASSERT_TRUE(lue.has_value());
        EXPECT_EQ(lue->nombreCôtés, c.côtés);
        EXPECT_EQ(lue->distances, c.distances);
        if (c.côtés > 0) {
            EXPECT_EQ(lue->champs.pasPose, QStringLiteral("0.20"));
            EXPECT_EQ(lue->champs.codeLignesVerticales, QStringLiteral(" "));
        }
    }

    // Rien pendant un changement du programme, hors des objets, sur un enregistrement vide.
    Étude é;
    é.plan.drapeaux.EtatTraitement = 1;
    EXPECT_FALSE(LecturePièce(é.plan, 4, pose).has_value());
    é.plan.drapeaux.EtatTraitement = 0;
    EXPECT_TRUE(LecturePièce(é.plan, 4, pose).has_value());
    EXPECT_FALSE(LecturePièce(é.plan, 0, pose).has_value());
    EXPECT_FALSE(LecturePièce(é.plan, -3, pose).has_value());
    EXPECT_FALSE(LecturePièce(é.plan, 99, pose).has_value());
    EXPECT_FALSE(LecturePièce(é.plan, 1, pose).has_value()) << "un mur n'a pas d'enregistrement de pièce";
}

} // namespace essai_lecture_piece

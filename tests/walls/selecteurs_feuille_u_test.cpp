/*
 * Checks the table that turns a right click on the sheet into a selector, from the row's label and
 * the clicked column alone. Both count: one label can open a dedicated selector in one column, the
 * catalogue in another and nothing in a third. The message text is then looked up from the
 * selector.
 */
#include "walls/selecteurs_feuille_u.h"

#include "walls/feuille_u.h"

#include <gtest/gtest.h>

TEST(SélecteurClicDroit, LeLibelléDeLaLigneChoisitLeSélecteur)
{
    using S = SélecteurFeuilleU;
    struct Cas {
        const char* libellé;
        int colonne;
        S attendu;
    };
    // Some labels match on their beginning, so text after "(Uf) :" does not matter, while the Ug
    // label must match exactly: one trailing space turns VitrageUg into Aucun in column 9. In
    // column 6, unrecognised or empty labels fall back to Catalogue.
    const Cas cas[] = {
        {"Résistance de sortie mur extérieur", 9, S::RésistanceSortie},
        {"Résistance de sortie mur extérieur", 6, S::Catalogue},
        {"Résistance de sortie mur extérieur", 7, S::Aucun},
        {"Résistance de sortie.", 9, S::RésistanceSortie},
        {"Résistance d'entrée mur extérieur", 9, S::RésistanceEntrée},
        {"Résistance d'entrée.", 9, S::Aucun}, // le vingtième caractère n'est pas un blanc
        {"Aire du plancher en contact avec le sol", 6, S::MessageAire},
        {"Aire du plancher en contact avec le sol", 9, S::MessageAire},
        {"Aire du plancher en contact avec le sol", 8, S::Aucun},
        {"Périmètre du plancher mesuré côté int.", 7, S::MessagePérimètre},
        {"Epai. mur sup., toutes couches comprises", 6, S::MessageÉpaisseurMur},
        {"Conductivité thermique du sol non gelé", 6, S::ConductivitéSol},
        {"Composition du plancher en partie courante", 6, S::MessageComposition},
        {"Coefficient des profils de menuiserie (Uf) : Alu", 6, S::ProfilsMenuiserie},
        {"Coefficient surfacique du vitrage (Ug) :", 9, S::VitrageUg},
        {"Coefficient surfacique du vitrage (Ug) : ", 9, S::Aucun},
        {"Coefficient surfacique du vitrage (Ug) : ", 6, S::Catalogue},
        {"Surface de menuiserie (m²) : L 1.20 x H 1.35", 9, S::AideSurfaceMenuiserie},
        {"Surface de vitrage (m²) : ", 7, S::AideSurfaceVitrage},
        {"Béton plein", 6, S::Catalogue},
        {"", 6, S::Catalogue},
        {"résistance de sortie mur extérieur", 9, S::Aucun}, // la casse compte
        {"Béton plein", 1, S::Aucun},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SélecteurClicDroit(QString::fromUtf8(c.libellé), c.colonne), c.attendu)
            << c.libellé << " / " << c.colonne;
    EXPECT_EQ(MessageSélecteur(S::MessageAire),
              "Entrez la surface de plancher en contact avec le sol dans la colonne d (m) suivante.");
    // Selectors that open something instead of explaining it have no message, and the lookup
    // returns an empty string for them.
    EXPECT_TRUE(MessageSélecteur(S::Catalogue).isEmpty());
}

#include "core/contraste.h"

#include <gtest/gtest.h>

namespace {

// Les couleurs qu'une vue montre pour un texte et son fond : inchangées quand le texte se lit
// (au moins 4,5:1) ; sinon un texte clair garde sa couleur et son fond s'assombrit dans sa
// teinte, un autre texte change dans la sienne, jusqu'à 6:1.
TEST(Contraste, CouleursTexteLisibles)
{
    const Couleur rosePâle = RVB(0xFF, 0xD4, 0xD4), gris = RVB(0x81, 0x81, 0x81);
    const struct {
        const char* nom;
        Couleur texte, fond;
        bool texteGardé, fondGardé;
    } cas[] = {
        {"noir sur blanc", Couleurs::Noir, Couleurs::Blanc, true, true},
        {"blanc sur rouge pur (paroi choisie)", Couleurs::Blanc, Couleurs::Rouge, true, false},
        {"rose pâle sur rouge pur", rosePâle, Couleurs::Rouge, true, false},
        {"rouge pur sur blanc", Couleurs::Rouge, Couleurs::Blanc, false, true},
        {"gris d'invite sur blanc", gris, Couleurs::Blanc, false, true},
        {"gris sur noir", RVB(0x50, 0x50, 0x50), Couleurs::Noir, false, true},
        {"couleurs système : texte des fenêtres sur leur fond", Couleurs::SystèmeTexteFenêtre,
         Couleurs::SystèmeFenêtre, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const CouleursTexte vues = CouleursTexteLisibles(c.texte, c.fond);
        EXPECT_EQ(vues.texte == c.texte, c.texteGardé);
        EXPECT_EQ(vues.fond == c.fond, c.fondGardé);
        const double contraste = Contraste(CouleurRVB(vues.texte), CouleurRVB(vues.fond));
        EXPECT_GE(contraste, c.texteGardé && c.fondGardé ? ContrasteTexteMinimal : ContrasteTexteLisible);
        // Le fond assombri garde sa teinte : du rouge seul.
        if (!c.fondGardé) {
            EXPECT_EQ(CouleurRVB(vues.fond) & 0x00FFFFu, 0u);
        }
    }
}

} // namespace

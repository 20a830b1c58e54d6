/*
 * Checks how a number held as a double becomes a 32-bit colour. CouleurDeNombre answers nothing
 * when the value does not fit, while CouleurOuDéfaut and the colour getters of ValeursCommunes
 * fall back on a default. One table drives both conversions, and the last test covers the shared
 * settings.
 */
#include "core/couleurs.h"
#include "core/zones_travail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Couleurs, LectureVerifieeDUnNombre)
{
    struct Cas {
        const char* nom;
        double valeur;
        std::optional<Couleur> attendue;
    };
    const double infini = std::numeric_limits<double>::infinity();
    // System colours are negative as signed 32-bit values, and the same bits written unsigned are
    // accepted too: 2147483663 - 4294967296 = -2147483633, so both rows give SystèmeBouton.
    const QList<Cas> cas = {
        {"noir", 0, Couleur(0)},
        {"blanc", 16777215, Couleurs::Blanc},
        {"arrondie au pair", 254.5, Couleur(254)},
        {"système signée", -2147483633.0, Couleurs::SystèmeBouton},
        {"système écrite sans signe", 2147483663.0, Couleurs::SystèmeBouton},
        {"plus petite", -2147483648.0, Couleur(std::numeric_limits<qint32>::min())},
        {"plus grande sans signe", 4294967295.0, Couleur(-1)},
        {"au-delà de 32 bits", 4294967296.0, std::nullopt},
        {"en deçà de 32 bits", -2147483649.0, std::nullopt},
        {"immense", 1e300, std::nullopt},
        {"immense négative", -1e300, std::nullopt},
        {"infinie", infini, std::nullopt},
        {"pas un nombre", std::nan(""), std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CouleurDeNombre(c.valeur), c.attendue);
        // No row expects yellow, so a yellow result can only be the default.
        EXPECT_EQ(CouleurOuDéfaut(c.valeur, Couleurs::Jaune), c.attendue.value_or(Couleurs::Jaune));
    }
}

TEST(Couleurs, CouleursCommunesToujoursDefinies)
{
    // Des valeurs communes qui ne tiennent pas une couleur se convertissent en leur
    // couleur par défaut, sans conversion indéfinie.
    ValeursCommunes communs;
    communs.CouleurInterface = 1e300;
    communs.CouleurSaisie = -1e300;
    EXPECT_EQ(communs.couleurInterface(), Couleur(0xF7EBDD));
    EXPECT_EQ(communs.couleurSaisie(), Couleurs::Blanc);
    communs.CouleurInterface = 255;
    // Above the signed range, this wraps to -2147483643, the window system colour.
    communs.CouleurSaisie = 2147483653.0;
    EXPECT_EQ(communs.couleurInterface(), Couleurs::Rouge);
    EXPECT_EQ(communs.couleurSaisie(), Couleurs::SystèmeFenêtre);
}

} // namespace

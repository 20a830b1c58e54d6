#include "core/couleurs.h"
#include "sunpath/couleur_legende.h"
#include "sunpath/course_soleil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace essai_couleur_legende {

namespace {

struct Composantes {
    int r, v, b;
};

Composantes De(Couleur c)
{
    const quint32 rvb = CouleurRVB(c);
    return {int((rvb >> 16) & 0xFF), int((rvb >> 8) & 0xFF), int(rvb & 0xFF)};
}

} // namespace

// Les contrastes de l'écran sRVB : noir sur blanc 21, une couleur sur elle-même 1, et ceux
// des légendes des mois sur le gris des fenêtres (0xEFEFEF) d'avant leur mise au contraste.
TEST(CouleurLegende, Contrastes)
{
    EXPECT_NEAR(Contraste(0x000000, 0xFFFFFF), 21, 1e-9);
    EXPECT_NEAR(Contraste(0x123456, 0x123456), 1, 1e-12);
    EXPECT_NEAR(Contraste(0x80FFFF, 0xEFEFEF), 1.03, 0.01); // « Juin », cyan pâle
    EXPECT_NEAR(Contraste(0xFF8080, 0xEFEFEF), 2.11, 0.01); // « Mars »
    EXPECT_NEAR(Contraste(0x8080FF, 0xEFEFEF), 2.83, 0.01); // « Août »
}

// Chaque légende des mois se lit sur le gris des fenêtres comme sur un fond blanc : la couleur
// de sa course quand elle s'y lit déjà, sinon la même teinte assombrie juste assez (les trois
// composantes dans les mêmes rapports).
TEST(CouleurLegende, ChaqueMoisSeLitEnGardantSaTeinte)
{
    for (const quint32 fond : {0xEFEFEFu, 0xFFFFFFu, 0xD4D0C8u}) {
        for (const CourseSoleil::Mois& mois : CourseSoleil::TableMois()) {
            SCOPED_TRACE(mois.libellé.toStdString() + " sur " + std::to_string(fond));
            const Couleur légende = CouleurLégende(mois.couleur, fond);
            const double contraste = Contraste(CouleurRVB(légende), fond);
            EXPECT_GE(contraste, ContrasteLégende);
            if (Contraste(CouleurRVB(mois.couleur), fond) >= ContrasteLégende) {
                EXPECT_EQ(légende, mois.couleur);
                continue;
            }
            // Juste assez : un pas de moins ne suffirait pas.
            EXPECT_LT(contraste, ContrasteLégende * 1.15);
            const Composantes c = De(mois.couleur), l = De(légende);
            EXPECT_LE(l.r, c.r);
            EXPECT_LE(l.v, c.v);
            EXPECT_LE(l.b, c.b);
            const int plusGrande = std::max({c.r, c.v, c.b});
            const double t = double(std::max({l.r, l.v, l.b})) / plusGrande;
            EXPECT_NEAR(l.r, c.r * t, 1.5);
            EXPECT_NEAR(l.v, c.v * t, 1.5);
            EXPECT_NEAR(l.b, c.b * t, 1.5);
        }
    }
}

// Sur un fond sombre, la légende s'éclaircit vers le blanc.
TEST(CouleurLegende, FondSombre)
{
    const Couleur janvier = CourseSoleil::TableMois()[0].couleur; // &H000040, bordeaux très sombre
    const Couleur légende = CouleurLégende(janvier, 0x202020);
    EXPECT_GE(Contraste(CouleurRVB(légende), 0x202020), ContrasteLégende);
    const Composantes l = De(légende);
    EXPECT_GT(l.r, l.v);
    EXPECT_EQ(l.v, l.b);
}

} // namespace essai_couleur_legende

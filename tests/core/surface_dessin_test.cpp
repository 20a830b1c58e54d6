/*
 * Checks how text and shapes reach a drawing surface, using a recorder that keeps each drawing
 * call as an operation the tests read back. A font request is first turned into a logical font, or
 * refused; text is then recorded at the current position, which moves to the next line. The last
 * test covers the user scale, on which coordinates and the current position depend.
 */
#include "core/enregistreur_dessin.h"
#include "core/texte_sur_dessin.h"

#include <gtest/gtest.h>

namespace {

TEST(TexteSurDessin, PoliceLogique)
{
    struct Cas {
        qint16 taille, angle;
        bool gras;
        int hauteur, échappement, poids;
    };
    // The size times 20, divided by 15 and rounded, gives the negative height; the angle is
    // multiplied by ten. 1638 and 3276 both give 32760, which still fits in 16 bits.
    const QList<Cas> cas = {
        {10, 0, false, -13, 0, 400},  // −200 ÷ 15 = −13,33
        {15, 0, true, -20, 0, 700},
        {12, 90, false, -16, 900, 400},
        {8, -45, true, -11, -450, 700}, // −160 ÷ 15 = −10,67
        {1638, 3276, false, -2184, 32760, 400},
    };
    for (const Cas& c : cas) {
        PoliceTexte p;
        p.Taille = c.taille;
        p.Angle = c.angle;
        p.Gras = c.gras;
        const auto l = CréePoliceLogique(p);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->hauteur, c.hauteur) << c.taille;
        EXPECT_EQ(l->échappement, c.échappement);
        EXPECT_EQ(l->poids, c.poids);
        EXPECT_EQ(l->nom, QStringLiteral("Arial"));
    }
    // 1639 × 20 = 32780 exceeds 32767, so no font is returned.
    PoliceTexte tropGrande;
    tropGrande.Taille = 1639;
    EXPECT_FALSE(CréePoliceLogique(tropGrande).has_value());
    PoliceTexte tropTournée;
    tropTournée.Angle = -3277;
    EXPECT_FALSE(CréePoliceLogique(tropTournée).has_value());
    // A long name is cut to 31 characters, not refused.
    PoliceTexte longNom;
    longNom.Nom = QString(40, u'x');
    EXPECT_EQ(CréePoliceLogique(longNom)->nom.size(), 31);
}

TEST(TexteSurDessin, ÉcritÀLaPositionCouranteEtPasseÀLaLigne)
{
    EnregistreurDessin d;
    d.xCourant = 300;
    d.yCourant = 450;
    d.couleurAvant = Couleurs::Rouge;
    PoliceTexte p;
    p.Angle = 90;
    ASSERT_TRUE(EcritTexteSurDessin(d, QStringLiteral("Nord"), p));
    ASSERT_EQ(d.opérations().size(), 1);
    const OpérationDessin& o = d.opérations().first();
    EXPECT_EQ(o.genre, OpérationDessin::Genre::Texte);
    EXPECT_EQ(o.points.first(), (PointDessin{300, 450}));
    EXPECT_EQ(o.texte, QStringLiteral("Nord"));
    EXPECT_EQ(o.police.échappement, 900);
    EXPECT_EQ(o.couleur, Couleurs::Rouge);
    // The next line starts at x = 0, not back at 300, and 13 pixels of 15 twips lower: 450 + 195 =
    // 645.
    EXPECT_EQ(d.xCourant, 0);
    EXPECT_EQ(d.yCourant, 450 + 13 * 15);
    PoliceTexte hors;
    hors.Taille = 2000;
    EXPECT_FALSE(EcritTexteSurDessin(d, QStringLiteral("x"), hors));
    EXPECT_EQ(d.opérations().size(), 1);
}

TEST(SurfaceDessin, ÉchelleUtilisateurEtPositionCourante)
{
    EnregistreurDessin d(3000, 1500);
    // 200 units across 3000 twips and 100 across 1500 make 15 twips per unit, so the user origin
    // falls at (1500, 750).
    d.échelle(-100, 50, 100, -50); // y vers le haut
    EXPECT_EQ(d.versTwips({0, 0}), (PointDessin{1500, 750}));
    EXPECT_EQ(d.versTwips({100, -50}), (PointDessin{3000, 1500}));
    EXPECT_EQ(d.depuisTwips({0, 0}), (PointDessin{-100, 50}));
    d.ligne(0, 0, 10, 20, Couleurs::Bleu);
    EXPECT_EQ(d.xCourant, 10);
    d.ligneVers(30, 40);
    const auto lignes = d.opérations(OpérationDessin::Genre::Ligne);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[1].points, QList<PointDessin>({{10, 20}, {30, 40}}));
    // The second line starts where the first ended but does not inherit its blue.
    EXPECT_EQ(lignes[1].couleur, Couleurs::Noir);
    d.styleRemplissage = StyleRemplissage::Plein;
    d.couleurRemplissage = Couleurs::Jaune;
    d.cercle(0, 0, 10, {}, -0.5, -1.0);
    const auto c = d.opérations(OpérationDessin::Genre::Cercle).first();
    EXPECT_EQ(c.début, -0.5);
    EXPECT_EQ(c.styleRemplissage, StyleRemplissage::Plein);
    EXPECT_EQ(c.couleurRemplissage, Couleurs::Jaune);
    d.efface();
    // Clearing returns the position to the top-left corner in user units, not to (0, 0).
    EXPECT_EQ(d.xCourant, -100);
    EXPECT_EQ(d.yCourant, 50);
    d.échelleTwips();
    EXPECT_EQ(d.versTwips({10, 10}), (PointDessin{10, 10}));
}

} // namespace

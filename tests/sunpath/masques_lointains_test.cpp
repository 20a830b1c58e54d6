/*
 * Checks how the far-mask sheet is filled, read, turned and laid out, and how the plan's
 * orientation is kept on its scale. The sheet is a grid with one header row, then 72 directions 5°
 * apart, each with its height held as text. Default heights enter as file bytes, and rotation
 * reads the grid back as a list whose first entry is the direction drawn at the top. Orientations
 * are in tenths of a degree, so 50 moves that list by one direction. Each test builds its own
 * grid, so their order does not matter.
 */
#include "core/grille.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/orientation_plan.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <gtest/gtest.h>

namespace essai_masques_lointains {

using namespace MasquesLointains;

namespace {

Grille FeuilleNumérotée()
{
    // Chaque hauteur porte son numéro de ligne : « h1 » … « h72 ».
    Grille g(Lignes, Colonnes, 1, 1);
    // Row 0 is left for the header, so direction l sits in row l and a rotated list shows directly
    // which row each entry came from.
    for (int l = 1; l <= Directions; ++l)
        g.fixeTexte(l, ColonneHauteur, QStringLiteral("h%1").arg(l));
    return g;
}

} // namespace

// The azimuth is (row − 37) × 5 degrees, counted from the South and negative towards the East: row
// 19 gives −90°, row 72 gives 175°. North is −180°, never +180°.
TEST(MasquesLointains, LibellésDesAzimuts)
{
    const QList<std::pair<int, QString>> cas = {
        {1, QStringLiteral("Azimut -180° (Nord) : ")},
        {2, QStringLiteral("Azimut -175° : ")},
        {19, QStringLiteral("Azimut -90° (Est) : ")},
        {36, QStringLiteral("Azimut -5° : ")},
        {37, QStringLiteral("Azimut 0° (Sud) : ")},
        {38, QStringLiteral("Azimut 5° : ")},
        {55, QStringLiteral("Azimut 90° (Ouest) : ")},
        {72, QStringLiteral("Azimut 175° : ")},
    };
    for (const auto& [ligne, libellé] : cas)
        EXPECT_EQ(LibelléAzimut(ligne), libellé) << ligne;
}

TEST(MasquesLointains, HauteursParDéfaut)
{
    struct Cas {
        const char* quoi;
        QByteArray fichier;
        QList<std::pair<int, QString>> attendus; // ligne, texte
    };
    QByteArray dix;
    for (int k = 1; k <= 10; ++k)
        dix += QByteArray::number(k * 2) + "\r\n";
    // Eighty lines for 72 directions, ended by a bare line feed where the ten-line case uses CR
    // LF: both endings must be accepted.
    QByteArray quatreVingts;
    for (int k = 1; k <= 80; ++k)
        quatreVingts += QByteArray::number(k) + "\n";
    const QList<Cas> cas = {
        {"fichier absent", {}, {{1, "0"}, {37, "0"}, {72, "0"}}},
        {"dix éléments", dix, {{1, "2"}, {10, "20"}, {11, "0"}, {72, "0"}}},
        {"les éléments après le 72e sont ignorés", quatreVingts, {{1, "1"}, {72, "72"}}},
        {"textes entre guillemets et décimales gardés tels quels", "\"12.5\"\r\n\"colline\"\r\n7.25\r\n",
         {{1, "12.5"}, {2, "colline"}, {3, "7.25"}, {4, "0"}}},
        {"une hauteur écrite avec la virgule prend le point", "\"12,5\"\r\n\" 8 \"\r\n",
         {{1, "12.5"}, {2, "8"}, {3, "0"}}},
    };
    for (const Cas& c : cas) {
        // The grid starts with the wrong size and an old height in row 1. Filling must resize it
        // and replace that text, even when the file is empty.
        Grille g(5, 5, 0, 0);
        g.fixeTexte(1, ColonneHauteur, QStringLiteral("ancien"));
        RemplitParDéfaut(g, c.fichier);
        EXPECT_EQ(g.lignes(), 73) << c.quoi;
        EXPECT_EQ(g.colonnes(), 2) << c.quoi;
        EXPECT_TRUE(g.redessin) << c.quoi;
        for (const auto& [ligne, texte] : c.attendus)
            EXPECT_EQ(g.texte(ligne, ColonneHauteur), texte) << c.quoi << " ligne " << ligne;
    }
}

TEST(MasquesLointains, HauteurEnNombre)
{
    // Only the point is a decimal separator here, so the comma ends the number and 45,5 gives 45.
    // Text that is no number counts as 0, and a negative height is not clamped.
    EXPECT_EQ(Hauteur(QStringLiteral("45,5")), 45);
    EXPECT_EQ(Hauteur(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(Hauteur(QStringLiteral("colline")), 0);
    EXPECT_EQ(Hauteur(QString()), 0);
    EXPECT_EQ(Hauteur(QStringLiteral("-3")), -3);
}

TEST(MasquesLointains, RotationParLOrientation)
{
    const Grille g = FeuilleNumérotée();
    struct Cas {
        int orientation;
        QString premier;  // direction dessinée en haut
        QString dernier;  // direction 72
    };
    // The shift is orientation / 50, rounded, modulo 72: 900 gives 18 steps, so row 19 comes
    // first; 75 gives 1.5, rounded to 2, so row 3 does; −49 rounds to −1 and wraps to row 72.
    const QList<Cas> cas = {
        {0, "h1", "h72"},
        {3600, "h1", "h72"},
        {50, "h2", "h1"},
        {3550, "h72", "h71"},
        {900, "h19", "h18"},
        // Entre deux pas : le plus proche, la moitié vers le pas pair.
        {25, "h1", "h72"},
        {75, "h3", "h2"},
        {60, "h2", "h1"},
        {-49, "h72", "h71"},
    };
    for (const Cas& c : cas) {
        const QStringList t = Tourne(g, c.orientation);
        // A wrong size must stop the test here, since first() and last() need a non-empty list.
        ASSERT_EQ(t.size(), 72) << c.orientation;
        EXPECT_EQ(t.first(), c.premier) << c.orientation;
        EXPECT_EQ(t.last(), c.dernier) << c.orientation;
        // Un tour entier : chaque hauteur une fois.
        EXPECT_EQ(QSet<QString>(t.begin(), t.end()).size(), 72) << c.orientation;
    }
}

TEST(MasquesLointains, MiseEnPageDeLaGrille)
{
    Grille g(Lignes, Colonnes, 1, 1);
    // Set before the layout, to show that laying out the sheet rewrites labels and formats but
    // keeps heights already entered.
    g.fixeTexte(5, ColonneHauteur, QStringLiteral("30"));
    MetEnPage(g, 7695, Couleur(0xE0E0E0));
    EXPECT_EQ(g.lignesFixes(), 1);
    EXPECT_EQ(g.colonnesFixes(), 0);
    // (7695 − 338) / 2 = 3678,5 : la moitié va au pair.
    EXPECT_EQ(g.largeurColonne(0), 3678);
    EXPECT_EQ(g.largeurColonne(1), 3678);
    EXPECT_EQ(g.texte(0, 0), EnTête());
    EXPECT_EQ(g.texte(0, 1), EnTête());
    // The header spans both columns of row 0. The outer parentheses keep the macro from splitting
    // the braces at their commas.
    EXPECT_EQ(g.étendue(0, 0), (Grille::Étendue{0, 0, 0, 1}));
    EXPECT_EQ(g.texte(37, 0), QStringLiteral("Azimut 0° (Sud) : "));
    EXPECT_EQ(g.format(37, 0).alignement, AlignementCellule::DroiteCentre);
    EXPECT_EQ(g.format(37, 0).couleurFond, Couleur(0xE0E0E0));
    EXPECT_EQ(g.format(37, 1).alignement, AlignementCellule::GaucheCentre);
    EXPECT_EQ(g.texte(5, ColonneHauteur), QStringLiteral("30")) << "les hauteurs restent";
    EXPECT_EQ(g.ligneCourante(), 72);
    EXPECT_EQ(g.colonneCourante(), 1);
}

TEST(OrientationPlan, RetourAuTour)
{
    // Only the stops one step beyond a full turn jump to the other end: −50 becomes 3600 and 3650
    // becomes 0. Both 0 and 3600 stay as they are, though they draw the same plan.
    const QList<std::pair<int, int>> cas = {
        {-50, 3600}, {3650, 0}, {3550, 3550}, {0, 0}, {3600, 3600}, {50, 50}, {-49, -49},
    };
    for (const auto& [valeur, ramenée] : cas)
        EXPECT_EQ(OrientationPlan::Ramenée(valeur), ramenée) << valeur;
    EXPECT_TRUE(OrientationPlan::DansLaPlage(-50));
    EXPECT_TRUE(OrientationPlan::DansLaPlage(3650));
    EXPECT_FALSE(OrientationPlan::DansLaPlage(-51));
    EXPECT_FALSE(OrientationPlan::DansLaPlage(3651));
    EXPECT_EQ(OrientationPlan::GrandPas % OrientationPlan::PetitPas, 0);
    // Rounding goes to multiples of 50, ties to the even step: 125 is 2.5 steps and gives 100, 175
    // is 3.5 and gives 200. It does not wrap, so 3640 gives 3650.
    const QList<std::pair<int, int>> pas = {{137, 150}, {125, 100}, {175, 200}, {-30, -50}, {3640, 3650}, {20, 0}};
    for (const auto& [valeur, arrondie] : pas)
        EXPECT_EQ(OrientationPlan::PlusProchePas(valeur), arrondie) << valeur;
}

} // namespace essai_masques_lointains

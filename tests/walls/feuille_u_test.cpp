/*
 * Exercises FeuilleU on sheets that each test builds for itself: the layout a new one starts with,
 * what FeuilleUConstruction keeps or resets when run on a filled sheet, and how cells are read and
 * written. Cells are reached either by row and column or by one flat number, and the tests pin how
 * the two agree and what happens outside the grid. The last test covers how cell text turns into a
 * number.
 */
#include "walls/feuille_u.h"

#include "core/nombres.h"

#include <gtest/gtest.h>

namespace {

TEST(FeuilleU, ConstructionDeLaFeuilleVide)
{
    FeuilleU f;
    const Grille& g = f.grille;
    EXPECT_EQ(g.lignes(), 40);
    EXPECT_EQ(g.colonnes(), 14);
    EXPECT_EQ(g.lignesFixes(), 3);
    EXPECT_EQ(g.colonnesFixes(), 0);
    EXPECT_EQ(g.modeFusion, FusionCellules::ColonnesSeules);
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(g.fusionColonne(c), c >= 1 && c <= 6) << c;

    const int largeurs[] = {10, 5200, 650, 590, 450, 450, 6500, 680, 620, 1000, 900, 900, 900, 10};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(g.largeurColonne(c), largeurs[c]) << c;
    EXPECT_EQ(g.hauteurLigne(0), 10);
    for (int l = 1; l < 40; ++l)
        EXPECT_EQ(g.hauteurLigne(l), 280) << l;

    // 35 spaces plus the five letters of "Paroi" give the 40 characters checked below. Columns 1
    // to 6 repeat their title in both rows, which is what lets them merge downwards; from column 7
    // on, the second row holds units or a different text.
    const QStringList ligne1 = {"", QString(35, u' ') + "Paroi", "Teinte", "Code", "m", "S", "Composant", "d",
                                QString(QChar(0x03BB)), "Rsi et Rse", "R", "U jour", "U nuit", ""};
    const QStringList ligne2 = {"", QString(35, u' ') + "Paroi", "Teinte", "Code", "m", "S", "Composant", "(m)",
                                "W/(m.K)", "(m².K)/W", "(m².K)/W", "W/(m².K)", "W/(m².K)", ""};
    EXPECT_EQ(g.ligneTextes(1), ligne1);
    EXPECT_EQ(g.ligneTextes(2), ligne2);
    EXPECT_EQ(g.texte(1, 1).size(), 40);
    // Les colonnes 1 à 6 montrent un seul titre sur deux lignes.
    EXPECT_EQ(g.étendue(1, 6), (Grille::Étendue{1, 6, 2, 6}));
    EXPECT_EQ(g.étendue(1, 7), (Grille::Étendue{1, 7, 1, 7}));
    for (int c = 1; c <= 12; ++c) {
        const int alignement = c >= 4 ? AlignementCellule::CentreCentre : AlignementCellule::Général;
        EXPECT_EQ(g.format(1, c).alignement, alignement) << c;
        EXPECT_EQ(g.format(2, c).alignement, alignement) << c;
        // Only the second title row shrinks, from column 8 on; "(m)" in column 7 stays at 10.
        EXPECT_EQ(g.format(2, c).taille, c >= 8 ? 8 : 10) << c;
        EXPECT_EQ(g.format(1, c).taille, 10) << c;
    }
    for (int l = 3; l < 40; ++l)
        for (int c = 0; c < 14; ++c)
            EXPECT_TRUE(g.texte(l, c).isEmpty());
    EXPECT_EQ(g.ligneCourante(), 2);
    EXPECT_EQ(g.colonneCourante(), 12);
}

TEST(FeuilleU, ConstructionGardeLesTextesEtCoupeApresQuaranteLignes)
{
    FeuilleU f;
    // Growing to 45 rows first makes row 42 exist, so its text is really stored before the rebuild
    // cuts the sheet back to 40.
    f.grille.fixeLignes(45);
    f.fixeTexte(3, 6, "Béton");
    f.fixeTexte(39, 1, "Dernière");
    f.fixeTexte(42, 1, "Au-delà");
    f.fixeTexte(1, 3, "abîmé");
    FeuilleUConstruction(f);
    EXPECT_EQ(f.lignes(), 40);
    EXPECT_EQ(f.texte(3, 6), "Béton");
    EXPECT_EQ(f.texte(39, 1), "Dernière");
    EXPECT_EQ(f.texte(1, 3), "Code");
}

TEST(FeuilleU, NumeroPlatDesCellules)
{
    FeuilleU f;
    EXPECT_EQ(f.CelluleIndex(3, 6), 48);
    // The flat number is row * 14 + column, and column 14 is not refused here: 3 * 14 + 14 = 56,
    // the same cell as row 4, column 0.
    EXPECT_EQ(f.CelluleIndex(3, 14), 56); // ligne 4, colonne 0
    f.fixeTexteIndex(56, "quatre");
    EXPECT_EQ(f.texte(4, 0), "quatre");
    EXPECT_EQ(f.texteIndex(f.CelluleIndex(1, 11)), "U jour");
}

TEST(FeuilleU, AccesHorsDeLaFeuilleSansEffet)
{
    FeuilleU f;
    f.fixeTexte(400, 6, "loin");
    f.fixeTexte(-1, 6, "avant");
    f.fixeTexte(5, 14, "à droite");
    // 40 * 14 = 560 is the first number past the end, since the last cell is 559.
    f.fixeTexteIndex(40 * 14, "après");
    f.fixeFond(41, 1, Couleurs::Rouge);
    f.fixeGras(-3, 2, true);
    EXPECT_EQ(f.lignes(), 40);
    EXPECT_TRUE(f.texte(400, 6).isEmpty());
    EXPECT_TRUE(f.texte(5, 14).isEmpty());
    EXPECT_TRUE(f.texteIndex(-5).isEmpty());
    // Reads outside the grid give neutral answers: empty text, 0, white, not an input cell.
    EXPECT_EQ(f.valeur(1000, 7), 0);
    EXPECT_TRUE(f.estBlanche(-1, -1));
    EXPECT_FALSE(f.estSaisie(99, 1));
}

TEST(FeuilleU, LectureDesValeursDeCellule)
{
    // Virgule décimale lue comme un point ; espace insécable d'un groupement retirée.
    const struct {
        QString texte;
        double valeur;
    } cas[] = {
        {"0.20", 0.2},
        {"0,20", 0.2},
        {" 1,5", 1.5},
        {QString("1") + EspaceInsécable + "234", 1234},
        {QString("12") + EspaceInsécable + "345.678", 12345.678},
        {"2300£1000£60£", 2300},
        {"", 0},
        {"Béton", 0},
        {"  ", 0},
    };
    FeuilleU f;
    // Reading stops at the first character that cannot continue the number, so "2300£1000£60£"
    // gives 2300, and text with no leading number gives 0.
    for (const auto& c : cas) {
        f.fixeTexte(5, 7, c.texte);
        EXPECT_DOUBLE_EQ(f.valeur(5, 7), c.valeur) << c.texte.toStdString();
    }
}

} // namespace

/*
 * Checks how validated thermal bridges are added to the list of chosen bridges, from the code and
 * description of one bridge to the rows of the sheet. Adding one writes a numbered entry and a
 * coloured separator row below it, so entries fall on rows 3, 5, 7 and so on. The study holds both
 * the sheet and the counter behind the numbers, so successive additions to it build on each other.
 */
#include "openings/ponts_choisis.h"

#include "core/grille.h"
#include "openings/etude_ouvertures.h"

#include <gtest/gtest.h>

namespace {

constexpr Couleur Séparation = RVB(0xDD, 0xEB, 0xF7);

PontValidé pont(const char* référence, const char* psi = "0.35")
{
    PontValidé p;
    p.référence = QString::fromUtf8(référence);
    p.pont = QStringLiteral("Plancher bas sur terre plein");
    p.psi = QString::fromUtf8(psi);
    p.libelléLignes = QStringLiteral("z = ");
    p.valeurLignes = QStringLiteral("50");
    p.libelléColonnes = QStringLiteral("ep = ");
    p.valeurColonnes = QStringLiteral("20");
    return p;
}

TEST(PontsChoisis, Codes)
{
    // The prefix is case-sensitive: "pb-TP" gets L11 like any unknown or empty reference, while
    // "PH" alone is enough for L10.
    const struct {
        const char* référence;
        const char* code;
    } cas[] = {{"PB-TP-l1.1", "L8"}, {"PI-3", "L9"}, {"PH", "L10"}, {"pb-TP", "L11"}, {"Angle", "L11"}, {"", "L11"}};
    for (const auto& c : cas)
        EXPECT_EQ(CodePontThermique(QString::fromUtf8(c.référence)), c.code) << c.référence;
}

TEST(PontsChoisis, Descriptions)
{
    PontValidé p = pont("PB-1");
    EXPECT_EQ(DescriptionPontThermique(p), "PB-1 : z = 50 ; ep =  : 20");
    // Without a row quantity, z drops out and the column value is followed by its unit.
    p.grandeurLignes = false;
    EXPECT_EQ(DescriptionPontThermique(p), "PB-1 : ep = 20 cm");
}

TEST(PontsChoisis, EntreesNumeroteesEtSeparees)
{
    ÉtudeOuvertures o;
    const auto premier = AjoutePontChoisi(o, pont("PB-TP-l1.1"), Séparation);
    ASSERT_EQ(premier, 3);
    const Grille& g = o.FeuillePontsChoisis;
    EXPECT_EQ(g.lignes(), 40);
    EXPECT_EQ(g.colonnes(), 14);
    EXPECT_EQ(g.hauteurLigne(0), 0);
    EXPECT_EQ(g.texte(1, 1), "Pont thermique");
    EXPECT_EQ(g.texte(2, 13), "(W/m.K)");
    EXPECT_EQ(g.texte(3, 0), "0001");
    EXPECT_EQ(g.texte(3, 1), "PB-TP-l1.1 : z = 50 ; ep =  : 20");
    EXPECT_EQ(g.texte(3, 3), "L8");
    EXPECT_EQ(g.texte(3, 6), "Plancher bas sur terre plein");
    EXPECT_EQ(g.texte(3, 13), "0.35");
    for (int c = 1; c <= 13; ++c)
        EXPECT_EQ(g.format(4, c).couleurFond, Séparation) << c;
    EXPECT_EQ(AjoutePontChoisi(o, pont("PH-2"), Séparation), 5);
    EXPECT_EQ(g.texte(5, 0), "0002");
    EXPECT_EQ(g.texte(5, 3), "L10");
    // Le repère continue après ceux qu'une exportation a pris.
    o.NuméroRepère = 41;
    // The row follows the list and the number follows the counter: the third entry lands on row 7
    // but takes 41 + 1.
    EXPECT_EQ(AjoutePontChoisi(o, pont("X"), Séparation), 7);
    EXPECT_EQ(g.texte(7, 0), "0042");
}

TEST(PontsChoisis, PsiFauxRefuse)
{
    ÉtudeOuvertures o;
    EXPECT_FALSE(AjoutePontChoisi(o, pont("PB-1", "Faux"), Séparation));
    EXPECT_FALSE(AjoutePontChoisi(o, pont("PB-1", ""), Séparation));
    // A refused psi uses up neither a number nor a row, so the next accepted bridge still lands on
    // row 3. A negative psi is accepted.
    EXPECT_EQ(o.NuméroRepère, 0);
    EXPECT_EQ(AjoutePontChoisi(o, pont("PB-1", "-0.05"), Séparation), 3);
}

TEST(PontsChoisis, LaListeGrandit)
{
    ÉtudeOuvertures o;
    for (int i = 0; i < 18; ++i)
        ASSERT_EQ(AjoutePontChoisi(o, pont("PB"), Séparation), 3 + 2 * i);
    // Eighteen entries end at row 37 with their separator on row 38, which still fits in the
    // initial 40 rows (0 to 39).
    EXPECT_EQ(o.FeuillePontsChoisis.lignes(), 40);
    // La dix-neuvième entrée a sa ligne de séparation.
    EXPECT_EQ(AjoutePontChoisi(o, pont("PB"), Séparation), 39);
    EXPECT_EQ(o.FeuillePontsChoisis.format(40, 1).couleurFond, Séparation);
    EXPECT_EQ(AjoutePontChoisi(o, pont("PB"), Séparation), 41);
    EXPECT_EQ(o.FeuillePontsChoisis.texte(41, 0), "0020");
}

} // namespace

/*
 * Checks the two routines that shape numbers as text for the sheet. AjusteValeur rewrites a string
 * in place according to its column, while ExtraitRCLROV reads window sizes from text and cells,
 * then writes ratios into a label cell and an output string. Both run from tables of inputs and
 * expected texts.
 */
#include "walls/feuille_u.h"
#include "walls/formats_valeurs.h"
#include "walls/rapports_baie.h"

#include <gtest/gtest.h>

namespace {

TEST(AjusteValeur, DecimalesSelonLaGrandeur)
{
    // In column 7 decimals drop as the value grows: four up to 9.9, three up to 99.9, two up to
    // 999.9, then one. Column 8 starts at three and reaches none at 1500. Empty or non-numeric
    // text becomes zero in these two columns; the other columns tried keep their text, comma
    // included.
    const struct {
        const char* texte;
        int colonne;
        const char* attendu;
    } cas[] = {
        {"0.2", 7, "0.2000"},    {"12.5", 7, "12.500"},   {"150", 7, "150.00"},  {"1000", 7, "1000.0"},
        {"9.9", 7, "9.9000"},    {"9.91", 7, "9.910"},    {"99.9", 7, "99.900"}, {"999.9", 7, "999.90"},
        {"", 7, "0.0000"},       {"Béton", 7, "0.0000"},  {"-0.5", 7, "-0.5000"}, {"0,20", 7, "0.2000"},
        {"0.035", 8, "0.035"},   {"1.75", 8, "1.750"},    {"25", 8, "25.00"},    {"150", 8, "150.0"},
        {"1500", 8, "1500"},     {"", 8, "0.000"},        {"1,75", 8, "1.750"},  {"0.0325", 8, "0.033"},
        {"2 500", 7, "2500.0"},  {"1\u00A0234,5", 7, "1234.5"}, {"0.2", 6, "0.2"},       {"abc", 9, "abc"},     {"1,5", 10, "1,5"},
    };
    for (const auto& c : cas) {
        QString v = QString::fromUtf8(c.texte);
        AjusteValeur(v, c.colonne);
        EXPECT_EQ(v, QString::fromUtf8(c.attendu)) << c.texte << " colonne " << c.colonne;
        EXPECT_FALSE(v.contains(u',') && c.colonne >= 7 && c.colonne <= 8);
    }
}

// Bloc de fenêtre en ligne 3 : libellé de surface de vitrage en ligne 6, ouvrants en
// colonne 0 de la ligne 7.
FeuilleU fenêtre(const QString& ouvrants)
{
    FeuilleU f;
    f.fixeTexte(6, ColonneU::Composant, "Surface de vitrage (m²) : ");
    f.fixeTexte(7, ColonneU::Cachée, ouvrants);
    return f;
}

TEST(ExtraitRCLROV, RapportsDeLaBaie)
{
    // The expected ratios follow from 1.2 / (1.2 + 0.4) = 0.75, or 1.2 / (1.2 + 0.4 + 0.4) = 0.60
    // with the 0.4 coffre. The bay area is 1.20 * 1.35 = 1.62, so openings of 1.00 give Rfix =
    // 0.62 / 1.62 = 0.38, and openings of 2.00 make it negative.
    const QString début = QStringLiteral("Surface de vitrage (m²) ");
    const struct {
        const char* baie;
        const char* ouvrants;
        double coffre;
        QString libellé;
        QString rcl;
        const char* cas;
    } cas[] = {
        {"1.20 x H 1.35) :", "1.00", 0, début + ", (Rcl = 0.75), (Rfix = 0.38) :", "0.75", "exemple"},
        {"1.20 x H 1.35) :", "", 0, début + ", (Rcl = 0.75), (Rfix = 1.00) :", "0.75", "sans ouvrants"},
        {"1.20 x H 1.35) :", "1.62", 0, début + ", (Rcl = 0.75), (Rfix = 0.00) :", "0.75", "tout ouvrant"},
        {"1.20 x H 1.35) :", "2.00", 0, début + ", (Rcl = 0.75), (Rfix = -0.23) :", "0.75", "ouvrants trop grands"},
        {"1.20 x H 1.35) :", "1.00", 0.4, début + ", (Rcl = 0.60), (Rfix = 0.38) :", "0.60", "avec coffre"},
        {"0 x H 1.35) :", "1.00", 0, "Surface de vitrage (m²) : ", "avant", "largeur nulle"},
        {"L x H 1.35) :", "1.00", 0, "Surface de vitrage (m²) : ", "avant", "sans nombre"},
        {"1.20 H 1.35) :", "1.00", 0, début + ", (Rcl = 0.75)", "avant", "sans « x »"},
        {"1.20 x H ) :", "1.00", 0, début + ", (Rcl = 0.75)", "avant", "hauteur vide : aire nulle"},
    };
    for (const auto& c : cas) {
        FeuilleU f = fenêtre(QString::fromUtf8(c.ouvrants));
        // A marker value: finding it again after the call shows that rcl was left unwritten.
        QString rcl = QStringLiteral("avant");
        ExtraitRCLROV(f, QString::fromUtf8(c.baie), 6, 3, rcl, 1.2, 0.4, c.coffre);
        EXPECT_EQ(f.texte(6, ColonneU::Composant), c.libellé) << c.cas;
        EXPECT_EQ(rcl, c.rcl) << c.cas;
    }
}

TEST(ExtraitRCLROV, DeuxCalculsDonnentLeMemeLibelle)
{
    FeuilleU f = fenêtre("1.00");
    QString rcl;
    ExtraitRCLROV(f, "1.20 x H 1.35) :", 6, 3, rcl, 1.2, 0.4, 0);
    const QString premier = f.texte(6, ColonneU::Composant);
    // This call starts from a label that already carries ratios, so they must be replaced rather
    // than appended a second time.
    ExtraitRCLROV(f, "1.20 x H 1.35) :", 6, 3, rcl, 1.2, 0.4, 0);
    EXPECT_EQ(f.texte(6, ColonneU::Composant), premier);
    EXPECT_EQ(premier, QStringLiteral("Surface de vitrage (m²) , (Rcl = 0.75), (Rfix = 0.38) :"));
}

} // namespace

/*
 * Checks how the air layer window turns a thickness, a ventilation level and the block's code into
 * the cells of the clicked row. charge() writes a default layer and recalculates the block; after
 * that, fixeVentilation and fixeÉpaisseur each rewrite the row. The resistance shown for each flow
 * direction has two decimals, and the conductivity written to the sheet is thickness divided by
 * resistance. Most of the edge cases come from that division: a zero resistance must be stopped
 * with a message before it reaches the sheet. Recalculation is held back while a thickness is
 * being typed, and finÉpaisseur releases it.
 */
#include "components/lame_air.h"

#include "core/messages.h"

#include "feuille_essai.h"

#include <gtest/gtest.h>

namespace {

using C = ChampFeuilleU;

// Une ligne de couche (6) dans un bloc dont la ligne de type (4) porte `code`.
struct BancLame {
    // The sheet and the messages must be declared before lame, which is built from them: members
    // are initialised in declaration order.
    FeuilleEssai feuille;
    MessagesScriptés messages;
    LameAirRésistance lame{feuille, messages};

    // Row 6 holds no code of its own, so the flow direction has to come from row 4 above it. The
    // old values in row 6 are recognisable, so a test can tell a rewritten cell from one left
    // alone. The window writes nothing until the test calls charge().
    explicit BancLame(const QString& code)
    {
        feuille.fixeTexte(2, C::Code, "Code");
        feuille.fixeTexte(4, C::Code, code);
        feuille.fixeTexte(6, C::Composant, "ancien");
        feuille.fixeTexte(6, C::Conductivité, "1.750");
        feuille.fixeTexte(6, C::Résistance, "0.114");
        feuille.fixeTexte(6, C::Données, "2300£1000£60£");
        feuille.clic(6);
    }
    QString t(C champ) const { return feuille.texte(6, champ); }
};

} // namespace

TEST(LameAir, ÀLOuvertureLaLameParDéfautEstÉcriteEtLeBlocRecalculé)
{
    BancLame b("A1");
    b.lame.charge();
    EXPECT_EQ(b.lame.résistance(SensFlux::Ascendant), "0.16");
    EXPECT_EQ(b.lame.résistance(SensFlux::Horizontal), "0.18");
    EXPECT_EQ(b.lame.résistance(SensFlux::Descendant), "0.21");
    EXPECT_EQ(b.t(C::Composant), "Lame d'air verticale non ventilée, flux horizontal");
    EXPECT_EQ(b.t(C::Épaisseur), "0.050");
    EXPECT_EQ(b.t(C::Résistance), "0.180");
    // 0.050 / 0.18 = 0.2778, written with three decimals.
    EXPECT_EQ(b.t(C::Conductivité), "0.278");
    // Les données de la couche remplacée ne restent pas : l'air immobile.
    EXPECT_EQ(b.t(C::Données), "1.23£1008£1£");
    EXPECT_EQ(b.feuille.fond(6, C::Épaisseur), FeuilleEssai::Fond::Calculée);
    EXPECT_EQ(b.feuille.fond(6, C::Conductivité), FeuilleEssai::Fond::Calculée);
    ASSERT_EQ(b.feuille.recalculs.size(), 1);
    // clic() sets only the row, and the field starts at Composant. Finding Conductivité here shows
    // that the window moved the current cell before asking for the recalculation.
    EXPECT_EQ(b.feuille.recalculs[0], qMakePair(6, C::Conductivité));
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(LameAir, ÉcritureSelonLeCodeDuBlocEtLaVentilation)
{
    struct Cas {
        const char* code;
        VentilationLame ventilation;
        const char* épaisseur;
        const char* désignation;
        const char* d;
        const char* lambda;
        const char* rsi;
        const char* r;
    };
    // The code picks the direction: A1 horizontal, A2 and A3 upwards, A4 downwards. Slight
    // ventilation halves the resistance, 0.18 to 0.09, so the conductivity doubles: 0.05 / 0.09 =
    // 0.556. For A4, 0.30 / 0.22 = 1.364. Upward flow gets a resistance but an empty conductivity.
    // Strong ventilation empties the conductivity, the resistance and the surface resistance.
    const Cas cas[] = {
        {"A1", VentilationLame::NonVentilée, "0.05", "Lame d'air verticale non ventilée, flux horizontal", "0.050",
         "0.278", "x", "0.180"},
        {"A1", VentilationLame::FaiblementVentilée, "0.05", "Lame d'air verticale faiblement ventilée, flux horizontal",
         "0.050", "0.556", "x", "0.090"},
        {"A1", VentilationLame::FortementVentilée, "0.05", "Lame d'air verticale fortement ventilée, flux horizontal",
         "0.050", "", "", ""},
        {"A4", VentilationLame::NonVentilée, "0.30", "Lame d'air horizontale non ventilée, flux vers le bas", "0.300",
         "1.364", "x", "0.220"},
        {"A2", VentilationLame::NonVentilée, "0.05", "Lame d'air horizontale non ventilée, flux vers le haut", "0.050",
         "", "x", "0.160"},
        {"A3", VentilationLame::FaiblementVentilée, "0.05",
         "Lame d'air horizontale faiblement ventilée, flux vers le haut", "0.050", "", "x", "0.080"},
        // Virgule décimale, lue comme un point.
        {"A1", VentilationLame::NonVentilée, "0,02", "Lame d'air verticale non ventilée, flux horizontal", "0.020",
         "0.111", "x", "0.180"},
        // Bloc de fenêtre : seule l'épaisseur est écrite, λ vidée ; le reste garde son texte.
        {"A7", VentilationLame::NonVentilée, "0.05", "ancien", "0.050", "", "x", "0.114"},
        {"", VentilationLame::NonVentilée, "0.05", "ancien", "0.050", "", "x", "0.114"},
    };
    for (const Cas& c : cas) {
        BancLame b(QString::fromUtf8(c.code));
        // This marker shows whether the surface resistance is left alone or emptied. It must be
        // set before charge(), since each later call writes the row again.
        b.feuille.fixeTexte(6, C::RésistanceSuperficielle, "x");
        b.lame.charge();
        b.lame.fixeVentilation(c.ventilation);
        b.lame.fixeÉpaisseur(QString::fromUtf8(c.épaisseur));
        const QString contexte = QString::fromUtf8(c.code) + " " + QString::fromUtf8(c.épaisseur);
        EXPECT_EQ(b.t(C::Composant), QString::fromUtf8(c.désignation)) << contexte.toStdString();
        EXPECT_EQ(b.t(C::Épaisseur), QString::fromUtf8(c.d)) << contexte.toStdString();
        EXPECT_EQ(b.t(C::Conductivité), QString::fromUtf8(c.lambda)) << contexte.toStdString();
        EXPECT_EQ(b.t(C::RésistanceSuperficielle), QString::fromUtf8(c.rsi)) << contexte.toStdString();
        EXPECT_EQ(b.t(C::Résistance), QString::fromUtf8(c.r)) << contexte.toStdString();
    }
}

TEST(LameAir, RésultatsSelonLÉpaisseur)
{
    struct Cas {
        const char* épaisseur;
        const char* haut;
        const char* horizontal;
        const char* bas;
    };
    // Hors de ]0 ; 0.301[, les cases gardent ce qu'elles montraient (ici 0.05 m).
    const Cas cas[] = {
        {"0.30", "0.16", "0.18", "0.22"},
        {"0.01", "0.15", "0.15", "0.15"},
        {"0.301", "0.16", "0.18", "0.21"},
        {"0", "0.16", "0.18", "0.21"},
        {"-0.02", "0.16", "0.18", "0.21"},
        {"", "0.16", "0.18", "0.21"},
    };
    for (const Cas& c : cas) {
        BancLame b("A4");
        b.lame.charge();
        b.lame.fixeÉpaisseur(QString::fromUtf8(c.épaisseur));
        EXPECT_EQ(b.lame.résistance(SensFlux::Ascendant), c.haut) << c.épaisseur;
        EXPECT_EQ(b.lame.résistance(SensFlux::Horizontal), c.horizontal) << c.épaisseur;
        EXPECT_EQ(b.lame.résistance(SensFlux::Descendant), c.bas) << c.épaisseur;
    }
    // Hors du domaine, la nouvelle épaisseur part avec la résistance montrée.
    BancLame b("A1");
    b.lame.charge();
    // 0.5 m is outside the range, so the 0.18 shown for 0.05 m is reused: 0.5 / 0.18 = 2.778.
    b.lame.fixeÉpaisseur("0.5");
    EXPECT_EQ(b.t(C::Épaisseur), "0.500");
    EXPECT_EQ(b.t(C::Résistance), "0.180");
    EXPECT_EQ(b.t(C::Conductivité), "2.778");
}

TEST(LameAir, FortementVentiléeMontreZéro)
{
    BancLame b("A1");
    b.lame.charge();
    b.lame.fixeVentilation(VentilationLame::FortementVentilée);
    // Zero is only displayed here. With strong ventilation nothing is divided by it, so no message
    // is expected.
    for (SensFlux s : {SensFlux::Ascendant, SensFlux::Horizontal, SensFlux::Descendant})
        EXPECT_EQ(b.lame.résistance(s), "0.00");
    EXPECT_TRUE(b.messages.montrés().isEmpty());
}

TEST(LameAir, UneRésistanceArrondieÀZéroRefuseLÉpaisseur)
{
    struct Cas {
        const char* code;
        VentilationLame ventilation;
        const char* épaisseur;
        bool refusée;
    };
    // The limit depends on ventilation: 0.0002 m passes when the layer is not ventilated, but is
    // refused when it is slightly ventilated, because the halved resistance then rounds to zero.
    const Cas cas[] = {
        {"A1", VentilationLame::NonVentilée, "0.0001", true},
        {"A1", VentilationLame::NonVentilée, "0.0002", false},
        {"A1", VentilationLame::FaiblementVentilée, "0.0002", true},
        {"A4", VentilationLame::NonVentilée, "0.0001", true},
        {"A2", VentilationLame::NonVentilée, "0.0001", true},
        // Rien n'est divisé : ni sur une lame fortement ventilée, ni sur une fenêtre.
        {"A1", VentilationLame::FortementVentilée, "0.0001", false},
        {"A7", VentilationLame::NonVentilée, "0.0001", false},
    };
    for (const Cas& c : cas) {
        BancLame b(QString::fromUtf8(c.code));
        b.lame.charge();
        b.lame.fixeVentilation(c.ventilation);
        // Taken after the ventilation change, so it is the last accepted thickness, which a
        // refusal must leave in the cell.
        const QString avant = b.t(C::Épaisseur);
        // Clears anything shown during the setup, so the count below concerns fixeÉpaisseur alone.
        b.messages.vide();
        b.lame.fixeÉpaisseur(QString::fromUtf8(c.épaisseur));
        const QString contexte = QString::fromUtf8(c.code) + " " + QString::fromUtf8(c.épaisseur);
        if (c.refusée) {
            ASSERT_EQ(b.messages.montrés().size(), 1) << contexte.toStdString();
            EXPECT_TRUE(b.messages.montrés()[0].texte.startsWith("L'épaisseur de la lame d'air est trop faible"));
            EXPECT_EQ(b.t(C::Épaisseur), avant) << contexte.toStdString();
            // A refused thickness wrote nothing, so it must not leave a recalculation waiting
            // either.
            EXPECT_FALSE(b.lame.recalculEnAttente());
        } else {
            EXPECT_TRUE(b.messages.montrés().isEmpty()) << contexte.toStdString();
            // The accepted thicknesses here are below half a millimetre, so three decimals show
            // them as 0.000 even though they were written.
            EXPECT_EQ(b.t(C::Épaisseur), "0.000") << contexte.toStdString();
        }
        // A floating-point division by a zero resistance would print as "inf" in this cell.
        EXPECT_FALSE(b.t(C::Conductivité).contains("inf")) << contexte.toStdString();
    }
    // Après une lame fortement ventilée (cases à 0.00), une épaisseur hors domaine ne peut
    // pas écrire une résistance nulle.
    BancLame b("A1");
    b.lame.charge();
    b.lame.fixeVentilation(VentilationLame::FortementVentilée);
    // At 0.5 m nothing new can be calculated, so the boxes keep the 0.00 of strong ventilation.
    // Going back to an unventilated layer would then divide 0.5 by zero; a message is expected
    // instead.
    b.lame.fixeÉpaisseur("0.5");
    b.messages.vide();
    b.lame.fixeVentilation(VentilationLame::NonVentilée);
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_TRUE(b.messages.montrés()[0].texte.startsWith("La résistance de la lame d'air n'est calculée que"));
}

TEST(LameAir, LeBlocEstRecalculéUneFoisParÉcritureNouvelle)
{
    BancLame b("A1");
    b.lame.charge();
    ASSERT_EQ(b.feuille.recalculs.size(), 1);
    // La saisie caractère par caractère écrit sans recalculer.
    b.lame.fixeÉpaisseur("0.0");
    b.lame.fixeÉpaisseur("0.03");
    EXPECT_EQ(b.t(C::Épaisseur), "0.030");
    EXPECT_EQ(b.feuille.recalculs.size(), 1);
    // The end of typing runs the one recalculation that the two entries left waiting. Once it is
    // done, a second finÉpaisseur or recalculeSiNécessaire finds nothing to do.
    b.lame.finÉpaisseur();
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    b.lame.finÉpaisseur();
    b.lame.recalculeSiNécessaire();
    EXPECT_EQ(b.feuille.recalculs.size(), 2);
    // A ventilation change is a complete choice, not a partly typed number, so it recalculates at
    // once.
    b.lame.fixeVentilation(VentilationLame::FaiblementVentilée);
    EXPECT_EQ(b.feuille.recalculs.size(), 3);
}

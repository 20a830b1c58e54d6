/*
 * Checks how an option of the form "label : value" reaches the sheet: the text after the colon
 * goes into the Épaisseur cell of the clicked row, provided that row's Composant holds the ground
 * conductivity label. Each case fills a fresh FeuilleEssai, clicks row 12, calls ChoisitOption,
 * then reads back the cell, the recalculation count and the scripted messages.
 */
#include "components/choix_options.h"

#include "core/calcul_expression.h"
#include "core/messages.h"

#include "feuille_essai.h"

#include <gtest/gtest.h>

using C = ChampFeuilleU;

TEST(ChoixOptions, LaConductivitéDuSolVaEnColonneDEtLeBlocEstRecalculé)
{
    struct Cas {
        const char* libellé;
        const char* option;
        const char* écrit; // nullptr : rien
    };
    const QStringList sol = OptionsConductivitéSol();
    const Cas cas[] = {
        {"Conductivité thermique du sol non gelé", "argile ou limon   : 1.50", "1.50"},
        {"Conductivité thermique du sol non gelé", "sable ou gravier  : 2.00", "2.00"},
        {"Conductivité thermique du sol non gelé", "roche homogène    : 3.50", "3.50"},
        {"Conductivité thermique du sol non gelé", "en absence de toute information : 2.00", "2.00"},
        // Un libellé dont le début seul concorde : rien n'est écrit, le bloc est recalculé.
        {"Conductivité thermique du sol non gelé (modifié)", "roche homogène    : 3.50", nullptr},
        {"Surface de vitrage (m²) : ", "roche homogène    : 3.50", nullptr},
    };
    for (const Cas& c : cas) {
        FeuilleEssai feuille;
        MessagesScriptés messages;
        CalculatriceExpression calculatrice(messages);
        feuille.fixeTexte(12, C::Composant, QString::fromUtf8(c.libellé));
        // A value already in place shows whether a refused option leaves the cell alone. Two of
        // the options also give 2.00, so for them only the returned boolean tells a write from no
        // write.
        feuille.fixeTexte(12, C::Épaisseur, "2.00");
        feuille.clic(12);
        const bool écrit = ChoisitOption(feuille, calculatrice, QString::fromUtf8(c.option));
        EXPECT_EQ(écrit, c.écrit != nullptr) << c.option;
        EXPECT_EQ(feuille.texte(12, C::Épaisseur), c.écrit ? c.écrit : "2.00") << c.option;
        EXPECT_EQ(feuille.recalculs.size(), 1) << c.option;
        EXPECT_TRUE(messages.montrés().isEmpty()) << c.option;
    }
    EXPECT_EQ(sol.size(), 4);
    EXPECT_EQ(sol[2], "roche homogène    : 3.50");
}

TEST(ChoixOptions, UneValeurQuiNEstPasUnNombreNÉcritRien)
{
    FeuilleEssai feuille;
    MessagesScriptés messages;
    CalculatriceExpression calculatrice(messages);
    feuille.fixeTexte(12, C::Composant, LibelléConductivitéSol);
    feuille.clic(12);
    EXPECT_FALSE(ChoisitOption(feuille, calculatrice, "inconnu : abcd"));
    EXPECT_EQ(feuille.texte(12, C::Épaisseur), "");
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].texte, "Caractère non compatible.");
    // Refusing the value does not cancel the recalculation: the count is one here, as it is after
    // a successful write.
    EXPECT_EQ(feuille.recalculs.size(), 1);
}

/*
 * Checks the surface resistance window, from the label of the clicked row to the value written
 * back into that row. ouvre() picks presets from the label and calculates Rs = 1 / (hr + ha),
 * where hr is Hro times the emissivity and ha comes from the wind speed or, on an interior face,
 * from a preset. fixeTexte changes one box, entrée() recalculates, and valide() copies Rs to the
 * sheet and recalculates the block. A zero sum leaves Rs empty, and valide() then refuses to
 * write.
 */
#include "components/resistance_superficielle.h"

#include "core/messages.h"

#include "feuille_essai.h"

#include <gtest/gtest.h>

namespace {

using C = ChampFeuilleU;

struct BancRs {
    FeuilleEssai feuille;
    MessagesScriptés messages;
    // Declared after the sheet and the messages because it is built from both, and members are
    // initialised in declaration order.
    RésistanceSuperficielle rs{feuille, messages};

    // The label and the current row must be in place before ouvre(), which chooses the presets
    // from them. Each bench therefore starts with its boxes already calculated.
    explicit BancRs(const QString& libellé)
    {
        feuille.fixeTexte(8, C::Composant, libellé);
        feuille.clic(8);
        rs.ouvre();
    }
    QString t(CaseRs c) const { return rs.texte(c); }
};

} // namespace

TEST(RésistanceSuperficielle, PréréglagesSelonLeLibellé)
{
    struct Cas {
        const char* libellé;
        // The header and the face are separate results. "Résistance d'entrée Plan. VS" has the
        // interior header but the exterior face, with wind active and ha at 20.0.
        bool intérieure; // entête
        const char* tm;
        const char* hro;
        const char* hr;
        const char* v;
        const char* ha;
        const char* rs;
        bool vent;
        FaceRésistance face;
    };
    using F = FaceRésistance;
    // Ce que la fenêtre montre à l'ouverture suit ses cases : Rs est celui que donnent Tm, e,
    // v (ou ha d'une face intérieure) préréglés, et non la valeur arrondie du préréglage.
    const Cas cas[] = {
        {"Résistance de sortie mur extérieur", false, "0", "4.62", "4.16", "4", "20.0", "0.041", true, F::Extérieure},
        {"Résistance d'entrée mur extérieur", true, "20", "5.71", "5.14", "", "2.5", "0.131", false, F::Intérieure},
        {"Résistance d'entrée mur intérieur", true, "20", "5.71", "5.14", "", "2.5", "0.131", false, F::Intérieure},
        {"Résistance d'entrée plancher sur sous-sol", true, "20", "5.71", "5.14", "", "0.7", "0.171", false,
         F::Intérieure},
        {"Résistance d'entrée plafond sous comble", true, "20", "5.71", "5.14", "", "5.0", "0.099", false,
         F::Intérieure},
        {"Résistance d'entrée Plan. VS", true, "0", "4.62", "4.16", "4", "20.0", "0.041", true, F::Extérieure},
        {"Résistance d'entrée contact avec le sol", true, "0", "4.62", "4.16", "4", "20.0", "0.041", true,
         F::Extérieure},
        {"Résistance de sortie mur intérieur", true, "20", "5.71", "5.14", "", "2.5", "0.131", false, F::Intérieure},
        {"Résistance de sortie plancher sur sous-sol", true, "10", "5.15", "4.63", "", "0.7", "0.187", false,
         F::Intérieure},
        {"Résistance de sortie plancher sur extérieur", false, "0", "4.62", "4.16", "4", "20.0", "0.041", true,
         F::Extérieure},
        {"Résistance de sortie plafond sous comble", false, "0", "4.62", "4.16", "4", "20.0", "0.041", true,
         F::Extérieure},
        // Un libellé qui n'appelle aucun préréglage : les valeurs de conception, calculées.
        {"Résistance de sortie", false, "0", "4.62", "4.16", "4", "20.0", "0.041", true, F::Extérieure},
    };
    for (const Cas& c : cas) {
        BancRs b(QString::fromUtf8(c.libellé));
        const std::string l = c.libellé;
        EXPECT_EQ(b.rs.entête(), c.intérieure ? EntêteFaceIntérieure : EntêteFaceExtérieure) << l;
        EXPECT_EQ(b.t(CaseRs::Tm), c.tm) << l;
        EXPECT_EQ(b.t(CaseRs::Hro), c.hro) << l;
        EXPECT_EQ(b.t(CaseRs::E), "0.9") << l;
        EXPECT_EQ(b.t(CaseRs::Hr), c.hr) << l;
        EXPECT_EQ(b.t(CaseRs::V), c.v) << l;
        EXPECT_EQ(b.t(CaseRs::Ha), c.ha) << l;
        EXPECT_EQ(b.t(CaseRs::Rs), c.rs) << l;
        EXPECT_EQ(b.rs.ventActif(), c.vent) << l;
        EXPECT_EQ(b.rs.face(), c.face) << l;
        EXPECT_TRUE(b.messages.montrés().isEmpty()) << l;
    }
}

TEST(RésistanceSuperficielle, Calculs)
{
    struct Cas {
        const char* libellé;
        CaseRs c;
        const char* saisie; // nullptr : Entrée seule
        const char* rs;
        const char* ha;
    };
    const char* Ext = "Résistance de sortie mur extérieur";
    const char* Mur = "Résistance d'entrée mur extérieur";
    const char* Plancher = "Résistance d'entrée plancher sur sous-sol";
    const char* Plafond = "Résistance d'entrée plafond sous comble";
    const char* SousSol = "Résistance de sortie plancher sur sous-sol";
    // On an exterior face ha = 4 + 4 v: 20.0 at 4, 14.0 at 2.5 and 4.0 at 0, so still air raises
    // Rs to 1 / 8.16 = 0.123. On an interior face ha stays at its preset, and changing Tm acts
    // only through hr: at 10 °C the wall goes from 0.131 to 0.140.
    const Cas cas[] = {
        {Ext, CaseRs::Tm, nullptr, "0.041", "20.0"},   // valeurs de conception
        {Mur, CaseRs::Tm, nullptr, "0.131", "2.5"},    // 20 °C, ha 2.5
        {Plancher, CaseRs::Tm, nullptr, "0.171", "0.7"},
        {Plafond, CaseRs::Tm, nullptr, "0.099", "5.0"},
        {Mur, CaseRs::Tm, "10", "0.140", "2.5"},
        {SousSol, CaseRs::Tm, nullptr, "0.187", "0.7"},
        {Ext, CaseRs::V, "0", "0.123", "4.0"},
        {Ext, CaseRs::V, "", "0.123", "4.0"},           // v vide compte pour 0
        {Ext, CaseRs::V, "2,5", "0.055", "14.0"},       // virgule décimale
        {Ext, CaseRs::Tm, "-10,0", "0.042", "20.0"},
    };
    for (const Cas& c : cas) {
        BancRs b(QString::fromUtf8(c.libellé));
        // Without an entry, entrée() must give the same values again from the presets alone.
        if (c.saisie)
            b.rs.fixeTexte(c.c, QString::fromUtf8(c.saisie));
        b.rs.entrée();
        const std::string l = std::string(c.libellé) + " " + (c.saisie ? c.saisie : "Entrée");
        EXPECT_EQ(b.t(CaseRs::Rs), c.rs) << l;
        EXPECT_EQ(b.t(CaseRs::Ha), c.ha) << l;
    }
}

TEST(RésistanceSuperficielle, LÉmissivitéSeLitAvecLaVirguleEtNeRecalculeQuÀEntrée)
{
    BancRs b("Résistance de sortie mur extérieur");
    b.rs.fixeTexte(CaseRs::E, "0,5");
    EXPECT_EQ(b.t(CaseRs::Rs), "0.041"); // pas encore recalculé
    b.rs.entrée();
    EXPECT_EQ(b.t(CaseRs::Hr), "2.31");   // 4.62 × 0.5, et non 0 × 4.62
    // 1 / (2.31 + 20) = 0.045.
    EXPECT_EQ(b.t(CaseRs::Rs), "0.045");
}

TEST(RésistanceSuperficielle, SommeNulleDonneUnMessageEtPasDeValeur)
{
    BancRs b("Résistance de sortie mur extérieur");
    // An emissivity of 0 makes hr zero and a speed of -1 makes ha = 4 - 4 = 0. The message appears
    // without entrée(), so changing the speed calculates at once, unlike changing the emissivity.
    b.rs.fixeTexte(CaseRs::E, "0");
    b.rs.fixeTexte(CaseRs::V, "-1");
    ASSERT_EQ(b.messages.montrés().size(), 1);
    EXPECT_EQ(b.messages.montrés()[0].texte.left(33), "La somme hr + ha est nulle : la r");
    EXPECT_EQ(b.t(CaseRs::Rs), "");
    // Valider n'écrit rien tant qu'aucune résistance n'est calculée.
    b.feuille.fixeTexte(8, C::RésistanceSuperficielle, "0.040");
    EXPECT_FALSE(b.rs.valide());
    EXPECT_EQ(b.feuille.texte(8, C::RésistanceSuperficielle), "0.040");
    EXPECT_TRUE(b.feuille.recalculs.isEmpty());
}

TEST(RésistanceSuperficielle, ValiderÉcritRsDansLaLigneEtRecalcule)
{
    {
        BancRs b("Résistance de sortie mur extérieur");
        // No entrée() is needed first, because opening the window has already calculated Rs. The
        // same text goes into both the surface resistance and the resistance cells of the row.
        EXPECT_TRUE(b.rs.valide());
        EXPECT_EQ(b.feuille.texte(8, C::RésistanceSuperficielle), "0.041");
        EXPECT_EQ(b.feuille.texte(8, C::Résistance), "0.041");
        EXPECT_EQ(b.feuille.recalculs.size(), 1);
    }
    {
        // Préréglage intérieur validé sans saisie : Rs que donnent ses cases (10 °C, ha 0.7).
        BancRs b("Résistance de sortie plancher sur sous-sol");
        EXPECT_TRUE(b.rs.valide());
        EXPECT_EQ(b.feuille.texte(8, C::Résistance), "0.187");
    }
}

#include "openings/geometrie_baie.h"

#include "core/enregistreur_dessin.h"

#include <gtest/gtest.h>

namespace {

EntréesBaie baie(std::array<const char*, 8> textes, GenreBaie genre = GenreBaie::Aucun, bool allègePleine = false,
                 bool impostePleine = false, bool imposteOuvrante = false)
{
    EntréesBaie e;
    for (std::size_t i = 0; i < textes.size(); ++i)
        e.textes[i] = QString::fromUtf8(textes[i]);
    e.genre = genre;
    e.allègePleine = allègePleine;
    e.impostePleine = impostePleine;
    e.imposteOuvrante = imposteOuvrante;
    return e;
}

// Cases calculées dans l'ordre : menuiserie, vitrée, joint, imposte, joint imposte, allège,
// joint allège, coffre, hauteur vitrée, largeur vitrée ; puis l'ouvrant et l'échelle.
struct Attendu {
    std::array<const char*, 10> cases;
    const char* ouvrant;
    int échelle;
};

void vérifie(const EntréesBaie& e, const Attendu& a, const char* nom)
{
    const RésultatsBaie r = CalculBaie(e);
    EXPECT_FALSE(r.faux) << nom;
    for (std::size_t i = 0; i < a.cases.size(); ++i)
        EXPECT_EQ(r.textes[i], QString::fromUtf8(a.cases[i])) << nom << " case " << i;
    EXPECT_EQ(r.ouvrant, a.ouvrant) << nom;
    EXPECT_EQ(r.échelle, a.échelle) << nom;
    EXPECT_EQ(r.schéma, a.échelle > 0) << nom;
}

TEST(GeometrieBaie, BaiesCalculees)
{
    const auto simple = baie({"1", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"});
    const Attendu attenduSimple{{"0.286", "0.714", "3.380", "", "", "", "", "0.250", "0.830", "0.860"}, "0.89", 2400};
    vérifie(simple, attenduSimple, "un vantail sans genre");
    auto fenêtre = simple;
    fenêtre.genre = GenreBaie::Fenêtre;
    vérifie(fenêtre, attenduSimple, "un vantail, fenêtre");

    const auto porteFenêtre =
        baie({"2", "1.40", "2.15", "0.25", "0.40", "0.30", "0.07", "0.02"}, GenreBaie::PorteFenêtre, true, false, true);
    vérifie(porteFenêtre,
            {{"0.700", "1.120", "6.190", "0.378", "3.120", "0.462", "4.710", "0.350", "1.270", "1.155"}, "1.87", 1395},
            "deux vantaux, porte-fenêtre");
    auto commeFenêtre = porteFenêtre;
    commeFenêtre.genre = GenreBaie::Fenêtre;
    vérifie(commeFenêtre,
            {{"0.658", "1.120", "6.190", "0.378", "3.120", "0.504", "3.320", "0.350", "1.270", "1.155"}, "1.87", 1395},
            "deux vantaux, fenêtre");

    // Sans genre, l'allège ne se calcule pas mais garde sa place dans la hauteur vitrée,
    // et sa surface reste dans la menuiserie.
    auto sansGenre = porteFenêtre;
    sansGenre.genre = GenreBaie::Aucun;
    vérifie(sansGenre, {{"1.162", "1.120", "6.190", "0.378", "3.120", "", "", "0.350", "1.270", "1.155"}, "1.87", 1395},
            "deux vantaux sans genre");

    // Virgule décimale acceptée.
    vérifie(baie({"1", "1,00", "1,25", "0,25", "0", "0", "0,07", "0,10"}), attenduSimple, "virgules");
}

TEST(GeometrieBaie, CalculsFaux)
{
    const struct {
        const char* nom;
        EntréesBaie e;
    } cas[] = {
        {"aucun vantail", baie({"0", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"})},
        {"vantaux vides", baie({"", "1.00", "1.25", "0.25", "0", "0", "0.07", "0.10"})},
        {"coffre négatif", baie({"1", "1.00", "1.25", "-0.25", "0", "0", "0.07", "0.10"})},
        {"hauteur vitrée nulle", baie({"1", "1", "0.5", "0.25", "0", "0", "0.125", "0.125"})},
        // Hauteur et largeur vitrées négatives donneraient une surface vitrée positive.
        {"hauteur et largeur vitrées négatives", baie({"1", "0.10", "0.10", "0", "0", "0", "0.07", "0.10"})},
        {"largeur vitrée négative", baie({"3", "0.30", "1.25", "0", "0", "0", "0.07", "0.10"})},
        // Des dormants négatifs agrandissent le vitrage au-delà de la baie.
        {"menuiserie négative", baie({"1", "1.00", "1.25", "0", "0", "0", "-0.05", "0.10"})},
    };
    for (const auto& c : cas) {
        const RésultatsBaie r = CalculBaie(c.e);
        EXPECT_TRUE(r.faux) << c.nom;
        for (const QString& t : r.textes)
            EXPECT_EQ(t, "Faux") << c.nom;
        EXPECT_TRUE(r.ouvrant.isEmpty()) << c.nom;
    }
}

TEST(GeometrieBaie, SchemaCacheQuandLEchelleDeborde)
{
    // Une baie de 5 cm : 3000 / 0.05 = 60000 twips par mètre, hors des 16 bits.
    const RésultatsBaie petite = CalculBaie(baie({"1", "0.05", "0.05", "0", "0", "0", "0.005", "0.005"}));
    EXPECT_FALSE(petite.faux);
    EXPECT_FALSE(petite.schéma);
    // 10 cm : 30000, encore dessinable.
    const RésultatsBaie dix = CalculBaie(baie({"1", "0.10", "0.10", "0", "0", "0", "0.01", "0.01"}));
    EXPECT_TRUE(dix.schéma);
    EXPECT_EQ(dix.échelle, 30000);
}

TEST(GeometrieBaie, SchemaDessineSansErreur)
{
    const auto e =
        baie({"2", "1.40", "2.15", "0.25", "0.40", "0.30", "0.07", "0.02"}, GenreBaie::PorteFenêtre, true, false, true);
    const RésultatsBaie r = CalculBaie(e);
    EXPECT_NEAR(LargeurSchéma(e, r.échelle), 1.40 * 1.015 * 1395, 1e-9);
    EXPECT_NEAR(HauteurSchéma(e, r.échelle), 2.15 * 1395, 1e-9);
    // Coffre, dormant, imposte, allège en deux panneaux, deux vitrages : sept boîtes
    // pleines ; une cote (sept traits) seulement pour la case cliquée qui en a une.
    for (int index = 0; index <= 6; ++index) {
        EnregistreurDessin s;
        DessineSchémaBaie(s, e, r, index);
        EXPECT_EQ(s.opérations(OpérationDessin::Genre::Boîte).size(), 7) << index;
        const bool cote = index >= 1 && index <= 5;
        EXPECT_EQ(s.opérations(OpérationDessin::Genre::Ligne).size(), cote ? 7 : 0) << index;
    }
    EnregistreurDessin s;
    DessineSchémaBaie(s, e, CalculBaie(baie({"0", "1", "1", "0", "0", "0", "0", "0"})), 1);
    EXPECT_TRUE(s.opérations().isEmpty()); // calcul faux : rien
}

} // namespace

// Profil d'une paroi : recherche du bloc dans la feuille U, températures d'interface,
// pressions saturantes, épaisseurs d'air équivalentes.

#include "condensation/air_humide.h"
#include "condensation/bloc_paroi.h"
#include "condensation/profil_paroi.h"
#include "condensation/feuille_essai.h"

#include <gtest/gtest.h>

namespace {

// Two blocks on one sheet check that a search stops at its own block. Each takes an outlet row,
// two layers and an inlet row: 3 to 6, then 9 to 12, with a results row right after each.
TEST(BlocParoi, RechercheDuBlocDepuisLaLigneCourante)
{
    Grille g = FeuilleUVide();
    const int fin1 = PoseBloc(g, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));
    ASSERT_EQ(fin1, 6);
    const int fin2 = PoseBloc(g, 9, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));

    // Toute couche, la ligne d'entrée et la ligne des résultats trouvent leur bloc.
    struct Cas {
        int ligneCourante, début, fin;
    };
    for (const Cas& c : {Cas{3, 3, 6}, Cas{4, 3, 6}, Cas{5, 3, 6}, Cas{6, 3, 6}, Cas{7, 3, 6}, Cas{11, 9, fin2},
                         Cas{13, 9, fin2}}) {
        const int début = ChercheLigneDébut(g, c.ligneCourante);
        EXPECT_EQ(début, c.début) << c.ligneCourante;
        // The end is searched from the start just found, not from the current row: from results
        // row 7, a downward search would run on to the second block and return 12 instead of 6.
        EXPECT_EQ(ChercheLigneFin(g, début), c.fin) << c.ligneCourante;
    }
}

// The outlet label set here differs from the expected one by its lower-case initial and its
// suffix. A case-blind or prefix comparison would stop at row 5.
TEST(BlocParoi, LibellesComparesExactement)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 5, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"), QStringLiteral("Mur"),
             QStringLiteral("résistance de sortie mur extérieur"));
    // Sans « Résistance de sortie » au-dessus, le début remonte jusqu'à la ligne 2.
    EXPECT_EQ(ChercheLigneDébut(g, 7), 2);
    // Sans « Résistance d'entrée » en dessous, la fin est la dernière ligne.
    Grille h = FeuilleUVide(12);
    h.fixeTexte(3, ColonneFeuilleU::Libellé, QStringLiteral("Résistance de sortie"));
    EXPECT_EQ(ChercheLigneDébut(h, 6), 3);
    // A sheet of 12 rows is numbered 0 to 11, hence 11 when no inlet label closes the block.
    EXPECT_EQ(ChercheLigneFin(h, 3), 11);
}

TEST(BlocParoi, ExtractionDesColonnes)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));
    const ParoiCondensation p = ParoiDuBlocCourant(g, 4);
    EXPECT_EQ(p.LigneDébutBloc, 3);
    EXPECT_EQ(p.LigneFinBloc, 6);
    EXPECT_EQ(p.résistanceSortie, QStringLiteral("0.04"));
    // Cell texts are kept as typed, trailing zeros and £ separators included; turning them into
    // numbers is left to the calculation.
    EXPECT_EQ(p.résistanceEntrée, QStringLiteral("0.13"));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(p.couches.size(), 2);
    EXPECT_EQ(p.couches[0].ligne, 4);
    EXPECT_EQ(p.couches[0].désignation, QStringLiteral("Laine minérale"));
    EXPECT_EQ(p.couches[1].épaisseur, QStringLiteral("0.20"));
    EXPECT_EQ(p.couches[1].donnéesMatériau, QStringLiteral("2300£1000£80£"));
}

// µ is the leading number of the third £-separated field, so a range gives its lower bound: "5 à
// 10" reads as 5. The closing £ is optional, but an empty or absent third field makes the read
// fail.
TEST(BlocParoi, FacteurDeResistanceALaVapeur)
{
    struct Cas {
        const char* données;
        bool lu;
        double µ;
    };
    for (const Cas& c : {Cas{"2300£1000£80£", true, 80}, Cas{"1200 à 1500£1000£5 à 10£", true, 5},
                         Cas{"1200à1500£1000£5à10£", true, 5}, Cas{" 30 £ 1030 £ 1 £", true, 1},
                         Cas{"30£1030£1", true, 1}, Cas{"30£1030££", false, 0}, Cas{"", false, 0},
                         Cas{"30£1030£", false, 0}}) {
        // Starting from -1, a value no case expects, shows up a function that reports success
        // without writing µ.
        double µ = -1;
        EXPECT_EQ(FacteurVapeur(QString::fromUtf8(c.données), &µ), c.lu) << c.données;
        if (c.lu) {
            EXPECT_EQ(µ, c.µ) << c.données;
        }
    }
}

// The sheet lists layers from outside to inside, while the profile runs from inside to outside.
// With n layers, sheet layer i lands at index n + 1 - i of SdCouches: the concrete, i = 1, is at 2
// and the wool at 3.
TEST(ProfilParoi, ExempleDeDeuxCouches)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 5), 20, 0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->TempératuresInterfaces.size(), 5);
    EXPECT_NEAR(p->TempératuresInterfaces[1], 19.0614, 1e-4);
    // Each interface subtracts the resistances crossed so far: 20 - (0.13 + 0.10) × 20 / 2.77 =
    // 18.3394.
    EXPECT_NEAR(p->TempératuresInterfaces[2], 18.3394, 1e-4);
    EXPECT_NEAR(p->TempératuresInterfaces[3], 0.2888, 1e-4);
    EXPECT_EQ(p->TSi, QStringLiteral("19.06"));
    EXPECT_EQ(p->TSe, QStringLiteral("0.29"));
    EXPECT_NEAR(p->PressionsSaturantesInterfaces[1], 2210.3, 0.05);
    EXPECT_NEAR(p->PressionsSaturantesInterfaces[2], 2112.6, 0.05);
    EXPECT_NEAR(p->PressionsSaturantesInterfaces[3], 621.9, 0.05);
    // Sd is µ times thickness in metres: 80 × 0.20 = 16 for the concrete.
    EXPECT_FLOAT_EQ(p->SdCouches[2], 16);
    EXPECT_FLOAT_EQ(p->SdCouches[3], 0.1f);
    EXPECT_FLOAT_EQ(p->SdTotal, 16.1f);
    EXPECT_NEAR(p->Epaisseur, 0.30, 1e-12);
    EXPECT_EQ(p->couchesCalculées, 2);
    EXPECT_TRUE(p->complet);
    EXPECT_TRUE(p->couchesSansFacteurVapeur.isEmpty());
    // The lists hold n + 3 entries so that interfaces count from 1 to n + 1; both end entries stay
    // at zero and must not be read as temperatures or pressures.
    for (const QList<float>* t : {&p->TempératuresInterfaces, &p->PressionsSaturantesInterfaces, &p->SdCouches}) {
        EXPECT_EQ((*t)[0], 0);
        EXPECT_EQ((*t)[4], 0);
    }
    // Interface 1 is the inner surface, with no layer before it, so its Sd is zero.
    EXPECT_EQ(p->SdCouches[1], 0);
    // Densité de flux ΔT / RT : la surface extérieure est à Te + Rse × ΔT / RT.
    EXPECT_NEAR(p->TempératuresInterfaces[3], 0.04 * 20 / 2.77, 1e-6);
}

TEST(ProfilParoi, SansEcartDeTemperatureRienNestCalcule)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));
    // Equal temperatures give a result that tests false even for a complete block, so callers must
    // test it before reading.
    EXPECT_FALSE(CalculeProfil(ParoiDuBlocCourant(g, 4), 18, 18));
}

TEST(ProfilParoi, ExterieurPlusChaudLesTemperaturesMontent)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0.04"), CouchesExemple(), QStringLiteral("0.13"));
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 4), 20, 35);
    ASSERT_TRUE(p);
    EXPECT_LT(p->TempératuresInterfaces[1], p->TempératuresInterfaces[2]);
    EXPECT_LT(p->TempératuresInterfaces[2], p->TempératuresInterfaces[3]);
    // The same formula serves with a negative difference: the outer surface sits slightly below
    // the outside air, at about 34.78.
    EXPECT_NEAR(p->TempératuresInterfaces[3], 35 - 0.04 * 15 / 2.77, 1e-5);
}

TEST(ProfilParoi, BlocSansCouche)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0.04"), {}, QStringLiteral("0.13"));
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 3), 20, 0);
    ASSERT_TRUE(p);
    // With only the two surface resistances, inner and outer surfaces are one interface: 20 - 0.13
    // × 20 / 0.17 = 4.706, shown as 4.71 for both.
    const QString attendu = QStringLiteral("%1").arg(20 - 0.13 * 20 / 0.17, 0, 'f', 2);
    EXPECT_EQ(p->TSi, attendu);
    EXPECT_EQ(p->TSe, attendu);
    EXPECT_EQ(p->SdTotal, 0);
    EXPECT_EQ(p->Epaisseur, 0);
    EXPECT_TRUE(p->complet);
}

// The calculation starts from the inside, so the block wall on the last layer row is done before
// the air gap without thickness stops it. The render beyond is never reached, though its own data
// are complete.
TEST(ProfilParoi, CoucheSansEpaisseurArreteLeCalcul)
{
    Grille g = FeuilleUVide();
    QList<CoucheEssai> couches{
        {QStringLiteral("Enduit"), QStringLiteral("0.02"), QStringLiteral("0.02"), QStringLiteral("1800£1000£15£")},
        {QStringLiteral("Lame d'air"), QString(), QStringLiteral("0.18"), QString()},
        {QStringLiteral("Parpaing"), QStringLiteral("0.20"), QStringLiteral("0.20"), QStringLiteral("1000£1000£10£")},
    };
    PoseBloc(g, 3, QStringLiteral("0.04"), couches, QStringLiteral("0.13"));
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 5), 20, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->couchesCalculées, 1);
    EXPECT_FALSE(p->complet);
    // The outer surface was not reached, so its text stays empty rather than showing a zero that
    // could pass for a temperature.
    EXPECT_TRUE(p->TSe.isEmpty());
    // La résistance totale compte toutes les lignes, la lame d'air comprise.
    const double RT = 0.13 + 0.20 + 0.18 + 0.02 + 0.04;
    EXPECT_NEAR(p->TempératuresInterfaces[2], 20 - (0.13 + 0.20) * 20 / RT, 1e-5);
    EXPECT_EQ(p->TempératuresInterfaces[3], 0);
    EXPECT_EQ(p->TempératuresInterfaces[4], 0);
    EXPECT_FLOAT_EQ(p->SdTotal, 2.0f);
    EXPECT_NEAR(p->Epaisseur, 0.20, 1e-12);
}

TEST(ProfilParoi, CoucheSansMateriauNePrendPasLeMuDeSaVoisine)
{
    Grille g = FeuilleUVide();
    QList<CoucheEssai> couches{
        {QStringLiteral("Bardage"), QStringLiteral("0.02"), QStringLiteral("0.15"), QString()},
        {QStringLiteral("Béton"), QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("2300£1000£80£")},
    };
    PoseBloc(g, 3, QStringLiteral("0.04"), couches, QStringLiteral("0.13"));
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 4), 20, 0);
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->SdCouches[2], 16);
    EXPECT_EQ(p->SdCouches[3], 0);
    EXPECT_FLOAT_EQ(p->SdTotal, 16);
    // Layers without µ are listed by their zero-based position in sheet order, not by profile
    // index: the cladding is 0 here but 3 in SdCouches. Its zero Sd adds nothing to the total.
    EXPECT_EQ(p->couchesSansFacteurVapeur, QList<int>{0});
}

// Zero outlet, blank layer and blank inlet resistances add up to 0, which cannot divide the
// temperature difference. A result is still returned, with the inside temperature kept at both
// interfaces.
TEST(ProfilParoi, ResistanceTotaleNulleLaisseTaPartout)
{
    Grille g = FeuilleUVide();
    PoseBloc(g, 3, QStringLiteral("0"), {{QStringLiteral("Film"), QStringLiteral("0.001"), QString(),
                                          QStringLiteral("1£1£1000£")}},
             QString());
    const auto p = CalculeProfil(ParoiDuBlocCourant(g, 4), 20, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TempératuresInterfaces[1], 20);
    EXPECT_EQ(p->TempératuresInterfaces[2], 20);
    EXPECT_FLOAT_EQ(p->PressionsSaturantesInterfaces[2], float(Psat(20)));
}

} // namespace

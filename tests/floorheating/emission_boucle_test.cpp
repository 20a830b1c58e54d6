// Résistances des couches d'un plancher, émission des tronçons d'une boucle et ses deux
// recherches (température de départ, débit).

#include "plan_boucles_essai.h"

#include "core/nombres.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/feuille_couches_plancher.h"

#include <gtest/gtest.h>

namespace essai_emission_boucle {

using namespace essaiBoucles;
using namespace FeuilleBoucle;

namespace {

DonnéesTube Tube16x2()
{
    return {16, 2, 12, 0.35};
}

TEST(CalculRésistanceBoucle, PartsRésistancesEtPlancherIncomplet)
{
    Grille f = FeuilleCouchesBoucle(PlancherDalleA());
    CôtésCouches c;
    ASSERT_EQ(CalculRésistanceBoucle(f, &c), IssueCouches::Calculé);
    // Résistances écrites à trois décimales : 0.010/1.3 → 0.008, 0.050/1.2 → 0.042 au-dessus,
    // 0.010/1.2 → 0.008, 0.050/0.035 → 1.429 au-dessous ; A = 0.050, B = 1.437, C = 1.487.
    EXPECT_EQ(f.texte(7, 4), QStringLiteral("0.008"));
    EXPECT_EQ(f.texte(11, 4), QStringLiteral("1.429"));
    EXPECT_EQ(f.texte(8, 6), QStringLiteral("0.966")); // B / C
    EXPECT_EQ(f.texte(10, 6), QStringLiteral("0.034")); // A / C
    EXPECT_NEAR(NombreCase(f, 4, 6) + NombreCase(f, 14, 6), 1.0, 1e-9);
    EXPECT_EQ(f.texte(8, 10), QStringLiteral("0.13"));  // A + 1 / 12.5
    EXPECT_EQ(f.texte(10, 10), QStringLiteral("1.64")); // B + 1 / 5
    EXPECT_EQ(f.texte(9, 5), QString(9, u' '));
    EXPECT_FLOAT_EQ(c.Ru, 0.13f);
    EXPECT_FLOAT_EQ(c.Rd, 1.64f);
    EXPECT_FLOAT_EQ(c.s, 0.966f);
    EXPECT_FLOAT_EQ(c.h, 12.5f);

    // Plus de couche au-dessous : rien n'est partagé.
    Grille dessus = FeuilleCouchesBoucle(PlancherDalleA());
    for (int l = 10; l <= 14; ++l)
        dessus.fixeTexte(l, 2, QString());
    EXPECT_EQ(CalculRésistanceBoucle(dessus), IssueCouches::CôtéSansCouche);
    // Un coefficient d'échange vide : le plancher est refusé plutôt que divisé par zéro.
    Grille sansH = FeuilleCouchesBoucle(PlancherDalleA());
    sansH.fixeTexte(10, 8, QStringLiteral("  "));
    EXPECT_EQ(CalculRésistanceBoucle(sansH), IssueCouches::CoefficientManquant);
}

// L'objet du plan de la pièce principale des feuilles d'essai, « Séjour ».
constexpr int ObjetSéjour = 1;

// Une feuille d'une boucle d'un seul tronçon dans sa pièce principale « Séjour ».
Grille FeuilleUnTronçon(const char* pertes, const char* longueur = "12.00", const char* pas = "0.20",
                        const char* Ta = "20.00")
{
    Grille f;
    DisposeFeuilleBoucle(f, 1, QStringLiteral("Polyéthylène avec BAO."), QStringLiteral("12/16"), 0);
    f.fixeTexte(LigneDésignation, 1, QStringLiteral("Séjour"));
    f.fixeTexte(LigneTempérature, 1, QStringLiteral("20"));
    f.fixeTexte(LigneDéperditions, 1, QString::fromUtf8(pertes));
    const QStringList tronçon{"Séjour", QString::fromUtf8(Ta), "-7.00", "Dalle A", QString::fromUtf8(pas), "",
                              QString::fromUtf8(longueur)};
    for (int c = 0; c < tronçon.size(); ++c)
        f.fixeTexte(15, c, tronçon[c]);
    f.fixeTexte(LigneDésignation, ColIndice, QString::number(ObjetSéjour));
    f.fixeTexte(15, ColIndice, QString::number(ObjetSéjour));
    return f;
}

CôtésCouches CôtésDalleA()
{
    Grille couches = FeuilleCouchesBoucle(PlancherDalleA());
    CôtésCouches c;
    CalculRésistanceBoucle(couches, &c);
    return c;
}

TEST(PlancherCalculEmissions, UnTronçonCalculéÀLaMain)
{
    // Tube 16 × 2 (λ 0.35) : Rw = 0.002 / (0.35 π 0.014) = 0.12992 ; H = 0.13 + 1.64 = 1.77 ;
    // Ra = ln(2 × 1.77 / 0.008) / 2π − 0.5 = 0.46964 ; Rb = ln(sin(0.966 π) / π) / 2π = −0.53847 ;
    // q = exp(−π 0.20 / 3.54) = 0.83737 ; S = 0.11399 ; Rc = (2/π)(2S/π) + Rb + 0.5 = 0.00773 ;
    // R = 0.60729 m.K/W. Teq = 20 × 0.966 + 0.034 × (−7) = 19.082 °C ; ΔT = 30.918 K à 50 °C ;
    // x = 0.434 × 12 / (1.163 × 0.60729 × 300) = 0.024579 ;
    // émission = 1.163 × 300 × 30.918 × (1 − 10^−x) = 593.56 W, dont 0.966 × 593.56 = 573.38 W
    // vers le haut.
    const CôtésCouches côtés = CôtésDalleA();
    EXPECT_NEAR(RésistanceTronçon(côtés, Tube16x2(), 0.20f), 0.60729, 2e-5);
    Grille f = FeuilleUnTronçon("1500");
    float débit = 300, TDépart0 = 0;
    const RésultatÉmissionBoucle r =
        PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
    ASSERT_EQ(r.issue, IssueÉmission::Calculée);
    EXPECT_FLOAT_EQ(TDépart0, 50);
    EXPECT_EQ(f.texte(LigneDépart, 1), QStringLiteral("50.00"));
    EXPECT_EQ(f.texte(15, ColÉmHaute), QStringLiteral("573"));
    EXPECT_EQ(f.texte(15, ColÉmBasse), QStringLiteral("21")); // 593.56 − 573
    EXPECT_EQ(f.texte(15, ColÉmTotale), QStringLiteral("594"));
    EXPECT_EQ(f.texte(15, ColSortie), QStringLiteral("48.30")); // 50 − 0.86 × 594 / 300
    EXPECT_EQ(f.texte(LigneÉmissionPlancher, 1), QStringLiteral("573"));
    EXPECT_EQ(f.texte(LigneDéficit, 1), QStringLiteral("927"));
    // Surface chauffée : 12 / (995.92566 × 200^−0.99934451) = 2.40 m² ;
    // surface : 20 + 573.38 / (12.5 × 2.40) = 39.11 °C.
    EXPECT_EQ(f.texte(LigneSurfaceChauffante, 9), QStringLiteral("2.40"));
    EXPECT_EQ(f.texte(LigneTempératureSurface, 9), QStringLiteral("39.11"));
    EXPECT_EQ(f.texte(LigneÉmissionTotale, 9), QStringLiteral("594"));
    EXPECT_EQ(f.texte(LigneÉmissionHaute, 9), QStringLiteral("573"));
    EXPECT_EQ(f.texte(LigneÉmissionBasse, 9), QStringLiteral("21"));
    EXPECT_EQ(f.texte(LigneDébit, 9), QStringLiteral("300"));
}

TEST(PlancherCalculEmissions, RecherchesDeTempératureEtDeDébit)
{
    const CôtésCouches côtés = CôtésDalleA();
    {
        SCOPED_TRACE("température : 0.966 × E(T) ≤ 300 W à partir de 35 °C");
        Grille f = FeuilleUnTronçon("300");
        float débit = 300, TDépart0 = 0;
        EXPECT_EQ(PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés)
                      .issue,
                  IssueÉmission::Calculée);
        EXPECT_FLOAT_EQ(TDépart0, 35);
        EXPECT_EQ(f.texte(LigneDépart, 1), QStringLiteral("35.00"));
        EXPECT_FLOAT_EQ(débit, 300);
    }
    {
        SCOPED_TRACE("débit : à 50 °C, 0.966 × E ≤ 450 W à partir de 29 kg/h");
        Grille f = FeuilleUnTronçon("450");
        float débit = 300, TDépart0 = 50;
        PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
        EXPECT_FLOAT_EQ(débit, 29);
        EXPECT_EQ(f.texte(LigneDébit, 9), QStringLiteral("29"));
        EXPECT_EQ(f.texte(LigneDépart, 1), QStringLiteral("50.00"));
    }
    {
        SCOPED_TRACE("débit : jamais sous 10 kg/h");
        Grille f = FeuilleUnTronçon("100");
        float débit = 300, TDépart0 = 50;
        const RésultatÉmissionBoucle r =
            PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
        EXPECT_FLOAT_EQ(débit, 10);
        EXPECT_TRUE(r.débitAuPlusBas);
        EXPECT_EQ(f.texte(LigneÉmissionPlancher, 1), QStringLiteral("  ")); // pas de bilan écrit
        // La surface chauffante et la température de surface, elles, se connaissent.
        EXPECT_EQ(f.texte(LigneSurfaceChauffante, 9), QStringLiteral("2.40"));
        EXPECT_NEAR(NombreCase(f, LigneTempératureSurface, 9), 20 + NombreCase(f, 15, ColÉmHaute) / (12.5 * 2.40),
                    0.02);
    }
    {
        SCOPED_TRACE("trop à toute température : pas de solution");
        Grille f = FeuilleUnTronçon("-100000", "12.00", "0.20", "-10.00");
        float débit = 300, TDépart0 = 0;
        EXPECT_EQ(PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés)
                      .issue,
                  IssueÉmission::PasDeSolution);
        EXPECT_FLOAT_EQ(TDépart0, 0);
    }
}

TEST(PlancherCalculEmissions, SortieEtPas)
{
    const CôtésCouches côtés = CôtésDalleA();
    {
        // Deux tronçons de 40 m à 10 kg/h, l'eau partant à 50 °C : 1.163 × 10 = 11.63 W/K ;
        // x = 0.434 × 40 / (1.163 × 0.60729 × 10) = 2.4580, 10^−x = 0.003483. Le premier
        // prend 11.63 × 30.918 × (1 − 0.003483) = 358.32 W (au plus 11.63 × 30.918 = 359.58 W,
        // ce que l'eau porte au-dessus de Teq) et la laisse à 50 − 358.32 / 11.63 = 19.19 °C ;
        // le second ne reçoit plus que 11.63 × (19.190 − 19.082) × (1 − 0.003483) = 1.25 W et
        // la rend à 19.08 °C. Calculé depuis le départ, il aurait donné 358 W de plus que ce
        // que l'eau porte encore.
        SCOPED_TRACE("le second tronçon reçoit l'eau que le premier laisse, rien de plus");
        Grille f = FeuilleUnTronçon("1500", "40.00");
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(16, c, f.texte(15, c));
        f.fixeTexte(15, 0, QStringLiteral("Entrée"));
        f.fixeTexte(16, 0, QStringLiteral("Entrée"));
        f.fixeTexte(15, ColIndice, QStringLiteral("2"));
        f.fixeTexte(16, ColIndice, QStringLiteral("2"));
        float débit = 10, TDépart0 = 50;
        PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
        EXPECT_EQ(f.texte(15, ColÉmTotale), QStringLiteral("358"));
        EXPECT_EQ(f.texte(15, ColÉmHaute), QStringLiteral("346"));
        EXPECT_EQ(f.texte(15, ColSortie), QStringLiteral("19.19"));
        EXPECT_EQ(f.texte(16, ColEntrée), f.texte(15, ColSortie));
        EXPECT_EQ(f.texte(16, ColÉmTotale), QStringLiteral("1"));
        EXPECT_EQ(f.texte(16, ColSortie), QStringLiteral("19.08"));
        EXPECT_EQ(f.texte(LigneÉmissionTotale, 9), QStringLiteral("359"));
        // La boucle ne donne pas plus que ce que l'eau porte au-dessus de Teq.
        EXPECT_LE(NombreCase(f, LigneÉmissionTotale, 9), 1.163 * 10 * (50 - 19.082));
    }
    {
        // L'eau qui arrive plus froide que la température équivalente d'un tronçon en reprend
        // de la chaleur, sans la dépasser : de 19.19 °C dans un tronçon à Teq 21 °C, 11.63 ×
        // (19.190 − 21) × (1 − 0.003483) = −20.97 W, et elle en sort à 21 − 1.810 × 0.003483
        // = 20.99 °C.
        SCOPED_TRACE("l'eau plus froide que le tronçon en reprend de la chaleur");
        Grille f = FeuilleUnTronçon("1500", "40.00");
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(16, c, f.texte(15, c));
        f.fixeTexte(15, 0, QStringLiteral("Entrée"));
        f.fixeTexte(15, ColIndice, QStringLiteral("2"));
        f.fixeTexte(16, ColIndice, QString::number(ObjetSéjour));
        const CôtésCouches c = côtés;
        const QList<ConditionsTronçon> conditions{{c, 19.082f}, {c, 21.0f}};
        float débit = 10, TDépart0 = 50;
        PlancherCalculEmissions(f, débit, conditions, ObjetSéjour, TDépart0, Tube16x2());
        EXPECT_EQ(f.texte(16, ColEntrée), QStringLiteral("19.19"));
        EXPECT_EQ(f.texte(16, ColÉmTotale), QStringLiteral("-21"));
        EXPECT_EQ(f.texte(16, ColSortie), QStringLiteral("20.99"));
    }
    {
        SCOPED_TRACE("pas de 0.35 m");
        Grille f = FeuilleUnTronçon("1500", "12.00", "0.35");
        float débit = 300, TDépart0 = 50;
        EXPECT_EQ(PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés)
                      .issue,
                  IssueÉmission::Calculée);
        const float R = RésistanceTronçon(côtés, Tube16x2(), 0.35f);
        // Plus le pas est large, plus chaque mètre de tube a de plancher : moins de résistance.
        EXPECT_LT(R, RésistanceTronçon(côtés, Tube16x2(), 0.20f));
        EXPECT_EQ(f.texte(15, ColÉmTotale),
                  TexteMasque(ÉmissionTronçon(300, 50 - 19.082f, 12, R), MasqueÉmissionTronçon));
    }
    {
        SCOPED_TRACE("pas de 0.12 m, entre deux pas ronds : le modèle le prend tel quel");
        Grille f = FeuilleUnTronçon("1500", "12.00", "0.12");
        float débit = 300, TDépart0 = 50;
        EXPECT_EQ(PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés)
                      .issue,
                  IssueÉmission::Calculée);
        const float R = RésistanceTronçon(côtés, Tube16x2(), 0.12f);
        EXPECT_GT(RésistanceTronçon(côtés, Tube16x2(), 0.10f), R);
        EXPECT_GT(R, RésistanceTronçon(côtés, Tube16x2(), 0.15f));
        EXPECT_EQ(f.texte(15, ColÉmTotale),
                  TexteMasque(ÉmissionTronçon(300, 50 - 19.082f, 12, R), MasqueÉmissionTronçon));
        // 12 m de tube à 0.12 m de pas chauffent 1.44 m².
        EXPECT_EQ(f.texte(LigneSurfaceChauffante, 9), QStringLiteral("1.44"));
    }
    for (const char* pas : {"0.45", "0.05", "abc", ""}) {
        SCOPED_TRACE(std::string("pas que le calcul ne prend pas : ") + pas);
        Grille f = FeuilleUnTronçon("1500", "12.00", pas);
        float débit = 300, TDépart0 = 50;
        const RésultatÉmissionBoucle r =
            PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
        EXPECT_EQ(r.issue, IssueÉmission::PasInconnu);
        EXPECT_EQ(r.ligne, 15);
        EXPECT_EQ(f.texte(15, ColÉmTotale), QString()) << "rien n'est calculé";
    }
}


// La boucle sort de sa pièce principale et y revient (par l'entrée, pièce 2) : deux tronçons
// de 12 m dans le séjour, 2 m dans l'entrée entre eux. Le séjour perd 900 W. À 300 kg/h
// (348.9 W/K), chaque tronçon rend l'eau plus froide au suivant : à T = 44 °C, le premier
// prend 348.9 × 24.918 × (1 − 10^−0.024579) = 478.38 W (462.11 vers le haut) et la laisse
// à 42.63 °C, l'entrée 77.13 W (42.41 °C), le second 447.81 W (432.58 vers le haut) ; le
// séjour reçoit 894.7 W à 44 °C, 930.6 W à 45 °C : la température de départ est 44 °C.
// Chaque tronçon seul, 573 W à 50 °C, resterait sous les 900 W jusqu'à 50 °C. À 50 °C, le
// débit baisse jusqu'au plus grand qui laisse les deux tronçons ensemble sous les 900 W :
// 898.1 W à 64 kg/h, 901.7 W à 65 kg/h.
TEST(PlancherCalculEmissions, PièceJugéeSurTousSesTronçons)
{
    const CôtésCouches côtés = CôtésDalleA();
    const auto feuille = [](const char* pertes) {
        Grille f = FeuilleUnTronçon(pertes);
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(17, c, f.texte(15, c));
        f.fixeTexte(17, ColIndice, QString::number(ObjetSéjour));
        for (int c = 0; c < 7; ++c)
            f.fixeTexte(16, c, f.texte(15, c));
        f.fixeTexte(16, ColPièce, QStringLiteral("Entrée"));
        f.fixeTexte(16, ColLongueur, QStringLiteral("2.00"));
        f.fixeTexte(16, ColIndice, QStringLiteral("2"));
        return f;
    };
    {
        SCOPED_TRACE("la température de départ");
        Grille f = feuille("900");
        float débit = 300, TDépart0 = 0;
        ASSERT_EQ(PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés).issue,
                  IssueÉmission::Calculée);
        EXPECT_FLOAT_EQ(TDépart0, 44);
        EXPECT_FLOAT_EQ(débit, 300);
        // Chaque tronçon depuis l'eau qu'il reçoit : le second du séjour, après le premier et
        // l'entrée, donne moins que le premier.
        const auto tronçon = [&f](int l) {
            return QStringList{f.texte(l, ColEntrée), f.texte(l, ColÉmHaute), f.texte(l, ColÉmTotale),
                               f.texte(l, ColSortie)};
        };
        EXPECT_EQ(tronçon(15), (QStringList{"44", "462", "478", "42.63"}));
        EXPECT_EQ(tronçon(16), (QStringList{"42.63", "75", "77", "42.41"}));
        EXPECT_EQ(tronçon(17), (QStringList{"42.41", "433", "448", "41.12"}));
        // La part de la boucle compte ses deux tronçons du séjour, pas celui de l'entrée.
        EXPECT_EQ(f.texte(LigneÉmissionPlancher, 1), QStringLiteral("895"));
        EXPECT_EQ(f.texte(LigneDéficit, 1), QStringLiteral("5"));
    }
    {
        SCOPED_TRACE("le débit, à 50 °C");
        Grille f = feuille("900");
        float débit = 300, TDépart0 = 50;
        PlancherCalculEmissions(f, débit, 19.082f, ObjetSéjour, TDépart0, Tube16x2(), côtés);
        // Les deux tronçons ensemble ne donnent pas plus de 900 W, au plus grand débit qui le
        // permet : un kg/h de plus, ils dépassent.
        EXPECT_FLOAT_EQ(débit, 64);
        EXPECT_EQ(f.texte(LigneDébit, 9), QStringLiteral("64"));
        EXPECT_EQ(f.texte(LigneÉmissionPlancher, 1), QStringLiteral("898"));
    }
}

// Deux boucles d'une même pièce se résolvent ensemble : la pièce les juge sur ce qu'elles
// donnent à deux, et elles gardent le même débit, quel que soit l'ordre où on les donne.
TEST(PlancherCalculEmissions, BouclesDUneMêmePièceEnsemble)
{
    const CôtésCouches côtés = CôtésDalleA();
    const DonnéesTube tube = Tube16x2();
    const QList<ConditionsTronçon> conditions{{côtés, 19.082f}};
    QList<QStringList> vues;
    for (bool inverse : {false, true}) {
        Grille courte = FeuilleUnTronçon("900", "8.00"), longue = FeuilleUnTronçon("900", "16.00");
        QList<BoucleÀRésoudre> boucles{{&courte, &conditions, &tube}, {&longue, &conditions, &tube}};
        if (inverse)
            std::swap(boucles[0], boucles[1]);
        float débit = 300, TDépart0 = 50;
        ASSERT_EQ(PlancherCalculEmissions(boucles, débit, ObjetSéjour, TDépart0).issue, IssueÉmission::Calculée);
        const float R = RésistanceTronçon(côtés, tube, 0.20f);
        const auto haute = [&](float D) {
            return côtés.s * (ÉmissionTronçon(D, 50 - 19.082f, 8, R) + ÉmissionTronçon(D, 50 - 19.082f, 16, R));
        };
        EXPECT_LE(haute(débit), 900);
        EXPECT_GT(haute(débit + 1), 900);
        EXPECT_EQ(courte.texte(LigneDébit, 9), longue.texte(LigneDébit, 9));
        // Chaque feuille montre sa part, et ce qui manque à la pièce une fois les deux reçues.
        EXPECT_EQ(NombreCase(courte, LigneDéficit, 1), 900 - NombreCase(courte, LigneÉmissionPlancher, 1)
                                                           - NombreCase(longue, LigneÉmissionPlancher, 1));
        EXPECT_EQ(courte.texte(LigneDéficit, 1), longue.texte(LigneDéficit, 1));
        vues << QStringList{courte.texte(LigneDébit, 9), courte.texte(15, ColÉmHaute), longue.texte(15, ColÉmHaute)};
    }
    EXPECT_EQ(vues[0], vues[1]);
}

} // namespace

} // namespace essai_emission_boucle

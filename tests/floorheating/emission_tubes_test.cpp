// Émission des tubes par pas de pose.

#include "floorheating/emission_tubes.h"
#include "floorheating/feuille_couches_plancher.h"

#include <gtest/gtest.h>

namespace essai_emission_tubes {

using namespace FeuilleCouches;

namespace {

// The diameters and the thickness are held twice, as numbers and as text in champs, and both come
// from the same arguments. Nothing here checks that di equals d − 2e; the callers keep it true, as
// in 16 − 2 × 2 = 12.
TubeCatalogue Tube(const QString& désignation, double d, double e, double di)
{
    TubeCatalogue t;
    t.désignation = désignation;
    t.champs = {désignation, QString(), QString::number(d), QString::number(e), QString::number(di), {}, {}, {}};
    t.diamètreExtérieur = d;
    t.épaisseur = e;
    t.diamètreIntérieur = di;
    return t;
}

// The order of the tubes matters: 12/16 has index 0 and 16/20 index 1, the values TubeChoisi
// expects in sélection. The conductivity belongs to the material, so both tubes share 0.35.
CatalogueTubes Catalogue()
{
    FichierTubes pe;
    pe.matière = QStringLiteral("Polyéthylène");
    pe.conductivité = 0.35;
    pe.tubes = {Tube("12/16", 16, 2, 12), Tube("16/20", 20, 2, 16)};
    CatalogueTubes c;
    c.ajoute(pe);
    return c;
}

// La feuille de l'exemple : Ru 0.13 et a 0.957 sur la ligne 8, Rd 1.36 et b 0.043 sur la ligne 10.
Grille Feuille(const char16_t* a = u"0.957", const char16_t* b = u"0.043", const char16_t* ru = u"0.13",
               const char16_t* rd = u"1.36")
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    f.fixeTexte(8, 6, QString::fromUtf16(a));
    f.fixeTexte(10, 6, QString::fromUtf16(b));
    f.fixeTexte(8, 10, QString::fromUtf16(ru));
    f.fixeTexte(10, 10, QString::fromUtf16(rd));
    return f;
}

// Reads one pitch column from top to bottom: upward emission, downward emission, total, then the
// downward part in percent.
QStringList Colonne(const Grille& t, int c)
{
    return {t.texte(3, c), t.texte(4, c), t.texte(5, c), t.texte(6, c)};
}

} // namespace

TEST(EmissionTubes, ExempleChiffre)
{
    const DonnéesTube tube{16, 2, 12, 0.35};
    // The expected value is the wall thickness over the mean circumference times the conductivity:
    // 2 / (π × 14 × 0.35) = 0.12992. The logarithmic formula would give about 0.1308, well outside
    // the tolerance.
    EXPECT_NEAR(RésistanceParoiTube(tube), 0.12992, 5e-6);
    const CôtésPlancher côtés{0.13, 1.36, 0.957, 0.043};
    // R = B + A1 + Rt, avec A1 = 0.44223 et A2 = −0.50127 : 0.73722 au pas de 0.10, 0.58759 à 0.35.
    EXPECT_NEAR(1 / ÉmissionTube(côtés, tube, 0.10)->totale, 0.73722, 5e-5);
    // A1 and Rt are the same at both pitches, so B alone makes the difference: about 0.165 at 0.10
    // and 0.015 at 0.35.
    EXPECT_NEAR(1 / ÉmissionTube(côtés, tube, 0.35)->totale, 0.58759, 5e-5);

    Grille f = Feuille();
    Grille t;
    DisposeTableauEmissionTubes(t, QStringLiteral("Polyéthylène, 12/16"));
    const RésultatÉmission r = CalculEmission(f, t, Catalogue());
    EXPECT_EQ(r.fin, RésultatÉmission::Fin::Calculé);
    EXPECT_EQ(r.liste, (QStringList{"Polyéthylène, 12/16", "Polyéthylène, 16/20"}));
    EXPECT_EQ(r.sélection, 0);
    // The total is 1 / 0.73722 = 1.356, shared by a and b of the sheet: 0.957 × 1.356 = 1.298
    // upward and 0.043 × 1.356 = 0.058 downward.
    EXPECT_EQ(Colonne(t, 2), (QStringList{"1.298", "0.058", "1.356", "4.3"}));
    EXPECT_EQ(Colonne(t, 7), (QStringList{"1.629", "0.073", "1.702", "4.3"}));
    // La part vers le bas est la même à tous les pas ; l'émission totale croît avec le pas.
    double avant = 0;
    for (int c = 2; c <= 7; ++c) {
        EXPECT_EQ(t.texte(6, c), u"4.3");
        const double total = t.texte(5, c).toDouble();
        EXPECT_GT(total, avant);
        avant = total;
    }
}

TEST(EmissionTubes, TubeChoisi)
{
    struct Cas {
        const char* nom;
        QString caseTube;
        int sélection;
        RésultatÉmission::Fin fin;
    };
    const Cas cas[] = {
        {"case blanche : le premier tube", QStringLiteral("      "), 0, RésultatÉmission::Fin::Calculé},
        {"le second tube", QStringLiteral("Polyéthylène, 16/20"), 1, RésultatÉmission::Fin::Calculé},
        {"tube disparu du catalogue", QStringLiteral("Cuivre, 14/16"), -1, RésultatÉmission::Fin::TubeInconnu},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f = Feuille();
        Grille t;
        DisposeTableauEmissionTubes(t, c.caseTube);
        // An old result is planted so that the unknown tube has something to erase: a failed
        // calculation must not leave figures from an earlier tube on display.
        t.fixeTexte(3, 2, QStringLiteral("ancien"));
        const RésultatÉmission r = CalculEmission(f, t, Catalogue());
        EXPECT_EQ(r.sélection, c.sélection);
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(t.texte(3, 2).isEmpty(), c.fin != RésultatÉmission::Fin::Calculé);
        EXPECT_EQ(r.indication.isEmpty(), c.fin == RésultatÉmission::Fin::Calculé);
        // La case du tube n'est pas réécrite.
        EXPECT_EQ(t.texte(1, 4), c.caseTube);
    }
}

TEST(EmissionTubes, PlancherIncalculableVideLeTableau)
{
    struct Cas {
        const char* nom;
        Grille feuille;
        RésultatÉmission::Fin fin;
        // Resistances that were never calculated end without a message, whereas a share of 0 or 1
        // must give one. An empty indication therefore does not prove success; fin has to be read.
        bool indication;
    };
    const Cas cas[] = {
        {"résistances jamais calculées", Feuille(u"0.957", u"0.043", u"  ", u"              "),
         RésultatÉmission::Fin::RésistancesAbsentes, false},
        {"part vers le haut nulle", Feuille(u"0.000", u"1.000"), RésultatÉmission::Fin::PartIncalculable, true},
        {"part vers le haut entière", Feuille(u"1.000", u"0.000"), RésultatÉmission::Fin::PartIncalculable, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille t;
        DisposeTableauEmissionTubes(t, QStringLiteral("Polyéthylène, 12/16"));
        // All 24 result cells are filled first, so the final loop catches a clearing that misses a
        // row or a pitch.
        for (int l = 3; l <= 6; ++l)
            for (int col = 2; col <= 7; ++col)
                t.fixeTexte(l, col, QStringLiteral("1.000"));
        const RésultatÉmission r = CalculEmission(c.feuille, t, Catalogue());
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(!r.indication.isEmpty(), c.indication);
        for (int l = 3; l <= 6; ++l)
            for (int col = 2; col <= 7; ++col)
                EXPECT_EQ(t.texte(l, col), QString()) << l << "," << col;
    }
}

} // namespace essai_emission_tubes

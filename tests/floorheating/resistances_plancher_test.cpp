// Résistances des couches, parts de chaleur, coefficients d'échange et résistances des côtés.

#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/resistances_plancher.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_resistances_plancher {

using namespace FeuilleCouches;

namespace {

// Builds small layer sheets, runs the resistance calculation on them and compares both the
// returned result and the text written in the cells. Row 9 is the axis, with rows 4 to 8 above it
// and 10 to 14 below. Layer resistances give the heat parts, the parts and the position give the
// exchange coefficients, and these lead to the resistances of the two sides. A missing input stops
// that chain, and the tests check which columns are then filled or blanked.
struct Couche {
    int ligne;
    const char16_t* épaisseur;
    const char16_t* conductivité;
};

// The layout must come first, since the position and the layers are written into the sheet it
// prepares. Only thickness and conductivity are filled in; the calculation needs no material name.
Grille Feuille(const QString& position, std::initializer_list<Couche> couches)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    ÉcritValeurEnTête(f, LignePosition, position);
    for (const Couche& c : couches) {
        f.fixeTexte(c.ligne, ColonneÉpaisseur, QString::fromUtf16(c.épaisseur));
        f.fixeTexte(c.ligne, ColonneConductivité, QString::fromUtf16(c.conductivité));
    }
    return f;
}

// Le plancher de l'exemple : deux couches au-dessus de l'axe, deux au-dessous.
Grille Exemple(const QString& position)
{
    // Each resistance is thickness over conductivity: 0.05 / 1.2 gives 0.042 and 0.04 / 0.035
    // gives 1.143.
    return Feuille(position, {{8, u"0.05", u"1.2"}, {7, u"0.01", u"1.0"}, {10, u"0.02", u"1.2"}, {11, u"0.04", u"0.035"}});
}

// Colonne c des lignes du côté haut (4 à 8) ou bas (10 à 14) : le même texte partout.
QString Côté(const Grille& f, bool haut, int c)
{
    // The first row of the side serves as reference for its five rows. A mismatch is reported
    // without stopping the test, and the reference text is returned for the caller to compare.
    const int début = haut ? 4 : 10;
    const QString t = f.texte(début, c);
    for (int l = début; l < début + 5; ++l)
        EXPECT_EQ(f.texte(l, c), t) << "ligne " << l << " colonne " << c;
    return t;
}

} // namespace

TEST(ResistancesPlancher, ExempleEtPositions)
{
    struct Cas {
        QString position;
        QString hHaut, hBas, rHaut, rBas;
    };
    // The side resistances fit 1/h plus the layers: 1/12.5 + 0.052 = 0.132, shown as 0.13, and
    // 1/15 + 1.160 = 1.227, shown as 1.23. Only the coefficient changes between positions, as the
    // layers are the same.
    const Cas cas[] = {
        {PositionsPlancher::TerrePlein, "12.50", "5.00", "0.13", "1.36"},
        {PositionsPlancher::Intermédiaire, "12.50", "5.00", "0.13", "1.36"},
        {PositionsPlancher::PorcheExtérieur, "12.50", "15.00", "0.13", "1.23"},
        {PositionsPlancher::Terrasse, "20.00", "5.00", "0.10", "1.36"},
        // La position se compare au texte entier : une espace de plus n'est plus une terrasse.
        {PositionsPlancher::Terrasse + u' ', "12.50", "5.00", "0.13", "1.36"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position.toStdString());
        Grille f = Exemple(c.position);
        const RésultatRésistances r = CalculRésistance(f);
        EXPECT_EQ(r.fin, RésultatRésistances::Fin::Complet);
        EXPECT_EQ(f.texte(8, 4), u"0.042");
        EXPECT_EQ(f.texte(7, 4), u"0.010");
        EXPECT_EQ(f.texte(10, 4), u"0.017");
        EXPECT_EQ(f.texte(11, 4), u"1.143");
        // The sums are those of the rounded cells: 0.042 + 0.010 = 0.052, where the unrounded
        // values would give 0.0517 and fail this tolerance.
        EXPECT_NEAR(r.Rhaut, 0.052, 1e-12);
        EXPECT_NEAR(r.Rbas, 1.160, 1e-12);
        EXPECT_NEAR(r.Rtotal, 1.212, 1e-12);
        // The part of one side is the resistance of the other over the total: 1.160 / 1.212 =
        // 0.957 upwards, which leaves 0.043 downwards.
        EXPECT_EQ(Côté(f, true, 6), u"0.957");
        EXPECT_EQ(Côté(f, false, 6), u"0.043");
        EXPECT_EQ(Côté(f, true, 8), c.hHaut);
        EXPECT_EQ(Côté(f, false, 8), c.hBas);
        EXPECT_EQ(Côté(f, true, 10), c.rHaut);
        EXPECT_EQ(Côté(f, false, 10), c.rBas);
        for (int col = 2; col <= 10; ++col)
            EXPECT_EQ(f.texte(9, col), QString(9, u' '));
        EXPECT_TRUE(r.indication.isEmpty());
    }
}

TEST(ResistancesPlancher, SeuilsDesCoefficients)
{
    struct Cas {
        bool haut;
        double part;
        double h;
    };
    const QString p = PositionsPlancher::TerrePlein;
    // Each bound belongs to the lower step: a part of 0.320 still gives 10, and 0.321 moves to
    // 12.5. The pairs hold the last value of one step and the first of the next.
    const Cas cas[] = {
        {true, 0.320, 10}, {true, 0.321, 12.5}, {true, 0.200, 7.7}, {true, 0.201, 10},
        {true, 0.100, 5.9}, {true, 0.101, 7.7},  {true, 0.0, 5.9},
        {false, 0.240, 5},  {false, 0.241, 6.25}, {false, 0.9, 6.25},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.haut ? CoefficientHaut(p, c.part) : CoefficientBas(p, c.part), c.h) << c.part;
    // These two positions set the coefficient whatever the part: 0.05 would give 5.9 on a
    // TerrePlein, and 0.9 downwards would give 6.25.
    EXPECT_EQ(CoefficientHaut(PositionsPlancher::Terrasse, 0.05), 20);
    EXPECT_EQ(CoefficientBas(PositionsPlancher::PorcheExtérieur, 0.9), 15);
}

TEST(ResistancesPlancher, RienDePerimeNeReste)
{
    // Après un calcul complet, chaque changement qui empêche un résultat le vide au lieu
    // de laisser l'ancien.
    struct Cas {
        const char* nom;
        std::function<void(Grille&)> change;
        RésultatRésistances::Fin fin;
        QString r8, r10; // résistances des lignes 8 et 10
        bool parts;      // colonne 6 calculée
        bool côtés;      // colonnes 8 et 10 calculées
    };
    const Cas cas[] = {
        {"épaisseur effacée : sa résistance disparaît", [](Grille& f) { f.fixeTexte(10, 2, QString()); },
         RésultatRésistances::Fin::Complet, "0.042", "", true, true},
        {"côté bas sans couche : parts et côtés vidés",
         [](Grille& f) {
             // Both layers below the axis have to drop out, one by its thickness and one by its
             // zero conductivity. Erasing row 10 alone leaves row 11 to carry the side, as the
             // first case shows.
             f.fixeTexte(10, 2, QString());
             f.fixeTexte(11, 3, QStringLiteral("0"));
         },
         RésultatRésistances::Fin::CôtéSansCouche, "0.042", "", false, false},
        {"position effacée : parts gardées, coefficients et côtés vidés",
         [](Grille& f) { ÉcritValeurEnTête(f, LignePosition, QStringLiteral(" ")); },
         RésultatRésistances::Fin::PositionVide, "0.042", "0.017", true, false},
        {"épaisseur tapée avec une virgule : la couche compte",
         [](Grille& f) { f.fixeTexte(8, 2, QStringLiteral("0,05")); }, RésultatRésistances::Fin::Complet, "0.042",
         "0.017", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f = Exemple(PositionsPlancher::TerrePlein);
        // This first run fills the cells with valid results. Without it, the blank cells checked
        // below would prove nothing about old values being removed.
        CalculRésistance(f);
        c.change(f);
        const RésultatRésistances r = CalculRésistance(f);
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(f.texte(8, 4), c.r8);
        EXPECT_EQ(f.texte(10, 4), c.r10);
        for (int l : {4, 8, 10, 14}) {
            EXPECT_EQ(EstBlanc(f.texte(l, 6)), !c.parts) << l;
            EXPECT_EQ(EstBlanc(f.texte(l, 8)), !c.côtés) << l;
            EXPECT_EQ(EstBlanc(f.texte(l, 10)), !c.côtés) << l;
            // Vidées, les cases reprennent leurs blancs de remplissage, sans fusion.
            if (!c.côtés) {
                // The filling is as many blanks as row plus column, 14 at row 4 and 18 at row 8,
                // so neighbouring cells never hold equal text.
                EXPECT_EQ(f.texte(l, 10), QString(l + 10, u' '));
            }
        }
        EXPECT_EQ(r.indication.isEmpty(), c.fin == RésultatRésistances::Fin::Complet);
    }
}

TEST(ResistancesPlancher, UnSeulCoteCalculeSesResistances)
{
    // Nothing lies below the axis, so the calculation stops before the parts, yet the rows above
    // still get their own resistances. Row 7 is left empty and does not hide row 6.
    Grille f = Feuille(PositionsPlancher::TerrePlein, {{8, u"0.05", u"1.2"}, {6, u"0.1", u"0.04"}});
    const RésultatRésistances r = CalculRésistance(f);
    EXPECT_EQ(r.fin, RésultatRésistances::Fin::CôtéSansCouche);
    EXPECT_EQ(f.texte(8, 4), u"0.042");
    EXPECT_EQ(f.texte(6, 4), u"2.500");
    EXPECT_EQ(f.texte(9, 2), QString(11, u' ')); // la ligne de l'axe garde son remplissage
    EXPECT_FALSE(r.indication.isEmpty());
}

} // namespace essai_resistances_plancher

// Coupe schématique du plancher.

#include "core/enregistreur_dessin.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/schema_plancher.h"

#include <gtest/gtest.h>

namespace essai_schema_plancher {

using namespace FeuilleCouches;

namespace {

// Draws the floor section into a recorder instead of on a screen, then reads back the recorded
// operations. The axis is a line at mid-height, and layers stack away from it on both sides as
// filled boxes, which are turned into bands with a top, a bottom and a colour. Bands are compared
// in drawing order, those above the axis before those below.
struct Bande {
    double haut, bas;
    Couleur couleur;
};

QList<Bande> Bandes(const EnregistreurDessin& s)
{
    QList<Bande> r;
    for (const OpérationDessin& o : s.opérations(OpérationDessin::Genre::Boîte)) {
        EXPECT_TRUE(o.plein);
        EXPECT_EQ(o.points.at(0).x, -10);
        // The two corners may come in either order, so the smaller y is taken as the top; y grows
        // downwards.
        r << Bande{std::min(o.points.at(0).y, o.points.at(1).y), std::max(o.points.at(0).y, o.points.at(1).y),
                   o.couleur};
    }
    return r;
}

} // namespace

TEST(SchemaPlancher, BandesALEchelle)
{
    struct Cas {
        const char* nom;
        QList<std::pair<int, const char16_t*>> épaisseurs; // ligne, épaisseur
        QList<Bande> attendues;                              // centre à 1500 twips
    };
    const Couleur gris = RVB(169, 169, 169), beige = RVB(245, 245, 220), kaki = RVB(240, 230, 140),
                  grisFoncé = RVB(128, 128, 128), jaune = RVB(255, 255, 0);
    // This gives 141.73 for a thickness of 0.05, and 0.10 gives twice that, as checked on
    // HauteurSchéma at the end of the test.
    const double e5 = 0.05 * 0.05 * 56692.91338583; // ≈ 142 twips
    // Height and colour follow the layers actually drawn, not the row numbers. In the last case
    // rows 8 and 7 yield no band, so row 6 touches the axis and takes the first colour, gris.
    const Cas cas[] = {
        {"une couche dessus, deux dessous",
         {{8, u"0.05"}, {10, u"0.05"}, {11, u"0.10"}},
         {{1500 - e5, 1500, gris}, {1500, 1500 + e5, gris}, {1500 + e5, 1500 + 3 * e5, beige}}},
        {"ligne vide sautée : la couche de la ligne 6 est la deuxième et repose sur la première",
         {{8, u"0.05"}, {6, u"0.05"}},
         {{1500 - e5, 1500, gris}, {1500 - 2 * e5, 1500 - e5, grisFoncé}}},
        {"quatre couches dessous : la quatrième garde la couleur de la troisième",
         {{10, u"0.05"}, {11, u"0.05"}, {12, u"0.05"}, {13, u"0.05"}},
         {{1500, 1500 + e5, gris}, {1500 + e5, 1500 + 2 * e5, beige}, {1500 + 2 * e5, 1500 + 3 * e5, jaune},
          {1500 + 3 * e5, 1500 + 4 * e5, jaune}}},
        {"épaisseur nulle ou illisible : pas de bande", {{8, u"0"}, {7, u"abc"}, {6, u"0.05"}},
         {{1500 - e5, 1500, gris}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille f;
        DisposeFeuilleCouchesPlancher(f);
        for (const auto& [ligne, e] : c.épaisseurs)
            f.fixeTexte(ligne, 2, QString::fromUtf16(e));
        EnregistreurDessin s(4000, 3000);
        DessineSchémaPlancher(f, s);
        const QList<OpérationDessin> lignes = s.opérations(OpérationDessin::Genre::Ligne);
        ASSERT_EQ(lignes.size(), 1);
        EXPECT_EQ(lignes.at(0).couleur, RVB(0, 0, 255));
        EXPECT_EQ(lignes.at(0).styleTrait, StyleTrait::TiretPoint);
        EXPECT_EQ(lignes.at(0).points, (QList<PointDessin>{{0, 1500}, {4000, 1500}}));
        const QList<Bande> b = Bandes(s);
        // The sizes must agree before the loop, which reads both lists with the same index.
        ASSERT_EQ(b.size(), c.attendues.size());
        for (int i = 0; i < b.size(); ++i) {
            EXPECT_NEAR(b.at(i).haut, c.attendues.at(i).haut, 1e-6) << i;
            EXPECT_NEAR(b.at(i).bas, c.attendues.at(i).bas, 1e-6) << i;
            EXPECT_EQ(b.at(i).couleur, c.attendues.at(i).couleur) << i;
        }
    }
    EXPECT_NEAR(HauteurSchéma(0.05), 141.73, 0.01);
    EXPECT_NEAR(HauteurSchéma(0.10), 283.46, 0.01);
    // No case above stacks enough layers on top to reach kaki, so this colour is checked directly.
    EXPECT_EQ(CouleurCoucheSchéma(3, true), kaki);
}

TEST(SchemaPlancher, LesLignesDEnTeteNeSontJamaisDesCouches)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    // Both header texts begin with a number, which could pass for a thickness if the header rows
    // were read as layers. The single band expected below comes from row 8 alone.
    ÉcritValeurEnTête(f, LigneRéférence, QStringLiteral("12 Carrelage sur chape"));
    ÉcritValeurEnTête(f, LignePosition, QStringLiteral("3"));
    f.fixeTexte(8, 2, QStringLiteral("0.05"));
    EnregistreurDessin s(4000, 3000);
    DessineSchémaPlancher(f, s);
    ASSERT_EQ(Bandes(s).size(), 1);
    EXPECT_NEAR(Bandes(s).at(0).haut, 1500 - HauteurSchéma(0.05), 1e-6);
}

} // namespace essai_schema_plancher

// Disposition de la feuille des couches et du tableau des émissions.

#include "floorheating/feuille_couches_plancher.h"

#include <QSet>

#include <gtest/gtest.h>

namespace essai_feuille_couches {

using namespace FeuilleCouches;

TEST(FeuilleCouches, DispositionDesLignesEtDesTitres)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    ASSERT_EQ(f.lignes(), 15);
    ASSERT_EQ(f.colonnes(), 11);
    QStringList numéros;
    for (int l = 4; l <= 14; ++l)
        numéros << f.texte(l, 0);
    EXPECT_EQ(numéros, (QStringList{"5", "4", "3", "2", "1", "Axe horizontal des tubes", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(f.texte(9, 1), u"Axe horizontal des tubes");
    EXPECT_EQ(f.texte(3, 4), u"Résistance\r\n(m².K/W)");
    EXPECT_EQ(f.texte(3, 2), u"Epaisseur\r\n(m)");
    EXPECT_EQ(f.texte(0, 0), u"Position du plancher : ");
    EXPECT_EQ(f.texte(2, 1), u"Référence du plancher : ");
    // Valeurs d'en-tête blanches de longueurs différentes : elles ne se fusionnent pas entre elles.
    EXPECT_EQ(f.texte(0, 5), u" ");
    EXPECT_EQ(f.texte(1, 5), u"   ");
    EXPECT_EQ(f.texte(2, 5), u"    ");
    EXPECT_EQ(f.étendue(0, 5), (Grille::Étendue{0, 2, 0, 10}));
    EXPECT_EQ(f.étendue(0, 0), (Grille::Étendue{0, 0, 0, 1}));
    // Cases de saisie : matériau et épaisseur des lignes de couches seulement.
    EXPECT_FALSE(EstCaseInfo(f, 4, 1));
    EXPECT_FALSE(EstCaseInfo(f, 14, 2));
    EXPECT_TRUE(EstCaseInfo(f, 9, 2));
    EXPECT_TRUE(EstCaseInfo(f, 4, 3));
    EXPECT_EQ(f.format(4, 2).alignement, AlignementCellule::DroiteCentre);
    EXPECT_EQ(f.hauteurLigne(3), 550);
    EXPECT_EQ(f.hauteurLigne(4), HauteurEditeur);
    EXPECT_EQ(f.ligneCourante(), 14);
    EXPECT_EQ(f.colonneCourante(), 10);
}

TEST(FeuilleCouches, LesCasesDeRemplissageNeSeFusionnentJamais)
{
    // Même après une remise à zéro (plancher chargé aux cases vides), chaque case des
    // colonnes 6 à 10 reste seule.
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    RemetCouchesAZéro(f);
    QSet<QString> textes;
    for (int l = 4; l <= 14; ++l) {
        for (int c = 6; c <= 10; ++c) {
            if (l == 9)
                continue;
            EXPECT_EQ(f.étendue(l, c), (Grille::Étendue{l, c, l, c})) << l << "," << c;
            textes.insert(f.texte(l, c));
        }
    }
    EXPECT_EQ(f.texte(4, 6), QString(10, u' '));
    EXPECT_EQ(f.texte(10, 10), QString(20, u' '));
    // La ligne de l'axe : la remise à zéro lui redonne son texte en colonnes 0 et 1.
    EXPECT_EQ(f.texte(9, 0), TexteAxe);
    EXPECT_EQ(f.texte(9, 1), TexteAxe);
}

TEST(FeuilleCouches, TableauDesEmissions)
{
    Grille t;
    DisposeTableauEmissionTubes(t, QStringLiteral("Polyéthylène, 12/16"));
    QStringList pas;
    for (int c = 2; c <= 7; ++c)
        pas << t.texte(2, c);
    EXPECT_EQ(pas, (QStringList{"0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}));
    EXPECT_EQ(t.texte(0, 0), u"Emission des tubes, (W/m.K).");
    EXPECT_EQ(t.étendue(0, 3), (Grille::Étendue{0, 0, 0, 7}));
    EXPECT_EQ(t.étendue(1, 4), (Grille::Étendue{1, 2, 1, 7}));
    EXPECT_EQ(t.texte(1, 0), u"Tube : ");
    EXPECT_EQ(t.texte(6, 1), u"Emission Basse (%) : ");
    EXPECT_FALSE(EstCaseInfo(t, 1, 2));
    EXPECT_TRUE(EstCaseInfo(t, 3, 2));
    EXPECT_EQ(t.ligneCourante(), 1);
    EXPECT_EQ(t.colonneCourante(), 2);
}

} // namespace essai_feuille_couches

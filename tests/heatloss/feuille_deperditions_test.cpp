/*
 * Checks the heat-loss sheet cell by cell, with each test building its own ÉtudeDéperditions. The
 * first runs the layout over a sheet that already holds leftovers and compares sizes, texts,
 * formats and merged ranges, then looks at the wall list the same call prepares. The second adds
 * the wall header on top of that layout and follows what happens to the rows beneath it.
 */
#include "heatloss/feuille_deperditions.h"

#include "heatloss/etude_deperditions.h"

#include <gtest/gtest.h>

namespace essai_feuille_deperditions {

namespace {

using namespace DispositionPertes;

TEST(FeuilleDéperditions, MiseEnPage)
{
    ÉtudeDéperditions e;
    // Une feuille déjà remplie et agrandie par un calcul revient à sa mise en page.
    e.FeuilleDéperditions().fixeLignes(40);
    // Row 3, column 5 lies in the value cell of the Département row, which the table below expects
    // to be a single space, so text left over from before would fail there.
    e.FeuilleDéperditions().fixeTexte(3, 5, QStringLiteral("Rhône"));
    ConstruitFeuilleDéperditions(e);
    const Grille& g = e.FeuilleDéperditions();

    // ASSERT stops the test here on a wrong size, because the loops below read up to row 22 and
    // column 9.
    ASSERT_EQ(g.lignes(), 23);
    ASSERT_EQ(g.colonnes(), 10);
    EXPECT_EQ(g.lignesFixes(), 0);
    EXPECT_EQ(g.colonnesFixes(), 0);
    EXPECT_TRUE(g.redessin);
    const QList<int> largeurs = {1500, 1500, 1500, 1500, 1500, 1000, 1000, 1000, 1000, 0};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.largeurColonne(c), largeurs[c]) << c;
    for (int l = 0; l < 23; ++l) {
        // Rows 9 to 11 are collapsed to height 0 and the title row is 400 high; every other row
        // has the list height.
        const int attendue = l == 0 ? 400 : (l >= 9 && l <= 11 ? 0 : HauteurLigneListe);
        EXPECT_EQ(g.hauteurLigne(l), attendue) << l;
    }

    struct Ligne {
        int ligne;
        QString libellé;
        QString valeur;
        bool gras;
        int alignementValeur;
        Couleur fondValeur;
    };
    using namespace AlignementCellule;
    const Couleur bulle = Couleurs::SystèmeInfoBulle;
    const Couleur saisie = Couleurs::SystèmeFenêtre;
    const QList<Ligne> lignes = {
        {0, "Estimation des pertes de chaleur d'un local.", "Estimation des pertes de chaleur d'un local.", true,
         CentreCentre, bulle},
        {1, "Caractéristiques du site :", "Caractéristiques du site :", true, GaucheCentre, bulle},
        {2, "Région :", " ", true, GaucheCentre, saisie},
        {3, "Département :", " ", true, GaucheCentre, saisie},
        {6, "Température extérieure corrigée :", " ", true, GaucheCentre, saisie},
        // La perméabilité de la liste des pièces, la seule ; elle et la température de la
        // pièce prennent une saisie, la surface vient du plan.
        {8, "Perméabilité à l'air :", "Moyenne", true, GaucheCentre, saisie},
        {12, "Surface (m²) :", " ", true, GaucheCentre, bulle},
        {14, "Température de chauffage (°C) :", " ", true, GaucheCentre, saisie},
        {15, "Estimation des pertes de chaleur :", "Estimation des pertes de chaleur :", true, GaucheCentre, bulle},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.ligne);
        // A merged cell repeats its text in each column it covers: columns 0 to 4 carry the label,
        // 5 to 8 the value.
        for (int c = 0; c <= 4; ++c)
            EXPECT_EQ(g.texte(l.ligne, c), l.libellé);
        for (int c = 5; c <= 8; ++c) {
            EXPECT_EQ(g.texte(l.ligne, c), l.valeur);
            EXPECT_EQ(g.format(l.ligne, c).alignement, l.alignementValeur);
            EXPECT_EQ(g.format(l.ligne, c).couleurFond, l.fondValeur);
        }
        EXPECT_EQ(g.format(l.ligne, 0).gras, l.gras);
        EXPECT_EQ(g.texte(l.ligne, 9), QString()) << "colonne 9 laissée vide";
        EXPECT_TRUE(g.fusionLigne(l.ligne));
    }
    EXPECT_EQ(g.format(0, 0).taille, 16.0);
    EXPECT_EQ(g.format(1, 0).taille, 10.0);
    // The table's alignment applies to the value columns only; here the label is right-aligned
    // while its value is left-aligned.
    EXPECT_EQ(g.format(2, 0).alignement, DroiteCentre);
    // Les libellés et les valeurs se fusionnent en deux cellules.
    EXPECT_EQ(g.étendue(2, 1), (Grille::Étendue{2, 0, 2, 4}));
    // Ranges read first row, first column, last row, last column; asking from column 6, inside the
    // cell, still gives columns 5 to 8.
    EXPECT_EQ(g.étendue(2, 6), (Grille::Étendue{2, 5, 2, 8}));

    const Grille& r = e.RecueilParois();
    EXPECT_EQ(r.lignes(), 500);
    EXPECT_EQ(r.colonnes(), 4);
    EXPECT_EQ(QList<int>({r.largeurColonne(0), r.largeurColonne(1), r.largeurColonne(2), r.largeurColonne(3)}),
              QList<int>({0, 7500, 1000, 1000}));
    // The last row and column are checked to show that the background reaches the far corner.
    EXPECT_EQ(r.format(499, 3).couleurFond, bulle);
    EXPECT_EQ(TitresOngletsDéperditions(), QStringList({"Calculs", "Recueil de parois"}));
}

TEST(FeuilleDéperditions, EntêteDesParois)
{
    ÉtudeDéperditions e;
    ConstruitFeuilleDéperditions(e);
    Grille& g = e.FeuilleDéperditions();
    // The sheet must come back from 31 rows to 23. Row 20 survives that cut, so its old text has
    // to be blanked rather than dropped with the extra rows.
    g.fixeLignes(31);
    g.fixeTexte(20, 0, QStringLiteral("Mur"));
    g.fixeTexte(20, 9, QStringLiteral("Paroi-1"));
    EnteteParois(e);
    ASSERT_EQ(g.lignes(), 23);
    EXPECT_EQ(g.ligneTextes(16).mid(0, 9),
              QStringList({"Parois", "Parois", "Parois", "Parois", "Parois", "Surface (m²)", "Surface (m²)",
                           "Pertes (W)", "Pertes (W)"}));
    EXPECT_TRUE(g.format(16, 7).gras);
    EXPECT_EQ(g.texte(20, 0), QStringLiteral(" "));
    EXPECT_EQ(g.texte(20, 9), QStringLiteral("Paroi-1")) << "la colonne 9 n'est pas touchée";
    EXPECT_FALSE(g.format(20, 0).gras);
    // Une ligne vide montre trois cellules séparées.
    EXPECT_EQ(g.étendue(18, 0), (Grille::Étendue{18, 0, 18, 4}));
    EXPECT_EQ(g.étendue(18, 5), (Grille::Étendue{18, 5, 18, 6}));
    EXPECT_EQ(g.étendue(18, 7), (Grille::Étendue{18, 7, 18, 8}));
}

} // namespace

} // namespace essai_feuille_deperditions

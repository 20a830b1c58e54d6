/*
 * Checks a grid of text cells whose size, texts, formats, row heights and merged ranges change
 * after construction. Each test builds its own Grille from a row count, a column count, a number
 * of fixed rows and a number of fixed columns, changes it, then reads it back, so no state passes
 * between tests. The recurring rule is that what a row holds travels with it when rows are
 * inserted, moved or removed, while rows created by growth start with default contents.
 */
#include "core/grille.h"

#include <gtest/gtest.h>

namespace {

TEST(Grille, TaillesTextesEtNumeroPlat)
{
    // Four rows, three columns, one fixed row and no fixed column: the current cell starts at (1,
    // 0), the first cell outside the fixed part.
    Grille g(4, 3, 1, 0);
    EXPECT_EQ(g.ligneCourante(), 1);
    EXPECT_EQ(g.colonneCourante(), 0);
    g.fixeTexte(2, 1, QStringLiteral("b"));
    // A flat number is row × column count + column, so with three columns cell (2, 1) is number 7.
    EXPECT_EQ(g.texte(2 * 3 + 1), QStringLiteral("b"));
    g.fixeTexte(3 * 3 + 2, QStringLiteral("fin"));
    EXPECT_EQ(g.texte(3, 2), QStringLiteral("fin"));
    // Une colonne au-delà de Cols désigne une cellule d'une ligne suivante.
    EXPECT_EQ(g.texte(1 * 3 + 4), g.texte(2, 1));
    // Hors de la grille : vide en lecture, rien en écriture.
    g.fixeTexte(9, 9, QStringLiteral("x"));
    EXPECT_EQ(g.texte(9, 9), QString());
    EXPECT_EQ(g.texte(-1), QString());

    // Widening keeps each text at its row and column but renumbers the cells: (2, 1) goes from
    // flat number 7 to 11.
    g.fixeColonnes(5);
    EXPECT_EQ(g.texte(2, 1), QStringLiteral("b"));
    EXPECT_EQ(g.texte(2 * 5 + 1), QStringLiteral("b"));
    g.fixeLignes(2);
    EXPECT_EQ(g.lignes(), 2);
    EXPECT_EQ(g.texte(2, 1), QString());
    g.fixeLignes(3);
    EXPECT_EQ(g.texte(2, 1), QString()); // une ligne revenue est neuve
}

TEST(Grille, FormatsParDefautEtCellulesFixes)
{
    Grille g(3, 3, 1, 1);
    EXPECT_EQ(g.format(0, 2).couleurFond, Couleurs::SystèmeBouton);
    EXPECT_EQ(g.format(2, 0).couleurFond, Couleurs::SystèmeBouton);
    EXPECT_EQ(g.format(1, 1).couleurFond, Couleurs::SystèmeFenêtre);
    EXPECT_EQ(g.format(1, 1).police, QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(g.format(1, 1).taille, 8.25);
    g.format(1, 1).gras = true;
    g.format(1, 1).couleurFond = 255;
    // Tabs separate the cells of the new row. Inserted at 1, it pushes the old row 1 to 2 and
    // takes default formats rather than those of the row it displaces.
    g.ajouteLigne(QStringLiteral("a\tb\tc"), 1);
    EXPECT_EQ(g.texte(1, 1), QStringLiteral("b"));
    EXPECT_FALSE(g.format(1, 1).gras);
    EXPECT_TRUE(g.format(2, 1).gras); // le format suit sa ligne
    EXPECT_EQ(g.format(2, 1).couleurFond, 255);
}

TEST(Grille, LignesInsereesRetireesDeplacees)
{
    Grille g(5, 2, 1, 0);
    for (int l = 0; l < 5; ++l)
        g.fixeTexte(l, 0, QString::number(l));
    g.fixeHauteurLigne(1, 0);
    // Rows 0 1 2 3 4 become 0 2 3 1 4. The zero height that hides a row moves with it, and
    // removing row 0 then leaves 2 3 1 4.
    g.déplaceLigne(1, 3);
    EXPECT_EQ(g.ligneTextes(3), QStringList({"1", ""}));
    EXPECT_EQ(g.texte(1, 0), QStringLiteral("2"));
    EXPECT_TRUE(g.ligneCachée(3));
    g.retireLigne(0);
    EXPECT_EQ(g.lignes(), 4);
    EXPECT_EQ(g.texte(0, 0), QStringLiteral("2"));
    g.ajouteLigne(QStringLiteral("fin"));
    EXPECT_EQ(g.texte(4, 0), QStringLiteral("fin"));
}

TEST(Grille, LignesRetireesEnUnePasse)
{
    struct Cas {
        const char* nom;
        QList<bool> retirées;
        QStringList restent; // colonne 0 des lignes qui restent
        int ligneCourante;
    };
    // The current row starts at 4 and must end on an existing row: removing 1 and 3 brings it to
    // 2, and removing 3 and 4 also gives 2, the last row left. An empty grid gives 0. Rows past
    // the end of the list are kept.
    const QList<Cas> cas = {
        {"aucune", {}, {"0", "1", "2", "3", "4"}, 4},
        {"alternées", {false, true, false, true, false}, {"0", "2", "4"}, 2},
        {"liste plus courte que la grille", {true, true}, {"2", "3", "4"}, 2},
        {"toutes", {true, true, true, true, true}, {}, 0},
        {"les dernières", {false, false, false, true, true}, {"0", "1", "2"}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Grille g(5, 2, 1, 0);
        for (int l = 0; l < 5; ++l) {
            g.fixeTexte(l, 0, QString::number(l));
            g.fixeHauteurLigne(l, 100 + l);
            g.format(l, 1).gras = l % 2 == 0;
        }
        g.fixeCellule(4, 1);
        g.retireLignes(c.retirées);
        ASSERT_EQ(g.lignes(), c.restent.size());
        for (int l = 0; l < g.lignes(); ++l) {
            // Textes, formats et hauteurs suivent leur ligne.
            const int origine = c.restent[l].toInt();
            EXPECT_EQ(g.texte(l, 0), c.restent[l]);
            EXPECT_EQ(g.hauteurLigne(l), 100 + origine);
            EXPECT_EQ(g.format(l, 1).gras, origine % 2 == 0);
        }
        EXPECT_EQ(g.ligneCourante(), c.ligneCourante);
        // With every row removed, the single fixed row must disappear too, otherwise there would
        // be more fixed rows than rows.
        EXPECT_LE(g.lignesFixes(), g.lignes());
    }
}

TEST(Grille, AgrandieLigneApresLigne)
{
    // Une grille qui gagne une ligne à chaque texte posé (les lecteurs de fichiers le
    // font) : chaque cellule garde son texte et son format, les nouvelles ont le format
    // par défaut de leur place (fixe ou non).
    Grille g(2, 3, 1, 1);
    g.format(1, 2).gras = true;
    g.fixeHauteurLigne(1, 77);
    // The text at row l fills the last row, so one more is added each time: 2 rows at the start,
    // 3001 after l = 2999.
    for (int l = 1; l < 3000; ++l) {
        g.fixeTexte(l, 1, QString::number(l));
        if (g.lignes() == l + 1)
            g.fixeLignes(l + 2);
    }
    ASSERT_EQ(g.lignes(), 3001);
    for (int l = 1; l < 3000; l += 37)
        EXPECT_EQ(g.texte(l, 1), QString::number(l));
    EXPECT_TRUE(g.format(1, 2).gras);
    EXPECT_EQ(g.hauteurLigne(1), 77);
    EXPECT_EQ(g.hauteurLigne(2999), g.hauteurParDéfaut);
    EXPECT_EQ(g.format(2999, 0), g.formatParDéfaut(2999, 0));
    EXPECT_EQ(g.format(2999, 0).couleurFond, Couleurs::SystèmeBouton); // colonne fixe
    EXPECT_EQ(g.format(2999, 2), g.formatParDéfaut(2999, 2));
    // Réduite puis agrandie : les lignes revenues sont neuves.
    g.fixeLignes(10);
    g.fixeLignes(20);
    EXPECT_EQ(g.texte(9, 1), QStringLiteral("9"));
    EXPECT_EQ(g.texte(12, 1), QString());
}

TEST(Grille, TriGeneriqueNumeriqueEtTexte)
{
    Grille g(6, 2, 1, 0);
    const QStringList valeurs = {"10", "9", "b", "A", "2.5"};
    for (int i = 0; i < valeurs.size(); ++i) {
        g.fixeTexte(i + 1, 0, valeurs[i]);
        g.fixeTexte(i + 1, 1, QString::number(i));
    }
    auto colonne = [&g]() {
        QStringList r;
        for (int l = 1; l < g.lignes(); ++l)
            r << g.texte(l, 0);
        return r;
    };
    // Row 0 stays out of the sort. Generic order puts numbers first, by value, then texts; text
    // order compares characters, so "10" comes before "2.5".
    g.trie(TriGrille::GénériqueCroissant, 1, 5, 0, 0);
    EXPECT_EQ(colonne(), QStringList({"2.5", "9", "10", "A", "b"}));
    EXPECT_EQ(g.texte(1, 1), QStringLiteral("4")); // la ligne entière suit
    g.trie(TriGrille::TexteCroissant, 1, 5, 0, 0);
    EXPECT_EQ(colonne(), QStringList({"10", "2.5", "9", "A", "b"}));
    // Just the three numbers are compared, leaving the relative order of "b" and "A" open in a
    // numeric sort.
    g.trie(TriGrille::NumériqueDécroissant, 1, 5, 0, 0);
    EXPECT_EQ(colonne().mid(0, 3), QStringList({"10", "9", "2.5"}));
}

TEST(Grille, EtenduesFusionnees)
{
    Grille g(4, 4, 1, 0);
    for (int c = 0; c < 4; ++c)
        g.fixeTexte(2, c, c < 3 ? QStringLiteral("Coefficients") : QStringLiteral("x"));
    // An extent reads top row, left column, bottom row, right column; an unmerged cell is its own
    // extent.
    EXPECT_EQ(g.étendue(2, 1), (Grille::Étendue{2, 1, 2, 1})); // pas de fusion par défaut
    g.modeFusion = FusionCellules::Libre;
    g.fixeFusionLigne(2, true);
    EXPECT_EQ(g.étendue(2, 1), (Grille::Étendue{2, 0, 2, 2}));
    EXPECT_EQ(g.étendue(2, 3), (Grille::Étendue{2, 3, 2, 3}));
    // Cells (2, 3) and (3, 3) now hold the same text, which lets column 3 merge them vertically
    // once its flag is set.
    g.fixeTexte(3, 3, QStringLiteral("x"));
    g.fixeFusionColonne(3, true);
    EXPECT_EQ(g.étendue(3, 3), (Grille::Étendue{2, 3, 3, 3}));
    g.modeFusion = FusionCellules::LignesSeules; // les colonnes ne fusionnent plus
    EXPECT_EQ(g.étendue(3, 3), (Grille::Étendue{3, 3, 3, 3}));
}

} // namespace

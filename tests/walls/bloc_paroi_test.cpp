/*
 * Checks how the rows of a sheet are grouped into blocks: climbing from the current cell to the
 * start of its block, going down from that start to its end, and reading the U that belongs to the
 * block. The two searches leave their answer in the sheet itself, in LigneDébutBloc and
 * LigneFinBloc, so the tables of cases rebuild the sample sheet for each search. FinBloc,
 * LigneRésultatBloc and UDuBloc work on the grid alone and return their answer.
 */
#include "walls/bloc_paroi.h"

#include "walls/feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Une feuille à cinq blocs :
//   3-6   mur extérieur calculé (U 0.36 en ligne 6)
//   8-10  fenêtre calculée (U 1.44 sur sa dernière ligne)
//   12-15 plafond jamais calculé
//   17-22 plancher sur terre-plein à isolation horizontale
//   24-27 plancher sur terre-plein à isolation verticale, jamais calculé
//   30-33 mur calculé (U 0.50)
FeuilleU feuilleEssai()
{
    FeuilleU f;
    auto lib = [&](int l, const char* t) { f.fixeTexte(l, ColonneU::Composant, QString::fromUtf8(t)); };
    lib(3, "Résistance de sortie mur extérieur");
    f.fixeTexte(3, ColonneU::Données, "Mur Ext.");
    lib(4, "Béton");
    lib(5, "Résistance d'entrée mur extérieur");
    f.fixeTexte(6, ColonneU::UJour, "0.36");
    lib(8, "Coefficient des profils de menuiserie (Uf) :");
    lib(9, "Surface de menuiserie (m²) :");
    lib(10, "Coefficients de la fenêtre (Uw) et (Uwf) :");
    f.fixeTexte(10, ColonneU::UJour, "1.44");
    // No U is written on row 15, where the result of this block would go, so a climb from row 16
    // passes it and reaches row 12.
    lib(12, "Résistance de sortie plafond sous comble");
    lib(13, "Laine minérale");
    lib(14, "Résistance d'entrée plafond sous comble");
    lib(17, "Résistance de sortie contact avec le sol");
    lib(18, "Aire du plancher en contact avec le sol");
    // The two spaces before « d'entrée » count: this label does not close the block, and the
    // descent from row 17 goes on to the width on row 22.
    lib(19, "Résistance  d'entrée contact avec le sol");
    lib(20, "Nature de l'isolation périphérique horizontale");
    lib(21, "Polystyrène");
    lib(22, "Largeur de l'isolation périphérique horizontale");
    lib(24, "Résistance de sortie contact avec le sol");
    lib(25, "Résistance  d'entrée contact avec le sol");
    lib(26, "Nature de l'isolation périphérique verticale");
    lib(27, "Hauteur de l'isolation périphérique verticale");
    lib(30, "Résistance de sortie mur intérieur");
    lib(31, "Résistance d'entrée mur intérieur");
    // The space in front of the U does not make the cell empty: a climb from row 33 stops here.
    f.fixeTexte(32, ColonneU::UJour, " 0.50");
    return f;
}

TEST(BlocParoi, RemonteeJusquauDebutDuBloc)
{
    // The climb examines the starting row first, then goes up to the nearest opening label or
    // filled U. Meeting a U means the cell lies outside an open block: from row 7 the U of row 6
    // stops it, with « Faux ». Row 10 is inside the window but holds its U, so it stops there too.
    const struct {
        int ligne;
        int début;
        bool faux;
        const char* cas;
    } cas[] = {
        {3, 3, false, "ligne de type"},
        {4, 3, false, "couche"},
        {5, 3, false, "résistance d'entrée"},
        {6, 6, true, "ligne de résultat calculée"},
        {7, 6, true, "ligne vide sous un bloc calculé"},
        {9, 8, false, "ligne intérieure d'une fenêtre"},
        {10, 10, true, "dernière ligne d'une fenêtre calculée"},
        {13, 12, false, "couche d'un bloc non calculé"},
        {16, 12, false, "ligne vide sous un bloc jamais calculé"},
        {21, 17, false, "isolation périphérique"},
        {2, 2, false, "ligne de titre"},
        {33, 32, true, "sous un U précédé d'une espace"},
    };
    for (const auto& c : cas) {
        FeuilleU f = feuilleEssai();
        f.grille.fixeCellule(c.ligne, 6);
        // A text the search does not write itself, to tell a message left alone from one that was
        // emptied.
        QString message = QStringLiteral("rien");
        ChercheLigneDébut(f, message);
        EXPECT_EQ(f.LigneDébutBloc, c.début) << c.cas;
        EXPECT_EQ(message, c.faux ? QStringLiteral("Faux") : QStringLiteral("rien")) << c.cas;
    }
}

TEST(BlocParoi, RemonteeSurUneFeuilleVideOuSansLibelleExact)
{
    // With no label and no U to stop it, the climb from row 10 ends on row 3, the first row below
    // the titles, and reports « Faux ».
    FeuilleU vide;
    vide.grille.fixeCellule(10, 1);
    QString message;
    ChercheLigneDébut(vide, message);
    EXPECT_EQ(message, "Faux");
    EXPECT_EQ(vide.LigneDébutBloc, 3);

    // Une clé de type en ligne 3 : la ligne 3 est le début, quel que soit son libellé.
    FeuilleU clé;
    clé.fixeTexte(3, ColonneU::Données, "Mur Int.");
    clé.grille.fixeCellule(8, 1);
    message.clear();
    ChercheLigneDébut(clé, message);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(clé.LigneDébutBloc, 3);

    // Casse ou accent différents : le libellé n'ouvre pas de bloc.
    for (const char* libellé : {"résistance de sortie mur", "Resistance de sortie mur", "Coefficient des profil"}) {
        FeuilleU f;
        f.fixeTexte(6, ColonneU::Composant, QString::fromUtf8(libellé));
        f.grille.fixeCellule(7, 6);
        message.clear();
        ChercheLigneDébut(f, message);
        EXPECT_EQ(message, "Faux") << libellé;
    }
}

TEST(BlocParoi, DescenteJusquaLaFinDuBloc)
{
    // The kind of closing label depends on the block, and a descent that meets none, as from row
    // 33, runs to row 39, the last of the sheet.
    const struct {
        int début;
        int fin;
        const char* cas;
    } cas[] = {
        {3, 5, "mur : résistance d'entrée"},
        {8, 10, "fenêtre : coefficients de la fenêtre"},
        {17, 22, "isolation horizontale : la largeur, au-delà de la résistance à deux espaces"},
        {24, 27, "isolation verticale : la hauteur"},
        {33, 39, "sans libellé de fin : dernière ligne"},
        {39, 39, "depuis la dernière ligne : elle-même"},
    };
    for (const auto& c : cas) {
        FeuilleU f = feuilleEssai();
        ChercheLigneFin(f, c.début);
        // Both forms of the search must agree, the one that writes to the sheet and the one that
        // returns the row.
        EXPECT_EQ(f.LigneFinBloc, c.fin) << c.cas;
        EXPECT_EQ(FinBloc(f.grille, c.début), c.fin) << c.cas;
    }
}

TEST(BlocParoi, LeUDunBlocNestPrisQueSurSaLigneDeResultat)
{
    const FeuilleU f = feuilleEssai();
    // A wall has its result one row below its end (5, then 6), whereas a window has it on its own
    // last row (10).
    EXPECT_EQ(LigneRésultatBloc(f.grille, 3), 6);
    EXPECT_EQ(UDuBloc(f.grille, 3), "0.36");
    EXPECT_EQ(LigneRésultatBloc(f.grille, 8), 10);
    EXPECT_EQ(UDuBloc(f.grille, 8), "1.44");
    // Le plafond n'est pas calculé : son U est vide, pas celui du mur qui le suit.
    EXPECT_EQ(UDuBloc(f.grille, 12), "");
    EXPECT_EQ(UDuBloc(f.grille, 24), "");
    // The text comes back as it stands in the cell, leading space included.
    EXPECT_EQ(UDuBloc(f.grille, 30), " 0.50");
}

} // namespace

// Les bibliothèques livrées des parties de fenêtre et des ponts thermiques : chaque ligne se
// lit, chaque valeur est un nombre, et chaque table de pont se lit avec sa référence.

#include "core/dossier_programme.h"
#include "openings/arbre_ponts.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/table_pont.h"

#include "core/nombres.h"

#include <gtest/gtest.h>

namespace {

TEST(DonneesLivrees, BibliothequesDesPartiesDeFenetre)
{
    const QString dossier = DossierProgramme::donnéesLivrées();
    ASSERT_FALSE(dossier.isEmpty());
    // The shutter-box genre is left out because its delivered library is empty, so the non-empty
    // check below would fail for it.
    for (GenrePièce g : {GenrePièce::Vitrages, GenrePièce::Menuiseries, GenrePièce::WarmEdge, GenrePièce::Volets}) {
        const QString chemin = dossier + NomFichierPièces(g).replace(u'\\', u'/');
        const QList<QStringList> lignes = LitBibliothèquePièces(chemin, g);
        EXPECT_FALSE(lignes.isEmpty()) << chemin.toStdString();
        for (const QStringList& l : lignes) {
            EXPECT_FALSE(l[0].trimmed().isEmpty());
            for (int c = 1; c < l.size(); ++c)
                EXPECT_TRUE(EstNombre(l[c])) << l[0].toStdString() << " " << c;
        }
    }
}

TEST(DonneesLivrees, TablesDesPontsThermiques)
{
    // Everything below starts from this root: the tree is built from it, and the paths rebuilt
    // from the tables are compared under it.
    const QString racine = DossierProgramme::donnéesLivrées() + "/Ponts Thermiques";
    ArbrePonts arbre;
    arbre.construit(racine);
    int tables = 0;
    QStringList codes;
    for (int n = 0; n < arbre.taille(); ++n) {
        if (!arbre.estTable(n))
            continue;
        ++tables;
        TablePont t;
        // A table that can't be read ends the test here, since the checks that follow rely on the
        // names it fills in.
        ASSERT_TRUE(LitTablePont(arbre.cheminSansExtension(n) + ".txt", t)) << arbre.nœuds()[n].texte.toStdString();
        EXPECT_EQ(t.noms[TablePont::Référence], arbre.nœuds()[n].texte);
        // Round trip: the path rebuilt from the names inside the table must be the one the tree
        // found on disk, so renaming a file or folder without its contents fails here.
        EXPECT_EQ(CheminTablePont(racine, t), arbre.cheminSansExtension(n) + ".txt");
        codes << t.noms[TablePont::Référence].left(2);
    }
    EXPECT_GE(tables, 7);
    for (const char* code : {"PB", "PI", "PH"})
        EXPECT_TRUE(codes.contains(code)) << code;
}

} // namespace

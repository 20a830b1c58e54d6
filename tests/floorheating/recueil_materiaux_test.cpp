// Recueil des matériaux des planchers : chargement, tri, liste et conductivités.

#include "bibliotheque_essai.h"

#include "core/fichier_grille.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/recueil_materiaux.h"

#include <gtest/gtest.h>

namespace {

// Un fichier de recueil : une ligne par paire (nom, conductivité), plus deux lignes vides.
QByteArray Fichier(const QList<QStringList>& lignes, int lignesFixes = 0)
{
    // Two rows more than the list are left unfilled, so each file ends with rows that have neither
    // name nor conductivity. They explain the empty names that close each expected list below.
    Grille g(int(lignes.size()) + 2, 2, lignesFixes, 0);
    for (int l = 0; l < lignes.size(); ++l)
        for (int c = 0; c < 2; ++c)
            g.fixeTexte(l, c, lignes.at(l).value(c));
    QByteArray octets;
    EXPECT_TRUE(ÉcritFichierGrille(g, {}, &octets));
    return octets;
}

QStringList Noms(const Grille& g)
{
    QStringList r;
    for (int l = 0; l < g.lignes(); ++l)
        r << g.texte(l, 0);
    return r;
}

} // namespace

TEST(RecueilMateriaux, ChargementEtTri)
{
    // A row with a conductivity but no name stays among the named rows under this mark, after
    // Chape and before the blank ones, instead of sinking to the end.
    const QString z = MarqueNomVide;
    struct Cas {
        const char* nom;
        QList<QStringList> lignes;
        int fixes;
        QStringList noms;
    };
    // Un fichier sans ligne fixe reçoit la ligne fixe des titres ; celui qui en a une la
    // garde pour titres.
    const QString titre = QStringLiteral("Matériau");
    // Expected lengths follow the rows of the file: the first case has 4 lines, 2 blank rows and 1
    // added title row, hence 7 names, while the third already has its title row and stays at 3 + 2
    // = 5.
    const Cas cas[] = {
        {"noms triés, la ligne vide en dernier",
         {{"Chape", "1.2"}, {"Ardoise", "2.2"}, {"  ", ""}, {"Bois", "0.13"}}, 0,
         {titre, "Ardoise", "Bois", "Chape", "", "", ""}},
        {"ligne sans nom mais avec une conductivité : la marque lui sert de nom",
         {{"Chape", "1.2"}, {"", "0.5"}, {"Ardoise", "2.2"}}, 0, {titre, "Ardoise", "Chape", z, "", ""}},
        {"ligne fixe gardée en tête", {{"Titre", "λ"}, {"Chape", "1.2"}, {"Ardoise", "2.2"}}, 1,
         {"Titre", "Ardoise", "Chape", "", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BibliothèqueEssai dossier;
        dossier.écritOctets("Planchers-Composants.txt", Fichier(c.lignes, c.fixes));
        Grille recueil;
        DisposeRecueilMatériaux(recueil);
        QString erreur;
        ASSERT_TRUE(ChargeRecueilMatériaux(dossier.chemin("Planchers-Composants.txt"), recueil, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(Noms(recueil), c.noms);
        EXPECT_EQ(recueil.lignesFixes(), 1);
        if (c.fixes == 0) {
            EXPECT_EQ(recueil.ligneTextes(0),
                      (QStringList{titre, QStringLiteral("Conductivité λ\r\n(W/m.K)")}));
            EXPECT_TRUE(recueil.format(0, 1).gras);
        }
        // Les titres ne sont pas des matériaux.
        EXPECT_EQ(ListeMatériaux(recueil).value(1), QStringLiteral("Ardoise"));
        EXPECT_FALSE(ConductivitéMatériau(recueil, recueil.texte(0, 0)));
    }
}

TEST(RecueilMateriaux, FichierAbsentOuAbime)
{
    BibliothèqueEssai dossier;
    dossier.écrit("Planchers-Composants.txt", {"4,2,0,0", "\"Chape\t1.2\t\""});
    for (const QString& nom : {QStringLiteral("Absent.txt"), QStringLiteral("Planchers-Composants.txt")}) {
        Grille recueil;
        DisposeRecueilMatériaux(recueil);
        // This copy, taken after the layout and before the load, lets the comparison below show
        // that a failed load leaves the grid exactly as it was, whether the file is absent or
        // damaged.
        const Grille avant = recueil;
        QString erreur;
        EXPECT_FALSE(ChargeRecueilMatériaux(dossier.chemin(nom), recueil, &erreur));
        EXPECT_FALSE(erreur.isEmpty());
        EXPECT_EQ(recueil, avant);
        // Le recueil resté vide ne propose aucun matériau.
        EXPECT_EQ(ListeMatériaux(recueil), QStringList{MatériauAucun});
    }
}

TEST(RecueilMateriaux, ListeEtConductivite)
{
    Grille recueil(6, 2, 0, 0);
    // Chape appears twice to fix the rule for duplicates: the list keeps both, but the
    // conductivity comes from the first row, so 1,75 is returned as "1.75" and 9 is ignored. Liège
    // sits after the blank name, out of the list's reach but still found by the search.
    const QStringList noms{"Ardoise", "Chape", "Chape", "  ", "Liège"};
    const QStringList lambdas{"2.2", "1,75", "9", "", "0.045"};
    for (int l = 0; l < noms.size(); ++l) {
        recueil.fixeTexte(l, 0, noms.at(l));
        recueil.fixeTexte(l, 1, lambdas.at(l));
    }
    // La liste s'arrête au premier nom blanc ; la recherche de la conductivité, non.
    EXPECT_EQ(ListeMatériaux(recueil), (QStringList{"Aucun", "Ardoise", "Chape", "Chape"}));
    EXPECT_EQ(ConductivitéMatériau(recueil, "Chape"), QStringLiteral("1.75"));
    EXPECT_EQ(ConductivitéMatériau(recueil, "Liège"), QStringLiteral("0.045"));
    EXPECT_FALSE(ConductivitéMatériau(recueil, "Marbre"));
}

#include "openings/arbre_ponts.h"

#include "core/fichiers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ArbrePonts, DossiersTablesEtMarche)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath("Ponts Thermiques");
    ASSERT_TRUE(QDir().mkpath(racine + "/A/vide"));
    ASSERT_TRUE(QDir().mkpath(racine + "/B"));
    ASSERT_TRUE(QDir().mkpath(racine + "/.cache"));
    ASSERT_TRUE(EnregistreFichier(racine + "/A/T1.txt", "x"));
    ASSERT_TRUE(EnregistreFichier(racine + "/B/T2.txt", "x"));
    ASSERT_TRUE(EnregistreFichier(racine + "/B/MAJ.TXT", "x"));
    ASSERT_TRUE(EnregistreFichier(racine + "/.cache/T3.txt", "x"));
    ArbrePonts a;
    a.construit(racine);
    QStringList textes;
    for (const NœudPont& n : a.nœuds())
        textes << n.texte;
    // racine, A, T1, vide, B, MAJ.TXT, T2
    ASSERT_EQ(a.taille(), 7);
    EXPECT_EQ(textes.mid(1), QStringList({"A", "T1", "vide", "B", "MAJ.TXT", "T2"}));
    // La racine se montre sous son nom ; sa clé reste son chemin.
    EXPECT_EQ(a.nœuds()[0].texte, "Ponts thermiques");
    EXPECT_EQ(a.nœuds()[0].chemin, QDir::cleanPath(racine));
    EXPECT_FALSE(a.estTable(0));
    EXPECT_FALSE(a.estTable(1));
    EXPECT_TRUE(a.estTable(2));
    EXPECT_FALSE(a.estTable(5)); // « MAJ.TXT » + « .txt » n'existe pas
    EXPECT_TRUE(a.estTable(6));
    EXPECT_EQ(a.cheminSansExtension(2), QDir::cleanPath(racine) + "/A/T1");

    int dernier = 0;
    EXPECT_EQ(a.marcheVersTable(1, dernier), 2); // en avant : la table qui suit
    EXPECT_EQ(dernier, 2);
    EXPECT_EQ(a.marcheVersTable(4, dernier), 6); // en avant depuis B
    EXPECT_EQ(a.marcheVersTable(3, dernier), 2); // en arrière depuis « vide »
    EXPECT_EQ(a.marcheVersTable(1, dernier), 0); // en arrière sans table : la racine
    EXPECT_EQ(a.marcheVersTable(0, dernier), 0); // la racine reste la racine
}

TEST(ArbrePonts, BibliothequeAbsente)
{
    QTemporaryDir dossier;
    ArbrePonts a;
    a.construit(dossier.filePath("absent"));
    EXPECT_EQ(a.taille(), 1);
    int dernier = 0;
    EXPECT_EQ(a.marcheVersTable(3, dernier), 0);
}

} // namespace

/*
 * Checks how names are put in French order by sorting lists, comparing pairs and listing a real
 * temporary folder. Letters are compared first, and accents and case only separate names whose
 * letters are the same. The sort is run on each list and on its reverse, so a result that leaned
 * on the starting order would show. The folder test then expects the same order from names read
 * from disk.
 */
#include "core/ordre_francais.h"

#include "commun/impression_qt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Des noms donnés dans le désordre et l'ordre où une liste française les montre.
TEST(OrdreFrançais, NomsRangésÀLaFrançaise)
{
    struct Cas {
        const char* quoi;
        QStringList donnés;
        QStringList attendus;
        // The default lets a row leave this out; only the row about whole numbers sets it.
        NombresDansLesNoms nombres = NombresDansLesNoms::CommeTexte;
    };
    // Accents are weighed from the left: "coté" precedes "côte" because the second letter already
    // differs, before the final é is looked at. Digits taken as text put 0.36 before 0.4 since 3
    // is below 4; taken as numbers, 5 comes before 10.
    const QList<Cas> cas = {
        {"l'accent ne compte qu'après les lettres", {"Dressing", "Dégagement"}, {"Dégagement", "Dressing"}},
        {"la casse ne compte qu'après les lettres", {"Suite", "séjour", "Salon"}, {"Salon", "séjour", "Suite"}},
        {"une majuscule accentuée", {"Eure", "Essonne", "Élysée", "Ain"}, {"Ain", "Élysée", "Essonne", "Eure"}},
        {"les accents départagent de gauche à droite", {"côté", "côte", "coté", "cote"},
         {"cote", "coté", "côte", "côté"}},
        {"blancs et apostrophes avant les lettres", {"Salle de bains", "Salle d'eau", "Salle à manger", "Salles"},
         {"Salle à manger", "Salle d'eau", "Salle de bains", "Salles"}},
        {"chiffres pris un à un", {"Mur (0.4 W/m².K)", "Mur (0.36 W/m².K)"}, {"Mur (0.36 W/m².K)", "Mur (0.4 W/m².K)"}},
        {"nombres entiers dans les noms", {"Laine 20", "Laine 5", "laine 10"}, {"Laine 5", "laine 10", "Laine 20"},
         NombresDansLesNoms::CommeNombres},
        {"la liste des types de locaux livrée",
         {"Bureau", "Buanderie", "Cellier", "Chambre", "Cuisine", "Dressing", "Dégagement", "Entrée", "Escalier",
          "Séjour", "Salle à manger", "Salle d'eau", "Salle de bains", "WC"},
         {"Buanderie", "Bureau", "Cellier", "Chambre", "Cuisine", "Dégagement", "Dressing", "Entrée", "Escalier",
          "Salle à manger", "Salle d'eau", "Salle de bains", "Séjour", "WC"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The sort works in place, so it needs a copy of the constant row.
        QStringList noms = c.donnés;
        TrieEnFrançais(noms, c.nombres);
        EXPECT_EQ(noms, c.attendus);
        // L'ordre ne dépend pas de l'ordre de départ.
        QStringList renversés(c.donnés.rbegin(), c.donnés.rend());
        TrieEnFrançais(renversés, c.nombres);
        EXPECT_EQ(renversés, c.attendus);
    }
}

TEST(OrdreFrançais, ComparaisonAvecEtSansCasse)
{
    EXPECT_EQ(CompareEnFrançais(QStringLiteral("cave"), QStringLiteral("CAVE")), 0);
    EXPECT_NE(CompareEnFrançais(QStringLiteral("cave"), QStringLiteral("CAVE"), Qt::CaseSensitive), 0);
    // Without accents, "etage" is the beginning of "etagere", and the shorter name comes first.
    EXPECT_LT(CompareEnFrançais(QStringLiteral("Étage"), QStringLiteral("etagère")), 0);
    // Deux noms que l'ordre ne sépare pas gardent un ordre strict.
    EXPECT_NE(AvantEnFrançais(QStringLiteral("Cave"), QStringLiteral("cave")),
              AvantEnFrançais(QStringLiteral("cave"), QStringLiteral("Cave")));
    // A name must not come before itself, as std::sort requires of its comparison.
    EXPECT_FALSE(AvantEnFrançais(QStringLiteral("cave"), QStringLiteral("cave")));
}

TEST(OrdreFrançais, EntréesDUnDossier)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const QString& nom : {QStringLiteral("Polyéthylène.txt"), QStringLiteral("PER.txt"),
                               QStringLiteral("Cuivre.txt"), QStringLiteral("Élastomère.txt"),
                               QStringLiteral("notes.doc")}) {
        // Opening for writing is enough to create the empty file, and the destructor closes it at
        // the end of each turn.
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder beside the files shows that each filter leaves the other kind out.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Écarts")));
    EXPECT_EQ(NomsEnFrançais(QDir(dossier.path()), {QStringLiteral("*.txt")}, QDir::Files),
              QStringList({"Cuivre.txt", "Élastomère.txt", "PER.txt", "Polyéthylène.txt"}));
    // The "." and ".." entries, which QDir::Dirs alone would include, must not appear.
    EXPECT_EQ(NomsEnFrançais(QDir(dossier.path()), {}, QDir::Dirs), QStringList({"Écarts"}));
}

} // namespace

/*
 * Writes a small catalogue of folders and files to disk, has it read into an `ArbreComposants` in
 * two ways, and compares the nodes found with the names expected. `peuple` prepares the same
 * catalogue for both readings, and `lignes` turns the resulting tree into a list of texts. A
 * missing folder is tried with both readings too. The search is tested on a tree built by hand, so
 * its positions don't depend on the disk.
 */
#include "components/arbre_composants.h"

#include "catalogue_essai.h"

#include <gtest/gtest.h>

namespace {

// Les nœuds dans l'ordre, chacun préfixé de sa profondeur en espaces.
QStringList lignes(const ArbreComposants& a)
{
    // Starts at 1 to leave out the root, so entry k of the list is node k + 1. Nodes just below
    // the root have depth 1 and get no space.
    QStringList r;
    for (int i = 1; i < a.taille(); ++i)
        r << QString(a.profondeur(i) - 1, u' ') + a.nœud(i).texte;
    return r;
}

void peuple(const CatalogueEssai& c)
{
    const ValeursComposant v = Valeurs("", "", "1", "", "", "", "");
    // The two bricks differ in the case of their first letter: « creuse » must still come before «
    // pleine », which a plain comparison of character codes would reverse.
    c.composant("Maçonnerie/Briques/Brique pleine.txt", v);
    c.composant("Maçonnerie/Briques/brique creuse.txt", v);
    c.composant("Maçonnerie/Blocs/Bloc 20.TXT", v);
    c.composant("Maçonnerie/Blocs/notes.md", v);
    c.composant("Maçonnerie/Blocs/.caché.txt", v);
    c.composant("Maçonnerie/Blocs/Sous-dossier/Profond.txt", v);
    c.composant("Maçonnerie/Posé dans la catégorie.txt", v);
    c.composant("Béton/Armés/Béton armé.txt", v);
    c.composant("Lisez-moi.txt", v);
    c.crée("Lame d'air");
    c.crée(".cachée/Variété");
}

} // namespace

TEST(ArbreComposants, TroisNiveauxParOrdreAlphabétique)
{
    CatalogueEssai c;
    peuple(c);
    ArbreComposants a;
    CréeArbreTroisNiveaux(a, c.dossier);
    EXPECT_EQ(a.nœud(0).texte, QDir::cleanPath(c.dossier));
    EXPECT_EQ(a.nœud(0).parent, -1);
    // La racine se montre « Composants » ; la recherche lit les noms montrés, jamais le
    // chemin du dossier programme.
    EXPECT_EQ(a.texteMontré(0), "Composants");
    // Positions count from 1, so this search begins at the root itself, node 0.
    EXPECT_EQ(a.chercheSuivant(QDir(c.dossier).dirName(), 1), 0);
    EXPECT_EQ(a.chercheSuivant(QDir::cleanPath(c.dossier).section(u'/', 1, 1), 1), -1);
    // Les fichiers perdent leurs quatre derniers caractères quels qu'ils soient ; ni les
    // fichiers d'une catégorie, ni les dossiers sous une variété, ni les noms cachés.
    const QStringList attendu = {"Béton",  "  Armés",    "    Béton armé",
                                 "Lame d'air", "Maçonnerie", "  Blocs",
                                 "    Bloc 20", "    note", "  Briques",
                                 "    brique creuse", "    Brique pleine"};
    QStringList aplati;
    for (const QString& l : lignes(a)) {
        // The spaces in front give the depth: « Bloc 20 », at depth 3, has two and is shown with
        // four.
        const int p = int(l.size() - l.trimmed().size());
        aplati << QString(p * 2, u' ') + l.trimmed();
    }
    EXPECT_EQ(aplati, attendu);
    EXPECT_EQ(a.chemin(4), QDir::cleanPath(c.dossier) + "/Lame d'air");
    EXPECT_EQ(a.chemin(3), QDir::cleanPath(c.dossier) + "/Béton/Armés/Béton armé");
}

TEST(ArbreComposants, ParcoursCompletÀToutesLesProfondeurs)
{
    CatalogueEssai c;
    peuple(c);
    ArbreComposants a;
    ConstruitArbreComplet(a, c.dossier);
    QStringList l;
    for (const QString& ligne : lignes(a))
        l << ligne.trimmed();
    // « .txt » n'est retiré que s'il est écrit ainsi ; dossiers et fichiers mêlés.
    EXPECT_TRUE(l.contains("Bloc 20.TXT"));
    EXPECT_TRUE(l.contains("notes.md"));
    EXPECT_TRUE(l.contains("Posé dans la catégorie"));
    EXPECT_TRUE(l.contains("Lisez-moi"));
    EXPECT_TRUE(l.contains("Profond"));
    EXPECT_FALSE(l.join('|').contains("cach"));
    // The list has no root, hence the + 1 below to get back to the node's number.
    const int profond = int(l.indexOf("Profond"));
    EXPECT_EQ(a.profondeur(profond + 1), 4);
    EXPECT_EQ(a.chemin(profond + 1), QDir::cleanPath(c.dossier) + "/Maçonnerie/Blocs/Sous-dossier/Profond");
}

TEST(ArbreComposants, DossierAbsent)
{
    ArbreComposants a;
    ConstruitArbreComplet(a, "/nulle/part/Composants");
    EXPECT_EQ(a.taille(), 1);
    // Emptied so that the second count comes from the second reading alone.
    a.vide();
    CréeArbreTroisNiveaux(a, "/nulle/part/Composants");
    EXPECT_EQ(a.taille(), 1);
}

TEST(ArbreComposants, RechercheParPosition)
{
    ArbreComposants a;
    const int r = a.ajoute(-1, "/tmp/Composants");
    const int béton = a.ajoute(r, "Béton");
    a.ajoute(béton, "Béton armé");
    const int isolants = a.ajoute(r, "Isolants");
    a.ajoute(isolants, "Laine de bois");
    struct Cas {
        const char* texte;
        int début;
        bool suivant;
        int attendu;
    };
    // The start is a position, one more than the node's number, and is itself searched: « BÉTON »
    // from 3 finds node 2, but from 4 nothing, as the search doesn't wrap round. Backwards from 5,
    // nodes 4 and 3 are passed before 2. Case is ignored, part of a name is enough, and an empty
    // text finds nothing.
    const Cas cas[] = {
        {"béton", 1, true, béton},     {"BÉTON", 3, true, 2}, {"Béton", 4, true, -1},
        {"composants", 1, true, r},    {"", 1, true, -1},     {"béton", 5, false, 2},
        {"béton", 2, false, béton},    {"laine", 5, true, 4}, {"zzz", 1, true, -1},
    };
    for (const Cas& c : cas) {
        const int trouvé = c.suivant ? a.chercheSuivant(QString::fromUtf8(c.texte), c.début)
                                     : a.cherchePrécédent(QString::fromUtf8(c.texte), c.début);
        EXPECT_EQ(trouvé, c.attendu) << c.texte << " " << c.début;
    }
}

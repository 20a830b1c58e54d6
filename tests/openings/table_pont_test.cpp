/*
 * Checks the ψ table of a thermal bridge from its lookup to its files: the search by z and e, the
 * naming of unreadable values, the limits on table size, then writing, reading and deleting inside
 * the library folder. Most lookups start from one small table in which a datum or a single cell is
 * changed, so a different ψ comes from that change. The file tests put the library in a subfolder
 * of a temporary directory, which makes anything written or deleted outside it visible.
 */
#include "openings/table_pont.h"

#include "core/fichiers.h"
#include "commun/disque_plein.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Une table 3 × 2 : plages de z 0–10, 10–20, 20–30 ; e 10, 20, 30.
TablePont table(const char* z, const char* e)
{
    TablePont t;
    // The counts are texts, columns first and rows second. They must be set before dimensionne,
    // which sizes plages, colonnes and valeurs from them.
    t.tableau = {"Tableau essai", "3", "3"};
    t.dimensionne();
    t.plages = {{"0", "à", "10"}, {"10", "à", "20"}, {"20", "à", "30"}};
    t.colonnes = {{"e", "e", "e"}, {"10", "20", "30"}};
    // The blank in row 3, column 2 is deliberate: z = 25 with e = 15 needs it for the
    // interpolation, and must give « Faux » rather than a ψ computed with 0.
    t.valeurs = {{"0.40", "0.30", "0.20"}, {"0.50", "0.60", "0.70"}, {"0.10", "", "0.30"}};
    t.données[0] = z;
    t.données[1] = e;
    return t;
}

TEST(TablePont, RechercheDePsi)
{
    // The row is the first whose range contains z, both bounds included; ψ is then linear in e
    // between two neighbouring columns. For z = 5 and e = 16: 0.40 + 6 × (0.30 − 0.40) / 10 =
    // 0.34. At z = 10 rows 1 and 2 both match: row 1 gives 0.35 at e = 15, where row 2 would give
    // 0.55. Read by its start, « 20 cm » would have given 0.30.
    const struct {
        const char* nom;
        const char* z;
        const char* e;
        const char* psi;
    } cas[] = {
        {"interpolation", "5", "15", "0.35"},
        {"colonne exacte, première", "5", "10", "0.40"},
        {"colonne exacte, dernière", "5", "30", "0.20"},
        {"borne partagée : la ligne du haut", "10", "15", "0.35"},
        {"plage 0 à 10 : une valeur", "0", "20", "0.30"},
        {"deuxième ligne", "15", "25", "0.65"},
        {"z hors des plages", "31", "15", "Faux"},
        {"e sous la première colonne", "5", "5", "Faux"},
        {"e au-delà de la dernière", "5", "35", "Faux"},
        {"ψ blanc : pas de zéro interpolé", "25", "15", "Faux"},
        {"virgule décimale : 0,5 se lit 0.5, sous la première colonne", "5", "0,5", "Faux"},
        {"virgule décimale dans les colonnes", "5", "16,0", "0.34"},
        // Un texte qui n'est pas un nombre ne se lit pas par son début.
        {"unité après le nombre", "5", "20 cm", "Faux"},
        {"z sans nombre : jamais 0", "abc", "20", "Faux"},
        {"z vide : jamais 0", "", "20", "Faux"},
    };
    for (const auto& c : cas) {
        const RésultatPsi r = CalculPontThermique(table(c.z, c.e));
        EXPECT_EQ(r.texte, c.psi) << c.nom;
        // The flag stays false for « Faux » too, so it cannot be used to tell a failed search from
        // a successful one.
        EXPECT_FALSE(r.valeurUnique) << c.nom;
    }
}

TEST(TablePont, ColonneDeValeurZeroEtPsiNegatif)
{
    // e = 5 falls halfway between −0.10 and 0.10, and the result is written « 0.00 », without a
    // minus sign. e = 0 then matches the first column exactly: a column worth 0 is a real column,
    // not an empty one, and a negative ψ is kept.
    TablePont t = table("5", "5");
    t.colonnes[1] = {"0", "10", "20"};
    t.valeurs[0] = {"-0.10", "0.10", "0.20"};
    EXPECT_EQ(CalculPontThermique(t).texte, "0.00");
    t.données[1] = "0";
    EXPECT_EQ(CalculPontThermique(t).texte, "-0.10");
}

// Une valeur enregistrée qui ne se lit pas comme sa case la prendrait tapée (un fichier
// ajouté à la main) : elle ne compte dans aucun calcul, jamais pour 0 ni pour son début, et la
// lecture la nomme avec sa case. La même table sans elle donne son ψ.
TEST(TablePont, ValeursIllisiblesNommeesEtHorsDuCalcul)
{
    // A hundred digits still fit in a double (about 3.3e99), so the conversion does not overflow.
    // The case checks only the start of the message, up to the place of the value.
    const QString centChiffres(100, u'3');
    // Each case spoils one value of a sound table. Two of them keep 0.35: for z = 5 the search
    // stops at row 1 and never needs row 3, and the validity bound plays no part in the lookup.
    // Both values are still named, since the list covers the whole table and not just the cells
    // used.
    const struct {
        const char* nom;
        std::function<void(TablePont&)> change;
        const char* psi; // z = 5, e = 15 : 0.35 dans la table saine
        const char* lieu;
    } cas[] = {
        {"ψ de cent chiffres", [&](TablePont& t) { t.valeurs[0][1] = centChiffres; }, "Faux",
         "le ψ de la ligne 1, colonne 2 du tableau : "},
        {"ψ sans nombre", [](TablePont& t) { t.valeurs[0][0] = "abc"; }, "Faux",
         "le ψ de la ligne 1, colonne 1 du tableau : « abc » n'est pas un nombre."},
        {"ψ hors de toute grandeur", [](TablePont& t) { t.valeurs[0][1] = "25"; }, "Faux",
         "le ψ de la ligne 1, colonne 2 du tableau : 25 W/(m.K) n'est pas une valeur possible."},
        {"ψ illisible d'une case que la recherche ne prend pas", [](TablePont& t) { t.valeurs[2][0] = "abc"; }, "0.35",
         "le ψ de la ligne 3, colonne 1 du tableau"},
        {"colonne négative", [](TablePont& t) { t.colonnes[1][1] = "-20"; }, "Faux",
         "la valeur de la colonne 2 du tableau : -20 n'est pas une valeur possible."},
        {"borne de ligne sans nombre", [](TablePont& t) { t.plages[0][2] = "dix"; }, "Faux",
         "la borne haute de la ligne 1 du tableau : « dix » n'est pas un nombre."},
        {"donnée à unité", [](TablePont& t) { t.données[1] = "15 cm"; }, "Faux",
         "la donnée « e » : « 15 cm » n'est pas un nombre."},
        {"nombre de colonnes sans nombre", [](TablePont& t) { t.tableau[1] = "trois"; }, "Faux",
         "le nombre de colonnes du tableau : « trois » n'est pas un nombre."},
        {"borne de validité", [](TablePont& t) { t.noms[TablePont::BorneBasse] = "-1"; }, "0.35",
         "la borne basse de validité : -1 n'est pas une valeur possible."},
    };
    // This table has the blank cell of row 3, so the empty list also shows that a blank does not
    // count as unreadable. With nothing to name, the message is empty as well.
    const TablePont saine = table("5", "15");
    EXPECT_EQ(ValeursIllisiblesTablePont(saine), QStringList());
    EXPECT_EQ(MessageValeursIllisiblesPont("/p/t.txt", saine, {}), QString());
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TablePont t = saine;
        t.noms[TablePont::Référence] = "PB essai";
        c.change(t);
        EXPECT_EQ(CalculPontThermique(t).texte, c.psi);
        const QStringList illisibles = ValeursIllisiblesTablePont(t);
        // ASSERT and not EXPECT: the lines below read illisibles[0], which does not exist in an
        // empty list.
        ASSERT_EQ(illisibles.size(), 1) << illisibles.join('\n').toStdString();
        EXPECT_TRUE(illisibles[0].startsWith(QString::fromUtf8(c.lieu))) << illisibles[0].toStdString();
        const QString message = MessageValeursIllisiblesPont("/bibliothèque/PB essai.txt", t, illisibles);
        EXPECT_TRUE(message.contains("« /bibliothèque/PB essai.txt »")) << message.toStdString();
        EXPECT_TRUE(message.contains("« PB essai » (tableau « Tableau essai »)")) << message.toStdString();
        EXPECT_TRUE(message.contains("– " + illisibles[0])) << message.toStdString();
    }
}

TEST(TablePont, ValeurUnique)
{
    // With one row and one column the data are not consulted: z and e are empty, yet ψ is found. «
    // 0.1 » comes out as « 0.10 », with two decimals. A blank cell still gives « Faux ».
    TablePont t;
    t.tableau = {"ISO 14683", "1", "1"};
    t.dimensionne();
    t.valeurs = {{"0.1"}};
    t.données = {"", "", "", ""};
    const RésultatPsi r = CalculPontThermique(t);
    EXPECT_EQ(r.texte, "0.10");
    EXPECT_TRUE(r.valeurUnique);
    t.valeurs = {{""}};
    EXPECT_EQ(CalculPontThermique(t).texte, "Faux");
}

TEST(TablePont, TailleDesTables)
{
    // The second argument is the largest size allowed. An empty text and « 0 » both give 3, while
    // a negative number is raised to 1. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    EXPECT_EQ(TailleTablePont("", 9), 3);
    EXPECT_EQ(TailleTablePont("0", 9), 3);
    EXPECT_EQ(TailleTablePont("2.5", 9), 2);
    EXPECT_EQ(TailleTablePont("3.5", 9), 4);
    EXPECT_EQ(TailleTablePont("12", 9), 9);
    EXPECT_EQ(TailleTablePont("7", 6), 6);
    EXPECT_EQ(TailleTablePont("-2", 6), 1);
}

TEST(TablePont, FichierAllerRetour)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath("Ponts Thermiques");
    // Only the root is created here; the four folder levels below it, from Isolation to Type, are
    // made by the write itself.
    ASSERT_TRUE(QDir().mkpath(racine));
    TablePont t = table("15", "20");
    t.noms[TablePont::Isolation] = "Isolation par l'intérieur";
    t.noms[TablePont::Pont] = "Plancher bas";
    t.noms[TablePont::Paroi] = "Terre-plein";
    t.noms[TablePont::Type] = "Dalle";
    t.noms[TablePont::Référence] = "PB-essai";
    // The file puts each value between quotes and ends it with a line break, so a description
    // holding both characters checks that they are not taken for the end of the value.
    t.description = "Deux lignes,\r\navec un \"guillemet\".";
    t.coin = "z (cm)";
    QString message;
    ASSERT_TRUE(ÉcritTablePont(racine, t, &message)) << message.toStdString();
    const auto chemin = CheminTablePont(racine, t);
    ASSERT_TRUE(chemin);
    EXPECT_TRUE(chemin->endsWith("Ponts Thermiques/Isolation par l'intérieur/Plancher bas/Terre-plein/Dalle/PB-essai.txt"));
    QString contenu;
    ASSERT_TRUE(LitFichierTexte(*chemin, &contenu));
    // The 46 values are 4 data, 13 names, 3 for the tableau, 1 corner, 9 for the ranges (3 × 3), 6
    // for the columns (2 × 3), 9 ψ and 1 description.
    EXPECT_EQ(contenu.count("\r\n"), 46 + 1); // 46 valeurs, la description sur deux lignes
    TablePont relue;
    ASSERT_TRUE(LitTablePont(*chemin, relue));
    EXPECT_EQ(relue.données, t.données);
    EXPECT_EQ(relue.noms, t.noms);
    EXPECT_EQ(relue.tableau, t.tableau);
    EXPECT_EQ(relue.coin, t.coin);
    EXPECT_EQ(relue.plages, t.plages);
    EXPECT_EQ(relue.colonnes, t.colonnes);
    EXPECT_EQ(relue.valeurs, t.valeurs);
    EXPECT_EQ(relue.description, t.description);
}

TEST(TablePont, FichierIncomplet)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("court.txt");
    ASSERT_TRUE(EnregistreFichier(chemin, "\"1\"\r\n\"2\"\r\n"));
    TablePont t;
    QString erreur;
    EXPECT_FALSE(LitTablePont(chemin, t, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    // A false return does not mean that t is untouched: the values read before the file stopped
    // are in it.
    EXPECT_EQ(t.données[0], "1");
    EXPECT_FALSE(LitTablePont(dossier.filePath("absent.txt"), t));
}

TEST(TablePont, NomsRefusesRienNeChangeHorsDeLaBibliotheque)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath("Ponts Thermiques");
    ASSERT_TRUE(QDir().mkpath(racine));
    // The message depends on the level: Isolation is the category, Pont, Paroi and Type are
    // varieties, Référence is the component. A backslash is refused like a slash, and so is a name
    // starting with a dot.
    const struct {
        int niveau;
        const char* nom;
        const char* message;
    } cas[] = {
        {TablePont::Isolation, "..", "Nom de catégorie erroné."},
        {TablePont::Isolation, "../dehors", "Nom de catégorie erroné."},
        {TablePont::Isolation, "/tmp", "Nom de catégorie erroné."},
        {TablePont::Isolation, "", "Nom de catégorie erroné."},
        {TablePont::Pont, "a/b", "Nom de variété erroné."},
        {TablePont::Paroi, ".", "Nom de variété erroné."},
        {TablePont::Type, "..\\..", "Nom de variété erroné."},
        {TablePont::Référence, "../../../evil", "Nom de composant erroné."},
        {TablePont::Référence, "", "Nom de composant erroné."},
        {TablePont::Référence, ".cache", "Nom de composant erroné."},
    };
    for (const auto& c : cas) {
        TablePont t = table("5", "15");
        t.noms[std::size_t(c.niveau)] = QString::fromUtf8(c.nom);
        QString message;
        EXPECT_FALSE(ÉcritTablePont(racine, t, &message)) << c.nom;
        EXPECT_EQ(message, c.message) << c.nom;
        // The path is refused for the same names as the write, so a caller that only asks for the
        // path cannot get one outside the library.
        EXPECT_FALSE(CheminTablePont(racine, t)) << c.nom;
    }
    // Rien n'a été écrit hors de la bibliothèque.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Ponts Thermiques"}));
    // Image names follow the same rule; an accepted name gets the « .bmp » extension.
    EXPECT_FALSE(CheminImagePont(dossier.filePath("Dessins Ponts Thermiques"), "../x"));
    EXPECT_TRUE(CheminImagePont(dossier.filePath("Dessins"), "PB-1")->endsWith("Dessins/PB-1.bmp"));
}

// Sur un disque plein, la table modifiée ne remplace pas l'ancienne : le message est celui
// de l'enregistrement (le fichier et la cause), pas le refus d'un nom.
TEST(TablePont, DisquePleinGardeLAncienneTable)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath("Ponts Thermiques");
    ASSERT_TRUE(QDir().mkpath(racine));
    TablePont t = table("15", "20");
    t.noms[TablePont::Isolation] = "Isolation par l'intérieur";
    t.noms[TablePont::Pont] = "Plancher bas";
    t.noms[TablePont::Paroi] = "Terre-plein";
    t.noms[TablePont::Type] = "Dalle";
    t.noms[TablePont::Référence] = "PB-essai";
    QString message;
    // This first write must succeed, otherwise there would be no earlier file to keep.
    ASSERT_TRUE(ÉcritTablePont(racine, t, &message)) << message.toStdString();
    const QString chemin = *CheminTablePont(racine, t);
    QByteArray ancienne;
    ASSERT_TRUE(LitFichier(chemin, &ancienne));
    t.description = "Une description tapée ensuite.";
    {
        // The block limits the life of plein to this one write; the file is read back after it is
        // destroyed.
        DisquePlein plein(0);
        EXPECT_FALSE(ÉcritTablePont(racine, t, &message));
    }
    // RefusDeNomPont tells the two kinds of failure apart from the message text alone, so
    // rewording a name refusal means checking it too.
    EXPECT_FALSE(RefusDeNomPont(message));
    EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(chemin))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("disque plein"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("le fichier précédent est conservé."))) << message.toStdString();
    QByteArray lue;
    ASSERT_TRUE(LitFichier(chemin, &lue));
    // Comparing bytes catches a truncated or partly rewritten file, which a comparison of a few
    // values could miss.
    EXPECT_EQ(lue, ancienne);
    EXPECT_TRUE(RefusDeNomPont(QStringLiteral("Nom de composant erroné.")));
}

TEST(TablePont, SuppressionBornee)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath("Ponts Thermiques");
    ASSERT_TRUE(QDir().mkpath(racine + "/A/B"));
    ASSERT_TRUE(EnregistreFichier(racine + "/A/B/T.txt", "x"));
    ASSERT_TRUE(EnregistreFichier(dossier.filePath("dehors.txt"), "x"));
    // The root itself is refused in both spellings, with and without the final slash. The paths
    // with « .. » begin with the text of the root, so a plain prefix comparison would have let
    // them through.
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, racine));           // la racine
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, racine + "/"));
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, racine + "/.."));    // au-dessus
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, dossier.filePath("dehors.txt")));
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, racine + "/../dehors.txt"));
    // The link sits inside the library but leads to its parent folder: the place it points to
    // decides, not where it is stored.
    QFile::link(dossier.path(), racine + "/lien");
    EXPECT_FALSE(SupprimeDansBibliothèquePonts(racine, racine + "/lien"));  // un lien vers l'extérieur
    EXPECT_TRUE(QFile::exists(dossier.filePath("dehors.txt")));
    // Deleting a file leaves its folder, even empty; deleting a folder takes its contents with it,
    // here A and the B below it. The root remains in the end.
    EXPECT_TRUE(SupprimeDansBibliothèquePonts(racine, racine + "/A/B/T.txt"));
    EXPECT_TRUE(QDir(racine + "/A/B").exists());
    EXPECT_TRUE(SupprimeDansBibliothèquePonts(racine, racine + "/A"));
    EXPECT_FALSE(QDir(racine + "/A").exists());
    EXPECT_TRUE(QDir(racine).exists());
}

} // namespace

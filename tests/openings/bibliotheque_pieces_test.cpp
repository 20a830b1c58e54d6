/*
 * Checks the part libraries kept as text files: how a label selects a kind of part, how rows are
 * written, read back and sorted, and how a chosen row lands in the calculation sheet. The kind
 * drives the rest, since it sets the number of columns used for titles and reading, and the cells
 * filled by a choice. File tests work in a temporary folder of their own and go through the real
 * disk. Choice tests use a recorded sheet, PortBlocNoté, whose cells and calls are compared
 * afterwards.
 */
#include "openings/bibliotheque_pieces.h"

#include "core/calcul_expression.h"
#include "core/cp1252.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "port_bloc_note.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray octets(const char* texte)
{
    return QByteArray(texte);
}

// Two lookups run on the same label, because opening a library accepts a shorter prefix than
// filling the sheet. The 38 characters include the space after "menuiserie", so a label with or
// without a material name before "(Uf)" still matches. The lower-case "coefficient" row shows that
// the comparison is case-sensitive.
TEST(BibliothequePieces, GenreLuDansLeLibelle)
{
    const struct {
        const char* libellé;
        std::optional<GenrePièce> bibliothèque;
        std::optional<GenrePièce> choix;
    } cas[] = {
        {"Coefficient surfacique du vitrage (Ug) :", GenrePièce::Vitrages, GenrePièce::Vitrages},
        {"Coefficient des profils de menuiserie (Uf) :", GenrePièce::Menuiseries, GenrePièce::Menuiseries},
        {"Coefficient des profils de menuiserie PVC (Uf) :", GenrePièce::Menuiseries, GenrePièce::Menuiseries},
        // Les 20 premiers caractères ouvrent la bibliothèque, mais le choix veut les 38.
        {"Coefficient des profilés", GenrePièce::Menuiseries, std::nullopt},
        {"Coefficient linéique du vitrage (psi-g) :", GenrePièce::WarmEdge, GenrePièce::WarmEdge},
        {"Résistance additionnelle volets (R) :", GenrePièce::Volets, GenrePièce::Volets},
        {"Coefficient surfacique du coffre (Uc) :", GenrePièce::CoffreVolets, GenrePièce::CoffreVolets},
        {"coefficient surfacique du coffre (Uc) :", std::nullopt, std::nullopt},
        {"Surface de vitrage (m²) : ", std::nullopt, std::nullopt},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(GenreBibliothèque(QString::fromUtf8(c.libellé)), c.bibliothèque) << c.libellé;
        // The label is streamed into the failure message because EXPECT goes on to the next case,
        // and the line number alone would not tell which one failed.
        EXPECT_EQ(GenreChoix(QString::fromUtf8(c.libellé)), c.choix) << c.libellé;
    }
}

// L'en-tête de la colonne de valeur de chaque bibliothèque porte la grandeur et son unité :
// un coefficient U en W/(m².K), une résistance en m².K/W, un coefficient linéique en
// W/(m.K).
TEST(BibliothequePieces, UnitesDesEntetes)
{
    const struct {
        GenrePièce genre;
        int colonne;
        const char* entête;
    } cas[] = {
        {GenrePièce::Vitrages, 1, "Epaisseur\r\n(m)"},
        {GenrePièce::Vitrages, 3, "Ug\r\nW/(m².K)"},
        {GenrePièce::Menuiseries, 1, "Uf\r\nW/(m².K)"},
        {GenrePièce::WarmEdge, 1, "Ul\r\nW/(m.K)"},
        {GenrePièce::Volets, 1, "R\r\nm².K/W"},
        {GenrePièce::CoffreVolets, 1, "Uc\r\nW/(m².K)"},
    };
    for (const auto& c : cas) {
        const QStringList titres = TitresPièces(c.genre);
        // Must stay an ASSERT: at() below needs a valid index, and the title count has to match
        // the column count used for rows.
        ASSERT_EQ(titres.size(), ColonnesPièces(c.genre));
        EXPECT_EQ(titres.at(c.colonne), QString::fromUtf8(c.entête)) << c.entête;
    }
}

TEST(BibliothequePieces, AllerRetourDuFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Vitrages.txt");
    // Five rows go in and three come out: a row counts as blank when its cells hold nothing but
    // spaces, while a single character in one cell is enough to keep it whole.
    const QList<QStringList> lignes = {
        {"Double vitrage \"4/16/4\" argon", "0.024", "0.63", "1.1", "0.80"},
        {"  ", "", " ", "", ""},   // seulement des espaces : pas écrite
        {},                          // vide : pas écrite
        {"x", "", "", "", ""},      // un caractère : écrite entière
        {"  Triple  ", "0.036", "", "0.6", ""},
    };
    QString erreur;
    ASSERT_TRUE(ÉcritBibliothèquePièces(chemin, GenrePièce::Vitrages, lignes, &erreur)) << erreur.toStdString();
    QByteArray brut;
    ASSERT_TRUE(LitFichier(chemin, &brut));
    // On disk a row is enclosed in one pair of quotes and each cell is followed by a tab, the last
    // one included, so five cells give five tabs. Quotes inside a cell become $$$ so they can't be
    // confused with the enclosing pair. Cells are not trimmed: "  Triple  " keeps its spaces.
    EXPECT_EQ(brut, octets("\"Double vitrage $$$4/16/4$$$ argon\t0.024\t0.63\t1.1\t0.80\t\"\r\n"
                           "\"x\t\t\t\t\t\"\r\n"
                           "\"  Triple  \t0.036\t\t0.6\t\t\"\r\n"));
    const QList<QStringList> relues = LitBibliothèquePièces(chemin, GenrePièce::Vitrages);
    ASSERT_EQ(relues.size(), 3);
    EXPECT_EQ(relues[0], lignes[0]);
    EXPECT_EQ(relues[1], QStringList({"x", "", "", "", ""}));
    // Index 2 is compared with source row 4 because the two blank rows before it were dropped.
    EXPECT_EQ(relues[2], lignes[4]);

    // Une liste vide donne un fichier vide.
    ASSERT_TRUE(ÉcritBibliothèquePièces(chemin, GenrePièce::Vitrages, {}, &erreur));
    // brut still holds the previous content here, so finding it empty also shows that reading
    // replaces the buffer.
    ASSERT_TRUE(LitFichier(chemin, &brut));
    EXPECT_TRUE(brut.isEmpty());
    EXPECT_TRUE(LitBibliothèquePièces(chemin, GenrePièce::Vitrages).isEmpty());
}

TEST(BibliothequePieces, LectureUneLigneUneRangee)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Menuiseries.txt");
    // Une ligne de trois cellules, une ligne sans tabulation finale, une ligne vide, une
    // ligne sans tabulation du tout, et des fins de ligne LF.
    ASSERT_TRUE(EnregistreFichier(chemin, octets("\"Bois dur\t1.8\ttrop\t\"\r\n"
                                                 "\"PVC\t1.6\"\r\n"
                                                 "\r\n"
                                                 "\"Seule\"\n"
                                                 "\"Alu\t3.0\t\"\n")));
    // Rows are fitted to the two columns of this kind: the extra cell "trop" is cut off, and
    // "Seule" gets an empty second cell. The blank line gives no row, hence four rows from five
    // lines.
    const QList<QStringList> l = LitBibliothèquePièces(chemin, GenrePièce::Menuiseries);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringList({"Bois dur", "1.8"}));
    EXPECT_EQ(l[1], QStringList({"PVC", "1.6"}));
    EXPECT_EQ(l[2], QStringList({"Seule", ""}));
    EXPECT_EQ(l[3], QStringList({"Alu", "3.0"}));
    // Un fichier absent : une liste vide.
    EXPECT_TRUE(LitBibliothèquePièces(dossier.filePath("Absent.txt"), GenrePièce::Volets).isEmpty());
}

TEST(BibliothequePieces, PlusDeQuatreVingtDixNeufLignes)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Volets.txt");
    QList<QStringList> lignes;
    // Values repeat every ten rows (rows 3 and 13 both hold 0.3), so the comparison covers count,
    // order and repeated values beyond 99 rows. The null error pointer is accepted.
    for (int i = 0; i < 150; ++i)
        lignes << QStringList({QStringLiteral("Volet %1").arg(i), QStringLiteral("0.%1").arg(i % 10)});
    ASSERT_TRUE(ÉcritBibliothèquePièces(chemin, GenrePièce::Volets, lignes, nullptr));
    EXPECT_EQ(LitBibliothèquePièces(chemin, GenrePièce::Volets), lignes);
}

TEST(BibliothequePieces, EnregistrementQuiEchoueGardeLAncienFichier)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("sous/dossier/Coffre.txt");
    // Nothing has created "sous/dossier" beforehand, so this first write also relies on missing
    // folders being made.
    ASSERT_TRUE(ÉcritBibliothèquePièces(chemin, GenrePièce::CoffreVolets, {{"Coffre", "1.0"}}, nullptr));
    // Removing write permission from the folder, not the file, prevents new files from being
    // created in it while Coffre.txt stays readable.
    QFile::setPermissions(dossier.filePath("sous/dossier"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString erreur;
    const bool écrit = ÉcritBibliothèquePièces(chemin, GenrePièce::CoffreVolets, {{"Autre", "2.0"}}, &erreur);
    // Permissions come back before the skip or any check, otherwise the temporary folder could not
    // be removed at the end.
    QFile::setPermissions(dossier.filePath("sous/dossier"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (écrit)
        GTEST_SKIP() << "droits ignorés (superutilisateur)";
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(LitBibliothèquePièces(chemin, GenrePièce::CoffreVolets), QList<QStringList>({{"Coffre", "1.0"}}));
}

TEST(BibliothequePieces, TriGenerique)
{
    QList<QStringList> l = {{"b, c", "1,5"}, {"a", "10"}, {"c", "2"}, {"d", "texte"}};
    // Numbers are compared by value, so 2 comes before 10, and text goes after them. Sorting also
    // rewrites the cells of that column in the list itself: "1,5" becomes "1.5" and stays so for
    // the sorts that follow.
    TriePièces(l, 1, false);
    EXPECT_EQ(l, QList<QStringList>({{"b, c", "1.5"}, {"c", "2"}, {"a", "10"}, {"d", "texte"}}));
    TriePièces(l, 1, true);
    EXPECT_EQ(l, QList<QStringList>({{"d", "texte"}, {"a", "10"}, {"c", "2"}, {"b, c", "1.5"}}));
    TriePièces(l, 0, false); // la désignation garde ses virgules
    EXPECT_EQ(l.first(), QStringList({"a", "10"}));
    EXPECT_EQ(l[1], QStringList({"b, c", "1.5"}));
}

struct BancChoix {
    PortBlocNoté bloc;
    MessagesScriptés messages;
    CalculatriceExpression calculatrice{messages};
    void libellé(const QString& l) { bloc.fixeTexte(bloc.ligne, 6, l); }
};

TEST(BibliothequePieces, ChoixDUneLigne)
{
    {
        BancChoix b;
        b.libellé("Coefficient surfacique du vitrage (Ug) :");
        b.bloc.fixeTexte(11, 6, "Surface de vitrage (m²) : ");
        ChoisitPièce(b.bloc, b.calculatrice, {"Double vitrage", "0.024", "0.62", "1.1", "0.8"});
        EXPECT_EQ(b.bloc.texte(10, 9), "1.100");
        EXPECT_EQ(b.bloc.texte(8, 5), "0.62");
        EXPECT_EQ(b.bloc.texte(10, 13), "0.80");
        EXPECT_EQ(b.bloc.texte(11, 6), "Surface de vitrage (m²) : "); // aucune note ajoutée
        EXPECT_EQ(b.bloc.appels, QStringList({"recalcule 10"}));
    }
    {
        BancChoix b;
        b.libellé("Coefficient linéique du vitrage (psi-g) :");
        // The value cell may hold an expression: 0.04+0.01 is evaluated, then written as 0.050.
        ChoisitPièce(b.bloc, b.calculatrice, {"Intercalaire", "0.04+0.01"});
        EXPECT_EQ(b.bloc.texte(10, 9), "0.050");
        EXPECT_EQ(b.bloc.cellules.size(), 2); // le libellé et la valeur
    }
    {
        BancChoix b;
        b.libellé("Résistance additionnelle volets (R) :");
        ChoisitPièce(b.bloc, b.calculatrice, {"Volet", "1.1+0.05"});
        EXPECT_EQ(b.bloc.texte(10, 9), "1.150");
    }
}

TEST(BibliothequePieces, ChoixDUneMenuiserie)
{
    // The material in the label is the word after "Menuiserie ", up to the next space: "Menuiserie
    // PVC 3 chambres" gives "PVC". A double space gives an empty word, hence the two spaces left
    // in the label. A short designation such as "Alu" is taken whole. In each case it replaces the
    // "Bois" already there.
    const struct {
        const char* désignation;
        const char* libellé;
    } cas[] = {
        {"Menuiserie PVC 3 chambres", "Coefficient des profils de menuiserie PVC (Uf) :"},
        {"Menuiserie bois", "Coefficient des profils de menuiserie bois (Uf) :"},
        {"Menuiserie  double", "Coefficient des profils de menuiserie  (Uf) :"},
        {"Alu", "Coefficient des profils de menuiserie Alu (Uf) :"}, // moins de 12 caractères
    };
    for (const auto& c : cas) {
        BancChoix b;
        b.libellé("Coefficient des profils de menuiserie Bois (Uf) :");
        ChoisitPièce(b.bloc, b.calculatrice, {QString::fromUtf8(c.désignation), "1,4"});
        EXPECT_EQ(b.bloc.texte(10, 9), "1.400") << c.désignation;
        EXPECT_EQ(b.bloc.texte(10, 6), QString::fromUtf8(c.libellé)) << c.désignation;
        EXPECT_EQ(b.bloc.appels, QStringList({"recalcule 10"})) << c.désignation;
    }
}

TEST(BibliothequePieces, ChoixSansGenreRecalculeSeulement)
{
    BancChoix b;
    // This label opens the frame library but is too short for a choice, so the sheet keeps its
    // single cell, the label, and the line is still recalculated.
    b.libellé("Coefficient des profilés");
    ChoisitPièce(b.bloc, b.calculatrice, {"PVC", "1.6"});
    EXPECT_EQ(b.bloc.cellules.size(), 1);
    EXPECT_EQ(b.bloc.appels, QStringList({"recalcule 10"}));
}

} // namespace

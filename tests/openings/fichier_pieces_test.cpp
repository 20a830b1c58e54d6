// Les bibliothèques des parties de fenêtre comme fichiers partagés : chaque ligne un
// enregistrement repéré par sa désignation, ses cellules les champs ; ce que la fenêtre tient,
// remis dans l'ordre du fichier ; deux programmes qui enregistrent chacun ce qu'ils ont changé.

#include "openings/bibliotheque_pieces.h"
#include "openings/fichier_pieces.h"

#include "core/cp1252.h"
#include "core/fichiers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_fichier_pieces {
namespace {

QByteArray Contenu(const QString& chemin)
{
    QByteArray octets;
    LitFichier(chemin, &octets);
    return octets;
}

const QString Argon = QStringLiteral("Double vitrage 4/16/4 argon, une face faible émissivité e <= 0.05 (g et TL à vérifier)");

// Pour chaque genre : une ligne du fichier, l'enregistrement qu'elle donne (sa clé, ses
// champs), et les octets qu'il récrit (les mêmes).
TEST(FichierPieces, UneLigneUnEnregistrementParGenre)
{
    const struct {
        GenrePièce genre;
        QString ligne; // sans sa fin de ligne
        QStringList champs;
    } cas[] = {
        {GenrePièce::Vitrages, u'"' + Argon + QStringLiteral("\t0.024\t0.63\t1.1\t0.80\t\""),
         {Argon, "0.024", "0.63", "1.1", "0.80"}},
        {GenrePièce::Vitrages, QStringLiteral("\"Vitrage $$$feuilleté$$$ 44.2\t\t\t1.0\t\t\""),
         {"Vitrage \"feuilleté\" 44.2", "", "", "1.0", ""}},
        {GenrePièce::Menuiseries,
         QStringLiteral("\"Menuiserie bois feuillus, conductivité 0.18 W/(m.K), profilé de 80 mm d'épaisseur\t1.6\t\""),
         {"Menuiserie bois feuillus, conductivité 0.18 W/(m.K), profilé de 80 mm d'épaisseur", "1.6"}},
        {GenrePièce::WarmEdge, QStringLiteral("\"Intercalaire à isolation améliorée (warm edge)\t0.06\t\""),
         {"Intercalaire à isolation améliorée (warm edge)", "0.06"}},
        {GenrePièce::Volets, QStringLiteral("\"Volet roulant PVC, lames de 8 mm\t0.22\t\""),
         {"Volet roulant PVC, lames de 8 mm", "0.22"}},
        {GenrePièce::CoffreVolets, QStringLiteral("\"Coffre de volet roulant isolé 20 mm\t1.2\t\""),
         {"Coffre de volet roulant isolé 20 mm", "1.2"}},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        const QString chemin = dossier.filePath(NomFichierPièces(c.genre).mid(1));
        const QByteArray octets = EnWindows1252(c.ligne + QStringLiteral("\r\n"));
        ASSERT_TRUE(EnregistreFichier(chemin, octets));
        FichierPartagé fichier = FichierPièces(chemin, c.genre);
        EnregistrementsPartagés lus;
        QString erreur;
        ASSERT_TRUE(fichier.lit(&lus, &erreur)) << erreur.toStdString();
        ASSERT_EQ(lus.size(), 1);
        EXPECT_EQ(lus[0].clé, c.champs.first());
        EXPECT_EQ(lus[0].champs, c.champs);
        EXPECT_EQ(ContenuBibliothèquePièces(LignesPièces(lus, c.genre), c.genre), octets);
    }
}

// Ce qui ne fait pas d'enregistrement, et ce qui empêche de relire le fichier en entier.
TEST(FichierPieces, LignesSansEnregistrementEtLignesQuiNeSeLisentPas)
{
    const struct {
        const char* quoi;
        GenrePièce genre;
        QByteArray octets;
        QList<QStringList> lignes; // les enregistrements, en lignes
        QString raison;            // vide : le fichier se lit en entier
    } cas[] = {
        {"une ligne d'espaces, une ligne vide", GenrePièce::Volets, "\"   \t \t\"\r\n\r\n\"Persienne\t0.14\t\"\r\n",
         {{"Persienne", "0.14"}}, {}},
        {"une ligne courte, en LF", GenrePièce::Vitrages, "\"Simple\t0.004\"\n", {{"Simple", "0.004", "", "", ""}}, {}},
        {"une cellule vide de trop", GenrePièce::Menuiseries, "\"PVC\t1.6\t\t\"\r\n", {{"PVC", "1.6"}}, {}},
        {"une cellule remplie de trop", GenrePièce::Menuiseries, "\"Bois dur\t1.8\t\"\r\n\"Alu\t3.0\ttrop\t\"\r\n",
         {{"Bois dur", "1.8"}, {"Alu", "3.0"}}, QStringLiteral("la ligne 2 a plus de 2 cellules")},
    };
    QTemporaryDir dossier;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QString raison = QStringLiteral("?");
        const QList<QStringList> lignes = DécoupePièces(DécodeTexteFichier(c.octets), c.genre, &raison);
        EXPECT_EQ(raison, c.raison);
        EXPECT_EQ(LignesPièces(EnregistrementsPièces(lignes, c.genre), c.genre), c.lignes);
        const QString chemin = dossier.filePath(QStringLiteral("Pièces.txt"));
        ASSERT_TRUE(EnregistreFichier(chemin, c.octets));
        FichierPartagé fichier = FichierPièces(chemin, c.genre);
        QString erreur;
        EXPECT_EQ(fichier.lit(nullptr, &erreur), c.raison.isEmpty());
        if (!c.raison.isEmpty()) {
            EXPECT_TRUE(erreur.contains(chemin) && erreur.contains(c.raison)) << erreur.toStdString();
        }
    }
}

// Ce que la fenêtre montre, remis dans l'ordre du fichier lu : un tri ne change rien ; une
// ligne changée reste à sa place, une ligne vidée part, une ligne tapée vient à la fin.
TEST(FichierPieces, CeQueLaFenetreMontreDansLOrdreDuFichier)
{
    const GenrePièce g = GenrePièce::Menuiseries;
    const QList<QStringList> lues = {{"Alu", "3.0"}, {"Bois", "1.8"}, {"PVC", "1.6"}};
    const EnregistrementsPartagés base = EnregistrementsPièces(lues, g);
    const struct {
        const char* quoi;
        QList<LignePièceMontrée> montrées;
        QList<QStringList> lues;
        QList<QStringList> attendues;
    } cas[] = {
        {"triées sur Uf, des lignes vides dessous",
         {{{"PVC", "1.6"}, 2}, {{"Bois", "1.8"}, 1}, {{"Alu", "3.0"}, 0}, {{"", ""}, -1}, {{}, -1}},
         lues,
         lues},
        {"une ligne changée, une vidée, une tapée",
         {{{"PVC", "1.6"}, 2}, {{"Bois", "1.7"}, 1}, {{"  ", ""}, 0}, {{"Mixte bois-alu", "1.5"}, -1}, {{}, -1}},
         lues,
         {{"Bois", "1.7"}, {"PVC", "1.6"}, {"Mixte bois-alu", "1.5"}}},
        {"deux lignes tapées, dans l'ordre montré",
         {{{"Z", "2"}, -1}, {{"PVC", "1.6"}, 2}, {{"Bois", "1.8"}, 1}, {{"Alu", "3.0"}, 0}, {{"A", "1"}, -1}},
         lues,
         {{"Alu", "3.0"}, {"Bois", "1.8"}, {"PVC", "1.6"}, {"Z", "2"}, {"A", "1"}}},
        // Le fichier écrit à la main avec une virgule, montré avec un point : rien ne change
        // tant que la valeur reste la même.
        {"une virgule lue, montrée en point",
         {{{"Alu", "3.0"}, 0}, {{"Bois", "1.8"}, 1}, {{"PVC", "1.6"}, 2}},
         {{"Alu", "3,0"}, {"Bois", "1.8"}, {"PVC", "1.6"}},
         {{"Alu", "3,0"}, {"Bois", "1.8"}, {"PVC", "1.6"}}},
        {"une virgule lue, la valeur changée",
         {{{"Alu", "2.9"}, 0}, {{"Bois", "1.8"}, 1}, {{"PVC", "1.6"}, 2}},
         {{"Alu", "3,0"}, {"Bois", "1.8"}, {"PVC", "1.6"}},
         {{"Alu", "2.9"}, {"Bois", "1.8"}, {"PVC", "1.6"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(LignesPièces(EnregistrementsMontrés(c.montrées, c.lues, g), g), c.attendues);
    }
    EXPECT_EQ(EnregistrementsMontrés(cas[0].montrées, lues, g), base);
}

// Deux programmes sur la même bibliothèque, chacun l'a lue avant que l'autre enregistre.
TEST(FichierPieces, DeuxProgrammesEnregistrentChacunCeQuIlsOntChange)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Vitrages.txt"));
    const GenrePièce g = GenrePièce::Vitrages;
    const QList<QStringList> livrées = {{"Simple vitrage 4 mm", "0.004", "0.85", "5.8", "0.90"},
                                        {Argon, "0.024", "0.63", "1.1", "0.80"}};
    const auto repart = [&] { ASSERT_TRUE(EnregistreFichier(chemin, ContenuBibliothèquePièces(livrées, g))); };
    const auto lit = [&](FichierPartagé& f) {
        EnregistrementsPartagés lus;
        EXPECT_TRUE(f.lit(&lus));
        return LignesPièces(lus, g);
    };
    const auto enregistre = [&](FichierPartagé& f, const QList<QStringList>& lignes, QStringList* questions = nullptr,
                                bool garde = true) {
        const FichierPartagé::Issue i =
            f.enregistre(EnregistrementsPièces(lignes, g), [&](const ConflitPartagé& c) {
                if (questions)
                    *questions << TexteConflit(c, MotsConflitPièces(g));
                return garde;
            });
        EXPECT_TRUE(i.réussi) << i.erreur.toStdString();
        return i;
    };

    // Chacun ajoute un vitrage : les deux restent, sans question.
    repart();
    FichierPartagé a = FichierPièces(chemin, g), b = FichierPièces(chemin, g);
    QList<QStringList> deA = lit(a), deB = lit(b);
    deB << QStringList{"Triple vitrage 4/12/4/12/4 argon", "0.036", "0.50", "0.7", "0.72"};
    deA << QStringList{"Vitrage feuilleté 44.2 / 16 / 4", "0.029", "0.62", "1.1", "0.78"};
    enregistre(b, deB);
    QStringList questions;
    const FichierPartagé::Issue i = enregistre(a, deA, &questions);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(LignesPièces(i.enregistrements, g), (livrées + QList<QStringList>{deB.last(), deA.last()}));
    EXPECT_EQ(DécoupePièces(DécodeTexteFichier(Contenu(chemin)), g), LignesPièces(i.enregistrements, g));

    // Le même Ug changé des deux côtés : la question nomme le vitrage et les deux valeurs ; un
    // autre champ changé d'un seul côté est pris sans question.
    repart();
    deA = lit(a);
    deB = lit(b);
    deB[1][3] = QStringLiteral("1.3");
    deA[1][3] = QStringLiteral("1.2");
    deA[0][4] = QStringLiteral("0.89");
    enregistre(b, deB);
    questions.clear();
    enregistre(a, deA, &questions, false);
    EXPECT_EQ(questions,
              QStringList{QStringLiteral(
                  "Le vitrage « %1 » a été modifié aussi par un autre programme pendant qu'il était modifié ici : le "
                  "coefficient Ug vaut « 1.3 » pour l'autre programme et « 1.2 » ici.\n\nGarder « 1.2 », ce qui a été "
                  "tapé ici ? (Non garde « 1.3 ».)")
                              .arg(Argon)});
    EXPECT_EQ(lit(a), (QList<QStringList>{{"Simple vitrage 4 mm", "0.004", "0.85", "5.8", "0.89"},
                                         {Argon, "0.024", "0.63", "1.3", "0.80"}}));

    // Supprimé d'un côté, changé de l'autre : la question ; « Non » le laisse supprimé.
    repart();
    deA = lit(a);
    deB = lit(b);
    deB.removeFirst();
    deA[0][3] = QStringLiteral("5.7");
    enregistre(b, deB);
    questions.clear();
    enregistre(a, deA, &questions, false);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral(
        "Le vitrage « Simple vitrage 4 mm » a été supprimé par un autre programme pendant qu'il était modifié ici.")))
        << questions[0].toStdString();
    EXPECT_EQ(lit(a), QList<QStringList>{deB});

    // Rien de changé ici : rien d'écrit, ce que l'autre a écrit reste octet pour octet.
    repart();
    deA = lit(a);
    deB = lit(b);
    deB[0][0] = QStringLiteral("Simple vitrage 6 mm");
    enregistre(b, deB);
    const QByteArray deLAutre = Contenu(chemin);
    EXPECT_FALSE(enregistre(a, deA).écrit);
    EXPECT_EQ(Contenu(chemin), deLAutre);
}

// Les mots de la question pour chaque genre : la ligne nommée au genre qui lui va, la colonne
// par sa grandeur.
TEST(FichierPieces, LaQuestionNommeLaLigneEtLaColonne)
{
    ConflitPartagé c;
    c.clé = QStringLiteral("Désignation");
    c.champ = 1;
    c.ici = QStringLiteral("1");
    c.ailleurs = QStringLiteral("2");
    const struct {
        GenrePièce genre;
        const char* début;
    } cas[] = {
        {GenrePièce::Vitrages, "Le vitrage « Désignation » a été modifié aussi par un autre programme pendant qu'il "
                               "était modifié ici : l'épaisseur vaut"},
        {GenrePièce::Menuiseries, "La menuiserie « Désignation » a été modifiée aussi par un autre programme pendant "
                                  "qu'elle était modifiée ici : le coefficient Uf vaut"},
        {GenrePièce::WarmEdge, "La liaison chaude « Désignation » a été modifiée aussi par un autre programme pendant "
                               "qu'elle était modifiée ici : le coefficient Ul vaut"},
        {GenrePièce::Volets, "La fermeture « Désignation » a été modifiée aussi par un autre programme pendant qu'elle "
                             "était modifiée ici : la résistance R vaut"},
        {GenrePièce::CoffreVolets, "Le coffre « Désignation » a été modifié aussi par un autre programme pendant qu'il "
                                   "était modifié ici : le coefficient Uc vaut"},
    };
    for (const auto& k : cas) {
        const QString texte = TexteConflit(c, MotsConflitPièces(k.genre));
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8(k.début))) << texte.toStdString();
        EXPECT_EQ(MotsConflitPièces(k.genre).titre, QStringLiteral("Vestrane"));
    }
}

} // namespace

} // namespace essai_fichier_pieces

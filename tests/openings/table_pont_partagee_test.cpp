// La table d'un pont thermique partagée par deux programmes (A et G) qui l'ont lue tous
// deux : G enregistre d'abord ce qu'il a changé, puis A. Chaque valeur a sa place, le tableau
// compté à sa plus grande taille ; le ψ des données se recalcule de la table accordée.

#include "openings/table_pont_partagee.h"

#include "core/fichiers.h"
#include "core/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <unistd.h>

namespace essai_table_pont_partagee {

namespace {

const QString Note = QStringLiteral(" Valeur à reprendre pour un plancher léger.");

// Une table d'une seule valeur, comme les valeurs par défaut livrées : ψ = `psi`.
TablePont TableUnique(const QString& psi)
{
    TablePont t;
    t.données = {"", "", "", psi};
    t.noms = {"Isolation par l'intérieur", "Plancher intermédiaire", "Mur", "3CL-DPE 2021", "PI mur ITI", "", "",
              "mur =", " =", "", " =", "c", "l"};
    t.tableau = {"3CL-DPE 2021 § 3.4.2", "1", "1"};
    t.dimensionne();
    t.valeurs = {{psi}};
    t.description = QStringLiteral("Méthode 3CL-DPE 2021 : valeur par défaut du coefficient k, en W/(m.K).");
    return t;
}

// Une table de 2 lignes sur 3 colonnes : z de 0 à 10 et de 10 à 20 ; e 10, 20, 30.
TablePont TableDeuxSurTrois()
{
    TablePont t = TableUnique("0.40");
    t.noms[TablePont::Référence] = "PB-essai";
    t.tableau = {"Tableau essai", "3", "2"};
    t.données = {"15", "20", "", ""};
    t.coin = "z (cm)";
    t.dimensionne();
    t.plages = {{"0", "à", "10"}, {"10", "à", "20"}};
    t.colonnes = {{"e", "e", "e"}, {"10", "20", "30"}};
    t.valeurs = {{"0.40", "0.30", "0.20"}, {"0.50", "0.60", "0.70"}};
    return t;
}

struct Cas {
    const char* quoi;
    TablePont base;
    std::function<std::optional<TablePont>(TablePont)> deG; // rien : G supprime la table
    std::function<TablePont(TablePont)> deA;
    bool réponse;
    std::function<void(TablePont&)> attendu; // rien : le fichier n'existe plus
    QStringList questions;
};

} // namespace

TEST(TablePontPartagée, DeuxProgrammesSurLaMêmeTable)
{
    const QString tête = QStringLiteral("La table du pont thermique « %1 » a été modifiée aussi par un autre programme "
                                        "pendant qu'elle était modifiée ici : ");
    const auto psi = [](const QString& v) {
        return [v](TablePont t) {
            t.valeurs[0][0] = v;
            return t;
        };
    };
    const auto note = [](TablePont t) {
        t.description += Note;
        return std::optional(t);
    };
    const QList<Cas> cas = {
        {"G une note à la description, A le ψ 0.15 → 0.16 : les deux", TableUnique("0.15"), note, psi("0.16"), true,
         [](TablePont& t) {
             t.valeurs[0][0] = "0.16";
             t.description += Note;
         },
         {}},
        {"G ajoute une ligne au tableau, A une note : les deux", TableDeuxSurTrois(),
         [](TablePont t) {
             t.tableau[2] = "3";
             t.dimensionne();
             t.plages[2] = {"20", "à", "30"};
             t.valeurs[2] = {"0.10", "0.15", "0.30"};
             return std::optional(t);
         },
         [](TablePont t) {
             t.description += Note;
             return t;
         },
         true,
         [](TablePont& t) {
             t.tableau[2] = "3";
             t.dimensionne();
             t.plages[2] = {"20", "à", "30"};
             t.valeurs[2] = {"0.10", "0.15", "0.30"};
             t.description += Note;
         },
         {}},
        {"le même ψ des deux côtés, Oui : celui de A", TableUnique("0.15"),
         [&](TablePont t) { return std::optional(psi("0.17")(t)); }, psi("0.16"), true,
         [](TablePont& t) { t.valeurs[0][0] = "0.16"; },
         {tête.arg("PI mur ITI") + QStringLiteral("le ψ vaut « 0.17 » pour l'autre programme et « 0.16 » ici.\n\n"
                                                  "Garder « 0.16 », ce qui a été tapé ici ? (Non garde « 0.17 ».)")}},
        {"un ψ du tableau des deux côtés, Non : celui de G", TableDeuxSurTrois(),
         [](TablePont t) {
             t.valeurs[1][0] = "0.55";
             return std::optional(t);
         },
         [](TablePont t) {
             t.valeurs[1][0] = "0.52";
             t.valeurs[0][2] = "0.25";
             return t;
         },
         false,
         [](TablePont& t) {
             t.valeurs[1][0] = "0.55";
             t.valeurs[0][2] = "0.25";
         },
         {tête.arg("PB-essai") + QStringLiteral("le ψ de la ligne 2, colonne 1 du tableau vaut « 0.55 » pour l'autre "
                                                "programme et « 0.52 » ici.\n\nGarder « 0.52 », ce qui a été tapé "
                                                "ici ? (Non garde « 0.55 ».)")}},
        {"G la supprime, A n'a rien changé : elle reste supprimée", TableUnique("0.15"),
         [](TablePont) { return std::optional<TablePont>(); }, [](TablePont t) { return t; }, true, {}, {}},
        {"G la supprime, A a changé le ψ, Oui : A la remet", TableUnique("0.15"),
         [](TablePont) { return std::optional<TablePont>(); }, psi("0.16"), true,
         [](TablePont& t) { t.valeurs[0][0] = "0.16"; },
         {QStringLiteral("La table du pont thermique « PI mur ITI » a été supprimée par un autre programme pendant "
                         "qu'elle était modifiée ici.\n\nLa garder, avec ce qui a été changé ici ? (Non la laisse "
                         "supprimée.)")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(c.base.noms[TablePont::Référence] + ".txt");
        ASSERT_TRUE(EnregistreFichier(chemin, ContenuTablePont(c.base)));
        TablePontPartagée a(chemin), g(chemin);
        TablePont deA, deG;
        bool complète = false;
        ASSERT_TRUE(a.lit(&deA, &complète));
        EXPECT_TRUE(complète);
        ASSERT_TRUE(g.lit(&deG, &complète));

        if (const std::optional<TablePont> changée = c.deG(deG)) {
            ASSERT_TRUE(g.enregistre(*changée, {}).réussi);
        } else {
            ASSERT_TRUE(QFile::remove(chemin));
        }
        QStringList questions;
        const TablePontPartagée::Issue issue = a.enregistre(c.deA(deA), [&](const ConflitPartagé& conflit) {
            questions << TexteConflit(conflit, MotsConflitTablePont());
            return c.réponse;
        });
        ASSERT_TRUE(issue.réussi) << issue.erreur.toStdString();
        EXPECT_EQ(questions, c.questions);
        ASSERT_EQ(QFileInfo::exists(chemin), bool(c.attendu));
        if (!c.attendu)
            continue;
        TablePont attendue = c.base;
        c.attendu(attendue);
        attendue.données[3] = CalculPontThermique(attendue).texte;
        TablePont relue;
        ASSERT_TRUE(LitTablePont(chemin, relue));
        EXPECT_EQ(ContenuTablePont(relue), ContenuTablePont(attendue));
        EXPECT_EQ(ContenuTablePont(issue.table), ContenuTablePont(attendue));
    }
}

// Le ψ des données n'est pas une valeur que l'on partage : il se calcule de la table, si bien
// que deux programmes qui changent chacun une valeur du tableau n'ont pas à choisir entre
// deux ψ ; celui du fichier est celui de la table accordée.
TEST(TablePontPartagée, LePsiDesDonnéesSeCalculeDeLaTableAccordée)
{
    TablePont t = TableDeuxSurTrois();
    t.données[3] = "Faux";
    const EnregistrementPartagé e = EnregistrementTablePont("PB-essai", t);
    t.données[3] = "0.42";
    EXPECT_EQ(EnregistrementTablePont("PB-essai", t), e);
    // z = 15, e = 20 : la ligne 10–20, la colonne 20 ; 0.60.
    EXPECT_EQ(TablePontDe(e).données[3], u"0.60");
    EXPECT_EQ(ContenuTablePont(TablePontDe(e)), [&] {
        TablePont attendue = TableDeuxSurTrois();
        attendue.données[3] = "0.60";
        return ContenuTablePont(attendue);
    }());
}

// Une table qui s'arrête avant sa fin se lit telle qu'elle est (3 × 3) ; l'enregistrement de
// la fenêtre la remplace. Un fichier qui ne s'ouvre pas n'est jamais remplacé : il est nommé.
TEST(TablePontPartagée, TableIncomplèteEtFichierIllisible)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("court.txt");
    ASSERT_TRUE(EnregistreFichier(chemin, "\"12\"\r\n\"20\"\r\n"));
    TablePontPartagée a(chemin);
    TablePont t;
    bool complète = true;
    ASSERT_TRUE(a.lit(&t, &complète));
    EXPECT_FALSE(complète);
    EXPECT_EQ(t.données[0], u"12");
    EXPECT_EQ(t.M(), 3);
    EXPECT_EQ(t.N(), 3);
    t.valeurs[0][0] = "0.30";
    ASSERT_TRUE(a.enregistre(t, {}).écrit);
    TablePont relue;
    EXPECT_TRUE(LitTablePont(chemin, relue));
    EXPECT_EQ(relue.valeurs[0][0], u"0.30");

    if (::geteuid() == 0)
        GTEST_SKIP() << "l'administrateur lit tout fichier";
    QFile::setPermissions(chemin, QFileDevice::WriteOwner);
    const TablePontPartagée::Issue issue = a.enregistre(TableUnique("0.20"), {});
    QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(issue.réussi);
    EXPECT_TRUE(issue.erreur.contains(QStringLiteral("« %1 »").arg(chemin))) << issue.erreur.toStdString();
    EXPECT_TRUE(LitTablePont(chemin, relue));
    EXPECT_EQ(relue.valeurs[0][0], u"0.30");
}

} // namespace essai_table_pont_partagee

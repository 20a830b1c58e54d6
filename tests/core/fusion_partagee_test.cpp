/*
 * Checks a three-way merge of keyed records: a common base, the state here and the state in the
 * file go in, and one merged list comes out with the conflicts met. Table-driven tests give
 * FusionnePartagé a callback that logs the conflict it is asked about and answers it, then compare
 * the result and the log with what the row expects. Optional rules passed last add lines of cells,
 * computed cells, grouped fields and a recalculation. The same conflicts feed TexteConflit and the
 * message-based callbacks, whose wording, buttons and defaults are checked too.
 */
#include "core/fusion_partagee.h"
#include "core/question_fusion.h"

#include <gtest/gtest.h>

namespace {

EnregistrementPartagé E(const QString& clé, const QStringList& champs)
{
    return {clé, champs};
}

// Un conflit attendu, en bref : genre, clé, champ, texte d'ici, texte d'ailleurs.
struct ConflitAttendu {
    ConflitPartagé::Genre genre;
    QString clé;
    // Index of the disputed field, from 0, or -1 when the conflict is about the record as a whole,
    // as with a deletion; both texts are then empty.
    int champ;
    QString ici;
    QString ailleurs;
};

// The rows fill this by position, so the order of the members must stay. Swapping ici and fichier
// would still compile, since they share a type, but would reverse the meaning of the rows.
struct Cas {
    const char* nom;
    EnregistrementsPartagés base, ici, fichier;
    // True takes the side of here, whatever that side did: for a record deleted here and changed
    // elsewhere, true means deleted and false keeps the other's version.
    bool gardeIci; // la réponse à chaque conflit
    EnregistrementsPartagés attendu;
    QList<ConflitAttendu> conflits;
};

// A value changed on one side is taken without a question; one changed on both sides to different
// texts goes to the callback. With 1030 and 1 in the base, 1040 and 1 here, 1030 and 2 in the
// file, the merge gives 1040 and 2.
TEST(FusionPartagée, ChampParChampEtEnregistrementParEnregistrement)
{
    using G = ConflitPartagé::Genre;
    // Where a side of a row reuses laine35 or laine40, that side left the record as it was in the
    // base, so the E(...) entries beside it stand out as the edits.
    const EnregistrementPartagé laine35{"Laine minérale 0.035", {"0.035", "1030", "1"}};
    const EnregistrementPartagé laine40{"Laine minérale 0.040", {"0.040", "1030", "1"}};
    // Belongs to no base: it shows that the other side's addition survives while laine40, deleted
    // here and untouched there, goes away without a question.
    const EnregistrementPartagé béton{"Béton", {"2.0", "1000", "80"}};
    // Position counts as well as content. When both sides insert after the same record, the file's
    // addition comes first: laine35, Atelier 15, Garage 10, laine40. Records sharing a key are
    // paired by rank: from Mur 1 and Mur 2, changing the second to 3 here and the first to 4 in
    // the file gives Mur 4 and Mur 3, with no conflict.
    const QList<Cas> cas = {
        {"rien changé ici : le fichier tel quel", {laine35, laine40}, {laine35, laine40},
         {E("Laine minérale 0.035", {"0.035", "1030", "2"}), laine40}, true,
         {E("Laine minérale 0.035", {"0.035", "1030", "2"}), laine40}, {}},
        {"rien changé ailleurs : ici tel quel", {laine35}, {E("Laine minérale 0.035", {"0.035", "1040", "1"})},
         {laine35}, true, {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, {}},
        {"deux champs différents d'un même composant : les deux restent", {laine35, laine40},
         {E("Laine minérale 0.035", {"0.035", "1040", "1"}), laine40},
         {E("Laine minérale 0.035", {"0.035", "1030", "2"}), laine40}, true,
         {E("Laine minérale 0.035", {"0.035", "1040", "2"}), laine40}, {}},
        {"supprimé ailleurs, changé ailleurs d'un autre : la suppression reste", {laine35, laine40},
         {E("Laine minérale 0.035", {"0.035", "1040", "1"}), laine40}, {laine35}, true,
         {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, {}},
        {"même champ, deux textes : la réponse garde celui d'ici", {laine35},
         {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, {E("Laine minérale 0.035", {"0.035", "1050", "1"})},
         true, {E("Laine minérale 0.035", {"0.035", "1040", "1"})},
         {{G::MêmeChamp, "Laine minérale 0.035", 1, "1040", "1050"}}},
        {"même champ, deux textes : la réponse garde celui du fichier", {laine35},
         {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, {E("Laine minérale 0.035", {"0.035", "1050", "1"})},
         false, {E("Laine minérale 0.035", {"0.035", "1050", "1"})},
         {{G::MêmeChamp, "Laine minérale 0.035", 1, "1040", "1050"}}},
        {"même champ, même texte : aucune question", {laine35}, {E("Laine minérale 0.035", {"0.035", "1040", "1"})},
         {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, true,
         {E("Laine minérale 0.035", {"0.035", "1040", "1"})}, {}},
        {"changé ici, supprimé ailleurs : gardé sur réponse", {laine35, laine40},
         {laine35, E("Laine minérale 0.040", {"0.040", "1040", "1"})}, {laine35}, true,
         {laine35, E("Laine minérale 0.040", {"0.040", "1040", "1"})},
         {{G::ChangéIciSuppriméAilleurs, "Laine minérale 0.040", -1, {}, {}}}},
        {"changé ici, supprimé ailleurs : laissé supprimé sur réponse", {laine35, laine40},
         {laine35, E("Laine minérale 0.040", {"0.040", "1040", "1"})}, {laine35}, false, {laine35},
         {{G::ChangéIciSuppriméAilleurs, "Laine minérale 0.040", -1, {}, {}}}},
        {"supprimé ici, changé ailleurs : supprimé sur réponse", {laine35, laine40}, {laine35},
         {laine35, E("Laine minérale 0.040", {"0.040", "1030", "2"})}, true, {laine35},
         {{G::SuppriméIciChangéAilleurs, "Laine minérale 0.040", -1, {}, {}}}},
        {"supprimé ici, changé ailleurs : gardé sur réponse", {laine35, laine40}, {laine35},
         {laine35, E("Laine minérale 0.040", {"0.040", "1030", "2"})}, false,
         {laine35, E("Laine minérale 0.040", {"0.040", "1030", "2"})},
         {{G::SuppriméIciChangéAilleurs, "Laine minérale 0.040", -1, {}, {}}}},
        {"supprimé ici, gardé tel quel ailleurs : supprimé, ajout d'ailleurs gardé", {laine35, laine40}, {laine35},
         {laine35, laine40, béton}, true, {laine35, béton}, {}},
        {"ajouts des deux côtés : chacun à sa place", {laine35, laine40},
         {E("Garage 10", {"10"}), laine35, laine40}, {laine35, laine40, E("Atelier 15", {"15"})}, true,
         {E("Garage 10", {"10"}), laine35, laine40, E("Atelier 15", {"15"})}, {}},
        {"ajouts des deux côtés après le même : celui d'ici suit celui de l'autre", {laine35, laine40},
         {laine35, E("Garage 10", {"10"}), laine40}, {laine35, E("Atelier 15", {"15"}), laine40}, true,
         {laine35, E("Atelier 15", {"15"}), E("Garage 10", {"10"}), laine40}, {}},
        {"même clé ajoutée des deux côtés, autrement : champ par champ", {}, {E("Bruz", {"43", "-4"})},
         {E("Bruz", {"43", "-5"})}, false, {E("Bruz", {"43", "-5"})}, {{G::MêmeChamp, "Bruz", 1, "-4", "-5"}}},
        {"deux enregistrements de même clé : repérés par leur rang", {E("Mur", {"1"}), E("Mur", {"2"})},
         {E("Mur", {"1"}), E("Mur", {"3"})}, {E("Mur", {"4"}), E("Mur", {"2"})}, true,
         {E("Mur", {"4"}), E("Mur", {"3"})}, {}},
        {"un champ ajouté au bout ici, un autre changé ailleurs", {E("Pont", {"L1", "0.15"})},
         {E("Pont", {"L1", "0.15", "note"})}, {E("Pont", {"L1", "0.16"})}, true,
         {E("Pont", {"L1", "0.16", "note"})}, {}},
    };
    for (const Cas& c : cas) {
        // Puts the row's name in failure messages, since the rows share the same assertions.
        SCOPED_TRACE(c.nom);
        QList<ConflitPartagé> posés;
        // The callback runs during the merge, and its return value settles the conflict it was
        // given.
        const FusionPartagée f = FusionnePartagé(c.base, c.ici, c.fichier, [&](const ConflitPartagé& conflit) {
            posés << conflit;
            return c.gardeIci;
        });
        EXPECT_EQ(f.enregistrements, c.attendu);
        // The conflicts reported afterwards must match those asked about, in content and in order.
        EXPECT_EQ(f.conflits, posés);
        // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(posés.size(), c.conflits.size());
        for (qsizetype i = 0; i < posés.size(); ++i) {
            // Compared member by member because a row spells out just these five, while
            // ConflitPartagé carries others, such as écarts and créé.
            EXPECT_EQ(posés[i].genre, c.conflits[i].genre);
            EXPECT_EQ(posés[i].clé, c.conflits[i].clé);
            EXPECT_EQ(posés[i].champ, c.conflits[i].champ);
            EXPECT_EQ(posés[i].ici, c.conflits[i].ici);
            EXPECT_EQ(posés[i].ailleurs, c.conflits[i].ailleurs);
        }
    }
}

// Un enregistrement en lignes de trois cellules (désignation, d, R), la dernière ligne tenant
// ΣR : les cellules de la colonne R sont calculées, et l'enregistrement mêlé se recalcule.
TEST(FusionPartagée, CelluleParCelluleDansLesLignesDUnEnregistrement)
{
    RèglesFusion règles;
    règles.largeurLigne = 3;
    // Fields 2, 5, 8 and so on. In the first case both sides change ΣR, to 1.6 and 1.7, yet no
    // question is expected: these cells are left to the recalculation.
    règles.calculé = [](const QStringList&, int champ) { return champ % 3 == 2; };
    int recalculs = 0;
    // Rebuilds column R on a copy: d × 10 for the lines above the last, then their sum in the
    // last. For d 0.02 and 0.16 this gives 0.2 and 1.6, total 1.8. The record needs at least one
    // full line, because the total's index comes from the line count.
    règles.recalcule = [&](const EnregistrementPartagé& e) {
        ++recalculs;
        EnregistrementPartagé r = e;
        double somme = 0;
        const qsizetype lignes = r.champs.size() / 3;
        for (qsizetype l = 0; l + 1 < lignes; ++l) {
            // By default QString::number writes at most six significant digits, which keeps
            // rounding noise out of the text: 0.14 × 10 gives 1.4. The expected texts depend on
            // this form, including a total written 2 rather than 2.0.
            r.champs[l * 3 + 2] = QString::number(r.champs[l * 3 + 1].toDouble() * 10);
            somme += r.champs[l * 3 + 2].toDouble();
        }
        r.champs[(lignes - 1) * 3 + 2] = QString::number(somme);
        return r;
    };
    // Flattens the lines into one field list under a fixed key: line l, column k becomes field l *
    // 3 + k.
    const auto mur = [](const QList<QStringList>& lignes) {
        EnregistrementPartagé e{QStringLiteral("Mur"), {}};
        for (const QStringList& l : lignes)
            e.champs << l;
        return e;
    };
    // La base : enduit 0.01 (R 0.1), PSE 0.14 (R 1.4), ΣR 1.5.
    const EnregistrementPartagé base = mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.14", "1.4"}, {"Total", "", "1.5"}});
    // Hides the Cas above within this test: one record per side, merged against the same base.
    struct Cas {
        const char* nom;
        EnregistrementPartagé ici, fichier, attendu;
        // An empty outer list means the merge must settle everything without asking.
        QList<QList<ÉcartChamp>> questions; // les valeurs nommées par chaque question
        // The rows leave this at true, so the disputed d of PSE ends as the 0.18 from here.
        bool gardeIci = true;
    };
    const QList<Cas> cas = {
        // Ici l'enduit 0.02 (ΣR 1.6), ailleurs le PSE 0.16 (ΣR 1.7) : les deux, ΣR 0.2 + 1.6 = 1.8.
        {"deux lignes changées, une de chaque côté : les deux, ΣR recalculé",
         mur({{"Enduit", "0.02", "0.2"}, {"PSE", "0.14", "1.4"}, {"Total", "", "1.6"}}),
         mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.7"}}),
         mur({{"Enduit", "0.02", "0.2"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.8"}}), {}},
        {"deux cellules d'une même ligne : les deux",
         mur({{"Enduit", "0.01", "0.1"}, {"PSE bis", "0.14", "1.4"}, {"Total", "", "1.5"}}),
         mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.7"}}),
         mur({{"Enduit", "0.01", "0.1"}, {"PSE bis", "0.16", "1.6"}, {"Total", "", "1.7"}}), {}},
        {"la même cellule, autrement : une question qui nomme ses deux textes",
         mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.18", "1.8"}, {"Total", "", "1.9"}}),
         mur({{"Enduit", "0.02", "0.2"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.8"}}),
         mur({{"Enduit", "0.02", "0.2"}, {"PSE", "0.18", "1.8"}, {"Total", "", "2"}}),
         {{ÉcartChamp{4, "0.14", "0.18", "0.16"}}}},
        // Une couche ajoutée ici en tête : le PSE changé ailleurs garde sa ligne ; ΣR = 0.5 + 0.1 + 1.6.
        {"une ligne ajoutée d'un côté ne décale pas la cellule changée de l'autre",
         mur({{"Brique", "0.05", "0.5"}, {"Enduit", "0.01", "0.1"}, {"PSE", "0.14", "1.4"}, {"Total", "", "2"}}),
         mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.7"}}),
         mur({{"Brique", "0.05", "0.5"}, {"Enduit", "0.01", "0.1"}, {"PSE", "0.16", "1.6"}, {"Total", "", "2.2"}}), {}},
        {"une ligne supprimée d'un côté, une autre changée de l'autre",
         mur({{"PSE", "0.14", "1.4"}, {"Total", "", "1.4"}}),
         mur({{"Enduit", "0.01", "0.1"}, {"PSE", "0.16", "1.6"}, {"Total", "", "1.7"}}),
         mur({{"PSE", "0.16", "1.6"}, {"Total", "", "1.6"}}), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The counter is shared by the cases, so it must restart for the check of a single call
        // below.
        recalculs = 0;
        QList<ConflitPartagé> posés;
        const FusionPartagée f = FusionnePartagé(
            {base}, {c.ici}, {c.fichier},
            [&](const ConflitPartagé& conflit) {
                posés << conflit;
                return c.gardeIci;
            },
            règles);
        // The total compared here is the recomputed one: 2.2 in the added-line case, where the two
        // sides held 2 and 1.7.
        EXPECT_EQ(f.enregistrements, EnregistrementsPartagés{c.attendu});
        // One call for the one merged record, whether or not a question was asked.
        EXPECT_EQ(recalculs, 1);
        ASSERT_EQ(posés.size(), c.questions.size());
        for (qsizetype i = 0; i < posés.size(); ++i)
            EXPECT_EQ(posés[i].écarts, c.questions[i]);
    }
}

// Two ways to get a single question about several fields: a group that ties them, and a record
// created on both sides. Either way the answer takes the disputed values together from one side.
TEST(FusionPartagée, GroupeEtCréationDesDeuxCôtésPrisEntiersAprèsUneQuestion)
{
    // Une fenêtre : largeur et hauteur (champs 0 et 1) vont ensemble ; Uf (champ 2) seul.
    RèglesFusion règles;
    règles.groupe = [](const QStringList&, int champ) { return champ < 2 ? 0 : -1; };
    const EnregistrementPartagé base{"FE", {"1.40", "1.50", "1.3"}};
    for (const bool gardeIci : {true, false}) {
        SCOPED_TRACE(gardeIci ? "Oui : les dimensions d'ici" : "Non : celles de l'autre");
        QList<ConflitPartagé> posés;
        // Here changes field 0 and the other side field 1, so without the group there would be no
        // shared field to ask about. Field 2, moved from 1.3 to 1.4 by the other side alone, is
        // accepted whatever the answer.
        const FusionPartagée f = FusionnePartagé(
            {base}, {E("FE", {"1.60", "1.50", "1.3"})}, {E("FE", {"1.40", "1.20", "1.4"})},
            [&](const ConflitPartagé& c) {
                posés << c;
                return gardeIci;
            },
            règles);
        // Le Uf de l'autre reste ; les dimensions viennent entières d'un côté, jamais 1.60 × 1.20.
        EXPECT_EQ(f.enregistrements,
                  EnregistrementsPartagés{gardeIci ? E("FE", {"1.60", "1.50", "1.4"}) : E("FE", {"1.40", "1.20", "1.4"})});
        ASSERT_EQ(posés.size(), 1);
        // The question lists the whole group, including a value that one side left alone, such as
        // field 0, still 1.40 elsewhere.
        EXPECT_EQ(posés[0].écarts, (QList<ÉcartChamp>{{0, "1.40", "1.60", "1.40"}, {1, "1.50", "1.50", "1.20"}}));
    }
    // Créée des deux côtés sous le même nom : une question qui nomme chaque valeur qui diffère,
    // la fenêtre prise entière d'un côté.
    for (const bool gardeIci : {true, false}) {
        QList<ConflitPartagé> posés;
        const EnregistrementPartagé ici{"FE", {"1.40", "1.50", "0.08", "1.4"}}, ailleurs{"FE", {"1.40", "1.50", "0.10", "1.3"}};
        // The empty base is what makes this a double creation. No rules are passed, so taking the
        // record whole does not depend on a group.
        const FusionPartagée f = FusionnePartagé({}, {ici}, {ailleurs}, [&](const ConflitPartagé& c) {
            posés << c;
            return gardeIci;
        });
        EXPECT_EQ(f.enregistrements, EnregistrementsPartagés{gardeIci ? ici : ailleurs});
        ASSERT_EQ(posés.size(), 1);
        EXPECT_TRUE(posés[0].créé);
        // Fields 0 and 1 are equal and stay out of the question. The first text is empty because
        // there is no common base to quote.
        EXPECT_EQ(posés[0].écarts, (QList<ÉcartChamp>{{2, {}, "0.08", "0.10"}, {3, {}, "1.4", "1.3"}}));
        MotsConflit mots;
        mots.enregistrement = [](const ConflitPartagé& c) { return QStringLiteral("La fenêtre « %1 »").arg(c.clé); };
        // Drives the French agreement: créée and elle in the expected text.
        mots.féminin = true;
        // Consulted once per value named, with c.champ at 2 and then 3, although there is a single
        // conflict.
        mots.champ = [](const ConflitPartagé& c) {
            return c.champ == 2 ? QStringLiteral("le dormant") : QStringLiteral("le Uf");
        };
        EXPECT_EQ(TexteConflit(posés[0], mots),
                  QStringLiteral("La fenêtre « FE » a été créée aussi par un autre programme pendant qu'elle était "
                                 "créée ici : le dormant vaut « 0.10 » pour l'autre programme et « 0.08 » ici ; le Uf "
                                 "vaut « 1.3 » pour l'autre programme et « 1.4 » ici.\n\nGarder ces valeurs, celles "
                                 "d'ici ? (Non garde celles de l'autre programme ; la réponse les prend toutes "
                                 "ensemble.)"));
    }
}

TEST(FusionPartagée, UnRenommageEstLeMêmeEnregistrementSousUnAutreNom)
{
    using G = ConflitPartagé::Genre;
    // Dressing and WC hold the same field, 18, so content alone cannot tell which one was renamed;
    // WC, still present under its own key, must not be taken for it.
    const EnregistrementPartagé cuisine{"Cuisine", {"19"}}, dressing{"Dressing", {"18"}}, wc{"WC", {"18"}};
    struct Cas {
        const char* nom;
        EnregistrementsPartagés ici, fichier, attendu;
        QList<G> questions;
        bool gardeIci = true;
    };
    // A rename counts as an edit of the key: renamed elsewhere while 18 became 20 here, the record
    // comes out once, as Dressing bis with 20. Renamed here but deleted elsewhere, it is asked
    // about like a change against a deletion. In the last case the removal and the addition happen
    // on different sides, so they go through separately.
    const QList<Cas> cas = {
        {"renommé ailleurs, changé ici : un seul, sous le nouveau nom, avec la température d'ici ; dit",
         {cuisine, E("Dressing", {"20"}), wc}, {cuisine, E("Dressing bis", {"18"}), wc},
         {cuisine, E("Dressing bis", {"20"}), wc}, {G::RenomméAilleurs}},
        {"renommé ici, changé ailleurs : un seul, sous le nom d'ici, avec la température d'ailleurs",
         {cuisine, E("Dressing bis", {"18"}), wc}, {cuisine, E("Dressing", {"20"}), wc},
         {cuisine, E("Dressing bis", {"20"}), wc}, {}},
        {"renommé des deux côtés autrement : la question nomme les deux noms",
         {cuisine, E("Dressing 1", {"18"}), wc}, {cuisine, E("Dressing 2", {"18"}), wc},
         {cuisine, E("Dressing 2", {"18"}), wc}, {G::MêmeChamp}, false},
        {"renommé ici, supprimé ailleurs : demandé", {cuisine, E("Dressing bis", {"18"}), wc}, {cuisine, wc},
         {cuisine, E("Dressing bis", {"18"}), wc}, {G::ChangéIciSuppriméAilleurs}},
        {"supprimé d'un côté, un autre ajouté ailleurs et autrement : pas un renommage",
         {cuisine, wc}, {cuisine, dressing, wc, E("Garage", {"12"})}, {cuisine, wc, E("Garage", {"12"})}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QList<G> posées;
        const FusionPartagée f = FusionnePartagé({cuisine, dressing, wc}, c.ici, c.fichier, [&](const ConflitPartagé& q) {
            posées << q.genre;
            // A dispute over the name uses ChampNom in place of a field index, and ici and
            // ailleurs carry the two names. These checks run only if the callback is called;
            // comparing posées after the merge catches a question that never came.
            if (q.genre == G::MêmeChamp) {
                EXPECT_EQ(q.champ, ConflitPartagé::ChampNom);
                EXPECT_EQ(q.ici, "Dressing 1");
                EXPECT_EQ(q.ailleurs, "Dressing 2");
            }
            // This conflict passes through the same callback, but its text informs and asks
            // nothing. Its key is still the old name, Dressing.
            if (q.genre == G::RenomméAilleurs) {
                MotsConflit mots;
                mots.enregistrement = [](const ConflitPartagé& x) { return QStringLiteral("Le type de local « %1 »").arg(x.clé); };
                EXPECT_EQ(TexteConflit(q, mots),
                          QStringLiteral("Le type de local « Dressing » a été renommé « Dressing bis » par un autre "
                                         "programme pendant qu'il était modifié ici : ce qui a été changé ici lui est "
                                         "porté sous ce nom."));
            }
            return c.gardeIci;
        });
        EXPECT_EQ(f.enregistrements, c.attendu);
        EXPECT_EQ(posées, c.questions);
    }
}

TEST(FusionPartagée, SansRéponseRienNEstPerdu)
{
    // Without a callback the changed version wins over the deletion, whichever side changed it. No
    // fixed side would do that: the first merge keeps the other's 2, the second keeps the 3 from
    // here.
    const EnregistrementPartagé a{"A", {"1"}};
    // Supprimé ici, changé ailleurs : le changement de l'autre reste.
    EXPECT_EQ(FusionnePartagé({a}, {}, {E("A", {"2"})}).enregistrements, EnregistrementsPartagés{E("A", {"2"})});
    // Changé ici, supprimé ailleurs : le changement d'ici reste.
    EXPECT_EQ(FusionnePartagé({a}, {E("A", {"3"})}, {}).enregistrements, EnregistrementsPartagés{E("A", {"3"})});
}

// One conflict c is altered step by step and reused, so the order of statements matters: values
// set early in clé, ici and ailleurs reappear in later expected texts.
TEST(QuestionFusion, TextesEtBoutons)
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Catalogue des composants");
    mots.enregistrement = [](const ConflitPartagé& c) { return QStringLiteral("Le composant « %1 »").arg(c.clé); };
    mots.champ = [](const ConflitPartagé&) { return QStringLiteral("la capacité thermique"); };
    // The genre is left at its default, and the first expected text is the one for a field changed
    // on both sides.
    ConflitPartagé c;
    c.clé = QStringLiteral("Laine minérale 0.035");
    c.champ = 1;
    c.ici = QStringLiteral("1040");
    c.ailleurs = QStringLiteral("1050");
    EXPECT_EQ(TexteConflit(c, mots),
              QStringLiteral("Le composant « Laine minérale 0.035 » a été modifié aussi par un autre programme pendant "
                             "qu'il était modifié ici : la capacité thermique vaut « 1050 » pour l'autre programme et "
                             "« 1040 » ici.\n\nGarder « 1040 », ce qui a été tapé ici ? (Non garde « 1050 ».)"));
    // The field and both texts are still filled in, but a deletion concerns the whole record and
    // the expected wording leaves them out.
    c.genre = ConflitPartagé::Genre::ChangéIciSuppriméAilleurs;
    EXPECT_EQ(TexteConflit(c, mots),
              QStringLiteral("Le composant « Laine minérale 0.035 » a été supprimé par un autre programme pendant qu'il "
                             "était modifié ici.\n\nLe garder, avec ce qui a été changé ici ? (Non le laisse supprimé.)"));
    // Working on a copy leaves the masculine words unchanged for the callback built from mots
    // below.
    MotsConflit féminin = mots;
    féminin.féminin = true;
    féminin.enregistrement = [](const ConflitPartagé& c) { return QStringLiteral("L'étude « %1 »").arg(c.clé); };
    c.clé = QStringLiteral("E26-058");
    c.genre = ConflitPartagé::Genre::SuppriméIciChangéAilleurs;
    EXPECT_EQ(TexteConflit(c, féminin),
              QStringLiteral("L'étude « E26-058 » a été modifiée par un autre programme pendant qu'elle était supprimée "
                             "ici.\n\nLa supprimer quand même ? (Non la garde, avec les changements de l'autre "
                             "programme.)"));

    // La réponse par défaut ne perd rien : elle ne supprime pas ce que l'autre a changé.
    MessagesScriptés messages;
    // Nothing is scripted before the two calls, so the default button answers: Non for the
    // deletion, hence false, and Oui for the field changed on both sides, hence true.
    const RéponseConflit réponse = QuestionConflitParMessages(messages, mots);
    EXPECT_FALSE(réponse(c));
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNonDéfautNon);
    EXPECT_EQ(messages.montrés()[0].titre, QStringLiteral("Catalogue des composants"));
    c.genre = ConflitPartagé::Genre::MêmeChamp;
    EXPECT_TRUE(réponse(c));
    // Index 1, because shown messages pile up until vide() is called.
    EXPECT_EQ(messages.montrés()[1].boutons, BoutonsMessage::OuiNon);

    // Où la personne peut renoncer : un texte changé des deux côtés se demande avec
    // « Annuler » par défaut, qui ne perd ni l'un ni l'autre.
    messages.vide();
    // Built before féminin.champ is replaced, and used below just for the deletion question, which
    // names no field.
    const auto ouRenonce = QuestionConflitOuRenonceParMessages(messages, féminin);
    c.clé = QStringLiteral("E26-058");
    féminin.champ = [](const ConflitPartagé&) { return QStringLiteral("sa mission"); };
    // Must come after champ is set, so that the question says sa mission and not la capacité
    // thermique.
    const auto ouRenonceMission = QuestionConflitOuRenonceParMessages(messages, féminin);
    // An empty optional means the person gave up, which must stay distinct from false, the choice
    // of the other's value. Here c is again a field changed on both sides, with 1040 and 1050 from
    // the start of the test.
    EXPECT_EQ(ouRenonceMission(c), std::nullopt);
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNonAnnulerDéfautAnnuler);
    EXPECT_EQ(messages.montrés()[0].texte,
              QStringLiteral("L'étude « E26-058 » a été modifiée aussi par un autre programme pendant qu'elle était "
                             "modifiée ici : sa mission vaut « 1050 » pour l'autre programme et « 1040 » ici.\n\n"
                             "Garder « 1040 », ce qui a été tapé ici ? (Non garde « 1050 » ; Annuler n'écrit rien, et "
                             "ce qui a été tapé ici reste à valider.)"));
    // With Non scripted in place of the default Annuler, the same question yields a real choice,
    // false.
    messages.prévoit(RéponseMessage::Non);
    EXPECT_EQ(ouRenonceMission(c), std::optional<bool>(false));
    // Une suppression se demande comme ailleurs, Non par défaut.
    c.genre = ConflitPartagé::Genre::SuppriméIciChangéAilleurs;
    // A deletion is shown with two buttons even through this callback: its default, Non, already
    // keeps the other's changes.
    EXPECT_EQ(ouRenonce(c), std::optional<bool>(false));
    EXPECT_EQ(messages.montrés().last().boutons, BoutonsMessage::OuiNonDéfautNon);
}

} // namespace

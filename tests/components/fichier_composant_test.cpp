/*
 * Checks the text format of a component: seven quoted elements, one after the other, in
 * Windows-1252. Bytes go through LitComposant to a ComposantLu, which holds the values and the
 * number of elements found, and come back through ÉcritComposant, which builds a whole file from
 * values alone, or RécritComposant, which also needs the earlier reading to keep unchanged text.
 * The string that DonnéesMatériau derives from the values is checked too.
 */
#include "components/fichier_composant.h"

#include "core/cp1252.h"

#include "commun/impression_qt.h"

#include <gtest/gtest.h>

TEST(FichierComposant, SeptÉlémentsEntreGuillemetsEnWindows1252)
{
    const ValeursComposant v = {"NF EN ISO 10456", "1600 à 2400", "1.35", "1000", "150", "120",
                                "Première ligne\nSeconde ligne"};
    // The comment holds a lone LF in memory and CR LF in the file, so the writer converts line
    // ends inside a value as well as between elements. The reader has to undo this for the values
    // to compare equal.
    const QByteArray octets = ÉcritComposant(v);
    EXPECT_EQ(octets, EnWindows1252(u"\"NF EN ISO 10456\"\r\n\"1600 à 2400\"\r\n\"1.35\"\r\n\"1000\"\r\n"
                                    u"\"150\"\r\n\"120\"\r\n\"Première ligne\r\nSeconde ligne\"\r\n"));
    const ComposantLu lu = LitComposant(octets);
    EXPECT_EQ(lu.lus, 7);
    EXPECT_EQ(lu.valeurs, v);
}

TEST(FichierComposant, Lectures)
{
    struct Cas {
        const char* contenu;
        // Elements actually found, capped at seven. A short file is not an error: its missing
        // values are empty strings, and this count is what tells them from elements written as
        // empty.
        int lus;
        const char* troisième;
        const char* septième;
    };
    const Cas cas[] = {
        // Au-delà du septième, les éléments sont lus et laissés.
        {"\"a\"\r\n\"b\"\r\n\"0.5\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g\"\r\n\"h\"\r\n", 7, "0.5", "g"},
        {"\"a\"\n\"b\"\n\"0.5\"\n", 3, "0.5", ""},
        {"", 0, "", ""},
        // Un guillemet d'une valeur est écrit « $$$ ».
        {"\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"dit $$$sec$$$\"\r\n", 7, "c", "dit \"sec\""},
        // Un CR seul dans un commentaire est une fin de ligne, comme à l'écriture : le
        // composant réécrit se relit à l'identique.
        {"\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"un\rdeux\r\ntrois\"\r\n", 7, "c",
         "un\ndeux\ntrois"},
    };
    for (const Cas& c : cas) {
        const ComposantLu lu = LitComposant(QByteArray(c.contenu));
        EXPECT_EQ(lu.lus, c.lus) << c.contenu;
        EXPECT_EQ(lu.valeurs[2], c.troisième) << c.contenu;
        EXPECT_EQ(lu.valeurs[6], QString::fromUtf8(c.septième)) << c.contenu;
    }
    // Only the values are compared after the round trip, not the bytes or the count, so the empty
    // file and the three-element file must pass as well.
    for (const Cas& c : cas) {
        const ComposantLu lu = LitComposant(QByteArray(c.contenu));
        EXPECT_EQ(LitComposant(ÉcritComposant(lu.valeurs)).valeurs, lu.valeurs) << c.contenu;
    }
    ValeursComposant v{};
    v[6] = "dit \"sec\"";
    EXPECT_EQ(LitComposant(ÉcritComposant(v)).valeurs[6], "dit \"sec\"");
}

TEST(FichierComposant, DonnéesDuMatériau)
{
    const ValeursComposant v = {"réf", "1200 à 1500", "0.5", "1000", "16", "10", ""};
    // Elements 1, 3 and 4 are kept, each followed by £. Conductivity (0.5) and the second vapour
    // factor (10) are skipped, and an empty value still leaves its £, so the positions stay fixed.
    EXPECT_EQ(DonnéesMatériau(v), "1200 à 1500£1000£16£");
    EXPECT_EQ(DonnéesMatériau(ValeursComposant{}), "£££");
}

// Un composant réécrit après une modification : chaque élément dont la valeur n'a pas changé
// garde le texte exact que le fichier lui donnait (fins de ligne LF ou CR seul, blancs,
// éléments au-delà du septième), les autres s'écrivent comme à l'ordinaire.
TEST(FichierComposant, RéécritureGardeCeQuiNAPasChangé)
{
    struct Cas {
        const char* nom;
        QByteArray fichier;
        int changé;        // -1 : rien
        QString valeur;
        QByteArray attendu;
    };
    const QByteArray livré = EnWindows1252(u"\"NF EN ISO 10456:2007, tableau 4 (masse volumique, capacité thermique, "
                                           u"facteurs de vapeur)\"\r\n\"40\"\r\n\"0.035\"\r\n\"1030\"\r\n\"1\"\r\n"
                                           u"\"1\"\r\n\"Laine de verre\"\r\n");
    // A changed element is written with CR LF even among LF lines, while its neighbours keep
    // theirs. When the file is too short, the gap is filled only up to the changed element:
    // element 6 of a two-element file adds four empty elements before "c", but element 2 is added
    // directly and nothing follows it.
    const QList<Cas> cas = {
        {"rien de changé", livré, -1, {}, livré},
        {"le commentaire", livré, ÉlémentComposant::Commentaire, QStringLiteral("Rouleaux « 1,20 m »"),
         livré.left(livré.indexOf("\"Laine")) + EnWindows1252(u"\"Rouleaux « 1,20 m »\"\r\n")},
        {"λ d'un fichier aux fins de ligne LF, aux éléments en trop",
         "\"r\"\n\"40\"\n\"0,035\"\n\"\"\n\"1\"\n\"1\"\n\"un\ndeux\"\n\"en trop\"\n",
         ÉlémentComposant::Conductivité, QStringLiteral("0.036"),
         "\"r\"\n\"40\"\n\"0.036\"\r\n\"\"\n\"1\"\n\"1\"\n\"un\ndeux\"\n\"en trop\"\n"},
        {"un fichier court, sans fin de ligne", "\"r\"\r\n\"40\"", ÉlémentComposant::Commentaire,
         QStringLiteral("c"), "\"r\"\r\n\"40\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"c\"\r\n"},
        {"un fichier court, λ ajouté", "\"r\"\r\n\"40\"", ÉlémentComposant::Conductivité, QStringLiteral("0.5"),
         "\"r\"\r\n\"40\"\r\n\"0.5\"\r\n"},
        {"un fichier court, rien de changé", "\"r\"\r\n\"40\"", -1, {}, "\"r\"\r\n\"40\""},
    };
    for (const Cas& c : cas) {
        const ComposantLu lu = LitComposant(c.fichier);
        ValeursComposant v = lu.valeurs;
        if (c.changé >= 0)
            v[std::size_t(c.changé)] = c.valeur;
        const QByteArray écrit = RécritComposant(lu, v);
        EXPECT_EQ(écrit, c.attendu) << c.nom;
        // Reading the result again shows that mixing old bytes with new elements still gives the
        // intended values.
        EXPECT_EQ(LitComposant(écrit).valeurs, v) << c.nom;
    }
}

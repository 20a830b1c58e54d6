// Les caractères qu'un texte tapé ne peut pas porter jusqu'à un fichier Windows-1252 :
// trouvés, ôtés (le curseur suit), nommés dans le refus.

#include "core/caracteres_fichier.h"
#include "core/fichier_texte.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Built from its UTF-8 bytes, this QString has a size() of 2, so cursor positions in the cases
// below count UTF-16 units and the symbol weighs two.
const QString Émoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, une paire

// Each case goes through detection, then removal, then detection again on the kept text. The first
// case holds « – », « € », « œ » and « ‰ », which lie beyond Latin-1 but exist in Windows-1252, so
// a plain "above U+00FF" check would fail it.
TEST(CaractèresHorsFichier, TrouvésÔtésEtLeCurseurSuit)
{
    // The cursor is an offset between UTF-16 units, from 0 to the text's size. The expected list
    // holds each refused character once, in order of first appearance, even when the text repeats
    // it.
    struct Cas {
        const char* nom;
        QString texte;
        int curseur;
        QStringList hors;
        QString gardé;
        int curseurAprès;
    };
    // The cursor moves back by the units removed before it, and by nothing for those after it. In
    // « a→bΩc→ » the cursor 4 has one arrow and the omega before it, hence 2; the last arrow
    // doesn't count. In the « Boucle » case the pair takes two units off, so 10 becomes 8. Half a
    // pair on its own is reported as a one-unit string.
    const QList<Cas> cas = {
        {"ce que la page tient", QStringLiteral("Séjour – sud, 12 € œuvre « ok » ‰"), 5, {},
         QStringLiteral("Séjour – sud, 12 € œuvre « ok » ‰"), 5},
        {"oméga tapé au bout", QStringLiteral("Salle Ω"), 7, {QStringLiteral("Ω")}, QStringLiteral("Salle "), 6},
        {"flèche et oméga, deux fois", QStringLiteral("a→bΩc→"), 4, {QStringLiteral("→"), QStringLiteral("Ω")},
         QStringLiteral("abc"), 2},
        {"curseur devant ce qui est ôté", QStringLiteral("ab→"), 1, {QStringLiteral("→")}, QStringLiteral("ab"), 1},
        {"une paire, comptée pour un caractère", QStringLiteral("Boucle ") + Émoji + QStringLiteral(" 2"), 10,
         {Émoji}, QStringLiteral("Boucle  2"), 8},
        {"une moitié de paire seule", QStringLiteral("x") + QChar(0xD83D), 2, {QString(QChar(0xD83D))},
         QStringLiteral("x"), 1},
        {"vide", QString(), 0, {}, QString(), 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CaractèresHorsFichier(c.texte), c.hors) << c.nom;
        // The removal function rewrites the cursor through the pointer, so it gets a copy and the
        // case stays const.
        int curseur = c.curseur;
        EXPECT_EQ(SansCaractèresHorsFichier(c.texte, &curseur), c.gardé) << c.nom;
        EXPECT_EQ(curseur, c.curseurAprès) << c.nom;
        // What is kept must pass detection, so that cleaning a text once is enough.
        EXPECT_TRUE(CaractèresHorsFichier(c.gardé).isEmpty()) << c.nom;
    }
}

// The wording depends on the number of characters: the singular message is compared in full, the
// plural one by its start and one later sentence.
TEST(CaractèresHorsFichier, LeRefusNommeChaqueCaractère)
{
    EXPECT_EQ(RefusCaractèresHorsFichier({QStringLiteral("Ω")}, QStringLiteral("le nom de la pièce"),
                                         QStringLiteral("le fichier du dessin")),
              QStringLiteral("Le caractère « Ω » (U+03A9) ne peut pas être gardé dans le nom de la pièce : le fichier "
                             "du dessin s'écrit en Windows-1252, qui n'a pas ce caractère, et il y deviendrait « ? ». "
                             "Il n'est pas pris.\n\n"
                             "Écrire autre chose à sa place, avec les lettres et les signes du clavier (les lettres "
                             "accentuées, « € », « œ », « – » s'écrivent)."));
    // Three entries exercise the joining, commas and then « et » before the last, and the code
    // point of a surrogate pair, which must come out as the single U+1F600.
    const QString plusieurs = RefusCaractèresHorsFichier({QStringLiteral("→"), QStringLiteral("Ω"), Émoji},
                                                         QStringLiteral("le nom de la boucle"),
                                                         QStringLiteral("le fichier du dessin"));
    EXPECT_TRUE(plusieurs.startsWith(QStringLiteral("Les caractères « → » (U+2192), « Ω » (U+03A9) et « ") + Émoji
                                     + QStringLiteral(" » (U+1F600) ne peuvent pas être gardés dans le nom de la "
                                                      "boucle : le fichier du dessin s'écrit en Windows-1252")))
        << plusieurs.toStdString();
    EXPECT_TRUE(plusieurs.contains(QStringLiteral("Ils ne sont pas pris.")));
}

} // namespace

namespace essai_suites_hors_fichier {

// Les suites qu'un fichier qui écrit le guillemet « $$$ » ne relit pas telles quelles : « $$$ »
// et « $" ». Le caractère ôté est celui qui vient d'être tapé (contre le curseur), le curseur
// reste où il était, et ce qui est gardé se relit tel quel.
TEST(SuitesHorsFichier, TrouvéesÔtéesEtLeCurseurSuit)
{
    struct Cas {
        const char* nom;
        QString texte;
        int curseur;
        QStringList suites;
        QString gardé;
        int curseurAprès;
    };
    const QString trois = SuiteTroisDollars, dg = SuiteDollarGuillemet;
    // When no bad sequence touches the cursor, a default choice applies: in « x$$$ y$"z » with the
    // cursor at 9, one « $ » leaves the run of three and the quote, not the « $ », leaves the
    // pair, so two units go and the cursor ends at 7. A quote followed by « $ », as in the first
    // case, is accepted: only the reverse order is refused.
    const QList<Cas> cas = {
        {"guillemets et deux « $ » : rien", QStringLiteral("Mur \"porteur\" $$ 12 $ \"$"), 3, {},
         QStringLiteral("Mur \"porteur\" $$ 12 $ \"$"), 3},
        {"troisième « $ » tapé au bout", QStringLiteral("prix $$$"), 8, {trois}, QStringLiteral("prix $$"), 7},
        {"« $ » tapé entre deux autres : le curseur reste entre eux", QStringLiteral("$$$"), 2, {trois},
         QStringLiteral("$$"), 1},
        {"« $$$$$ » collé, le curseur après", QStringLiteral("a$$$$$b"), 7, {trois}, QStringLiteral("a$$b"), 4},
        {"un guillemet tapé après un « $ »", QStringLiteral("12$\""), 4, {dg}, QStringLiteral("12$"), 3},
        {"un « $ » tapé devant un guillemet", QStringLiteral("a$\"b\""), 2, {dg}, QStringLiteral("a\"b\""), 1},
        {"les deux, collés", QStringLiteral("x$$$ y$\"z"), 9, {trois, dg}, QStringLiteral("x$$ y$z"), 7},
        {"vide", QString(), 0, {}, QString(), 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(SuitesHorsFichier(c.texte), c.suites) << c.nom;
        int curseur = c.curseur;
        EXPECT_EQ(SansSuitesHorsFichier(c.texte, &curseur), c.gardé) << c.nom;
        EXPECT_EQ(curseur, c.curseurAprès) << c.nom;
        EXPECT_TRUE(SuitesHorsFichier(c.gardé).isEmpty()) << c.nom;
        // Writing and reading back ties the detection to the real file format, not just to the
        // expected strings above.
        EXPECT_EQ(TexteDepuisFichier(TexteVersFichier(c.gardé)), c.gardé) << c.nom;
    }
}

// Sur tous les textes de six caractères au plus faits de « $ », de guillemets et d'une
// lettre : un texte sans suite refusée est exactement un texte que le fichier relit tel
// quel, et un texte gardé se relit toujours tel quel.
TEST(SuitesHorsFichier, DisentExactementCeQueLeFichierNeRelitPas)
{
    // The letter stands for ordinary text: it separates runs of « $ » and quotes, so the
    // combinations cover sequences at the start, middle and end.
    const QString lettres = QStringLiteral("$\"a");
    QStringList textes{QString()};
    for (int n = 1; n <= 6; ++n) {
        QStringList suivants;
        // The list accumulates all lengths, so only texts of length n - 1 are extended; extending
        // the shorter ones again would create duplicates. New texts wait in a second list because
        // appending to the one being iterated could invalidate the loop.
        for (const QString& t : std::as_const(textes))
            if (t.size() == n - 1)
                for (const QChar c : lettres)
                    suivants << t + c;
        textes += suivants;
    }
    // Three letters give 3^n texts of length n, 1093 in total with the empty one. A wrong count
    // stops the test here, before the loop could pass on an incomplete set.
    ASSERT_EQ(textes.size(), 1 + 3 + 9 + 27 + 81 + 243 + 729);
    for (const QString& t : std::as_const(textes)) {
        const bool relu = TexteDepuisFichier(TexteVersFichier(t)) == t;
        // Equality checks both directions: a harmful sequence left undetected fails, and so does a
        // harmless text refused.
        EXPECT_EQ(SuitesHorsFichier(t).isEmpty(), relu) << t.toStdString();
        // The bound is inclusive because the cursor may sit after the last character. Every
        // position is tried since it decides which character is removed.
        for (int curseur = 0; curseur <= t.size(); ++curseur) {
            int après = curseur;
            const QString gardé = SansSuitesHorsFichier(t, &après);
            EXPECT_EQ(TexteDepuisFichier(TexteVersFichier(gardé)), gardé) << t.toStdString();
            EXPECT_GE(après, 0);
            EXPECT_LE(après, gardé.size());
        }
    }
}

TEST(SuitesHorsFichier, LeRefusNommeChaqueSuite)
{
    EXPECT_EQ(RefusSuitesHorsFichier({SuiteTroisDollars}, QStringLiteral("une cellule de la bibliothèque"),
                                     QStringLiteral("« Menuiseries.txt »")),
              QStringLiteral("Le texte « $$$ » ne peut pas être gardé dans une cellule de la bibliothèque : "
                             "« Menuiseries.txt » écrit chaque guillemet « $$$ » et relirait ce texte comme un "
                             "guillemet. Le « $ » de trop n'est pas pris.\n\n"
                             "Écrire autre chose à la place : un ou deux « $ » de suite, et le guillemet, s'écrivent "
                             "et se relisent tels quels."));
    // The pair is passed first on purpose: the message must still open with the « $$$ » sentence,
    // so its order doesn't follow the list.
    const QString deux = RefusSuitesHorsFichier({SuiteDollarGuillemet, SuiteTroisDollars},
                                                QStringLiteral("le commentaire du composant"),
                                                QStringLiteral("le fichier du composant"));
    EXPECT_TRUE(deux.startsWith(QStringLiteral("Le texte « $$$ » ne peut pas être gardé dans le commentaire du "
                                               "composant")));
    EXPECT_TRUE(deux.contains(QStringLiteral("Un « $ » juste devant un guillemet ne peut pas être gardé dans le "
                                             "commentaire du composant : le fichier du composant écrit chaque "
                                             "guillemet « $$$ » et relirait « $\" » comme « \"$ ».")));
}

} // namespace essai_suites_hors_fichier

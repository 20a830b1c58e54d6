// Les caractères qu'un texte tapé ne peut pas porter jusqu'à un fichier Windows-1252 :
// trouvés, ôtés (le curseur suit), nommés dans le refus.

#include "core/caracteres_fichier.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

const QString Émoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, une paire

TEST(CaractèresHorsFichier, TrouvésÔtésEtLeCurseurSuit)
{
    struct Cas {
        const char* nom;
        QString texte;
        int curseur;
        QStringList hors;
        QString gardé;
        int curseurAprès;
    };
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
        int curseur = c.curseur;
        EXPECT_EQ(SansCaractèresHorsFichier(c.texte, &curseur), c.gardé) << c.nom;
        EXPECT_EQ(curseur, c.curseurAprès) << c.nom;
        EXPECT_TRUE(CaractèresHorsFichier(c.gardé).isEmpty()) << c.nom;
    }
}

TEST(CaractèresHorsFichier, LeRefusNommeChaqueCaractère)
{
    EXPECT_EQ(RefusCaractèresHorsFichier({QStringLiteral("Ω")}, QStringLiteral("le nom de la pièce"),
                                         QStringLiteral("le fichier du dessin")),
              QStringLiteral("Le caractère « Ω » (U+03A9) ne peut pas être gardé dans le nom de la pièce : le fichier "
                             "du dessin s'écrit en Windows-1252, qui n'a pas ce caractère, et il y deviendrait « ? ». "
                             "Il n'est pas pris.\n\n"
                             "Écrire autre chose à sa place, avec les lettres et les signes du clavier (les lettres "
                             "accentuées, « € », « œ », « – » s'écrivent)."));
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

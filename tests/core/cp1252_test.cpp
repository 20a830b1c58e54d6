#include "core/cp1252.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, PlageDe0x80a0x9F)
{
    const QList<std::pair<unsigned char, char16_t>> cas = {
        {0x80, u'€'}, {0x82, u'‚'}, {0x83, u'ƒ'}, {0x84, u'„'}, {0x85, u'…'}, {0x86, u'†'},
        {0x87, u'‡'}, {0x88, u'ˆ'}, {0x89, u'‰'}, {0x8A, u'Š'}, {0x8B, u'‹'}, {0x8C, u'Œ'},
        {0x8E, u'Ž'}, {0x91, u'‘'}, {0x92, u'’'}, {0x93, u'“'}, {0x94, u'”'}, {0x95, u'•'},
        {0x96, u'–'}, {0x97, u'—'}, {0x98, u'˜'}, {0x99, u'™'}, {0x9A, u'š'}, {0x9B, u'›'},
        {0x9C, u'œ'}, {0x9E, u'ž'}, {0x9F, u'Ÿ'},
        // Les cinq octets sans caractère gardent leur valeur.
        {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D},
        // Latin-1 au-delà.
        {0xA3, u'£'}, {0xE9, u'é'}, {0xB2, u'²'}, {0xB0, u'°'}, {0xA0, 0xA0}, {0xFF, u'ÿ'},
    };
    for (const auto& [octet, caractère] : cas) {
        const QByteArray o(1, char(octet));
        EXPECT_EQ(DepuisWindows1252(o), QString(QChar(caractère))) << int(octet);
        EXPECT_EQ(EnWindows1252(QString(QChar(caractère))), o) << int(octet);
    }
}

TEST(Windows1252, CaractèreHorsDeLaPage)
{
    EXPECT_EQ(EnWindows1252(u"a\u03BBb"), QByteArray("a?b")); // lambda
    EXPECT_FALSE(EstDansWindows1252(QChar(0x03BB)));
    EXPECT_TRUE(EstDansWindows1252(QChar(u'€')));
}

TEST(Windows1252, TextesLongsCodésParBlocs)
{
    // Un texte long se code par blocs de 16 caractères : un seul caractère de la plage
    // 0x80–0x9F, hors de la page ou de Latin-1 dans un bloc, au début, au milieu, au bout
    // ou dans la queue qui suit le dernier bloc, a son propre octet.
    const QString fond = QStringLiteral("Mur béton £ 2.50 ");
    for (const QChar spécial : {QChar(u'€'), QChar(0x03BB), QChar(0x80), QChar(u'é'), QChar(0x9D), QChar(u'Ÿ')}) {
        for (int position : {0, 7, 15, 16, 31, 40, 49, 50}) {
            QString texte = fond.repeated(3); // 51 caractères
            texte[position] = spécial;
            QByteArray attendu;
            for (const QChar c : texte)
                attendu += EnWindows1252(QString(c));
            EXPECT_EQ(EnWindows1252(texte), attendu) << int(spécial.unicode()) << " en " << position;
            if (spécial != QChar(0x03BB) && spécial != QChar(0x80)) {
                EXPECT_EQ(DepuisWindows1252(attendu), texte);
            }
        }
    }
}

TEST(Windows1252, DétectionUtf8ÀLaLecture)
{
    // De l'UTF-8 valide est lu en UTF-8, sa marque d'ordre retirée.
    EXPECT_EQ(DécodeTexteFichier(QByteArray("Pi\xC3\xA8" "ce")), QStringLiteral("Pièce"));
    EXPECT_EQ(DécodeTexteFichier(QByteArray("\xEF\xBB\xBF" "abc")), QStringLiteral("abc"));
    // Le même texte en Windows-1252 n'est pas de l'UTF-8 valide.
    EXPECT_EQ(DécodeTexteFichier(QByteArray("Pi\xE8" "ce \x80")), QStringLiteral("Pièce €"));
    EXPECT_EQ(DécodeTexteFichier(QByteArray("M\xB2 \xA3")), QStringLiteral("M² £"));
    // Ce qui n'est pas de l'UTF-8 jusqu'au bout fait tout lire en Windows-1252 : une
    // séquence coupée à la fin, une forme trop longue, une demi-paire de substitution.
    const QList<std::pair<QByteArray, QString>> cas = {
        {QByteArray("Pi\xC3\xA8" "ce \xC3"), QStringLiteral("PiÃ¨ce Ã")},
        {QByteArray("a\xC0\x80"), QStringLiteral("aÀ") + QChar(0x20AC)},
        {QByteArray("\xED\xA0\x80"), QStringLiteral("í") + QChar(0xA0) + QChar(0x20AC)},
    };
    for (const auto& [octets, texte] : cas)
        EXPECT_EQ(DécodeTexteFichier(octets), texte) << octets.toHex().constData();
}

// Une marque d'ordre en tête, comme en laissent des outils qui ont gardé le fichier, est lue
// et retirée : celle de l'UTF-8 devant un fichier Windows-1252 laisse lire le reste en
// Windows-1252 ; celles de l'UTF-16 et de l'UTF-32 font lire le reste dans leur codage.
TEST(Windows1252, MarquesDOrdreLues)
{
    const QString texte = QStringLiteral("5\r\n\"Séjour – sud\"\r\n");
    const auto utf16 = [&](bool petit) {
        QByteArray o(petit ? "\xFF\xFE" : "\xFE\xFF");
        for (const QChar c : texte) {
            const char bas = char(c.unicode() & 0xFF), haut = char(c.unicode() >> 8);
            o += petit ? bas : haut;
            o += petit ? haut : bas;
        }
        return o;
    };
    QByteArray utf32("\xFF\xFE\x00\x00", 4);
    for (const QChar c : texte)
        utf32 += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8) + QByteArray(2, '\0');
    const struct {
        const char* nom;
        QByteArray octets;
        QString lu;
    } cas[] = {
        {"UTF-8 devant de l'UTF-8", "\xEF\xBB\xBF" + texte.toUtf8(), texte},
        {"UTF-8 devant du Windows-1252", "\xEF\xBB\xBF" + EnWindows1252(texte), texte},
        {"UTF-8 devant des accents de Windows-1252", QByteArray("\xEF\xBB\xBF" "\xE9t\xE9"), QStringLiteral("été")},
        {"UTF-8 seule", QByteArray("\xEF\xBB\xBF"), QString()},
        {"UTF-16 petit-boutiste", utf16(true), texte},
        {"UTF-16 gros-boutiste", utf16(false), texte},
        {"UTF-32 petit-boutiste", utf32, texte},
        {"sans marque, Windows-1252", EnWindows1252(texte), texte},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DécodeTexteFichier(c.octets), c.lu) << c.nom;
}

// Un contenu s'écrit en Windows-1252 tant qu'il s'y relit à l'identique, sinon en UTF-8
// marqué : dans les deux cas il se relit tel qu'il était.
TEST(Windows1252, OctetsRelusÀLIdentique)
{
    struct Cas {
        const char* nom;
        QString contenu;
        QByteArray octets;
    };
    const QList<Cas> cas = {
        {"ASCII", QStringLiteral("R12"), QByteArray("R12")},
        {"accents de la page", QStringLiteral("Pièce €"), QByteArray("Pi\xE8" "ce \x80")},
        {"caractère hors de la page", QStringLiteral("Flèche → Ω"),
         QByteArray("\xEF\xBB\xBF" "Fl\xC3\xA8" "che \xE2\x86\x92 \xCE\xA9")},
        {"accents qui forment de l'UTF-8", QStringLiteral("Ã©"), QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA9")},
        {"marque d'ordre tapée en tête", QStringLiteral("ï»¿x"),
         QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF" "x")},
        {"vide", QString(), QByteArray()},
    };
    for (const Cas& c : cas) {
        const QByteArray octets = OctetsRelusÀLIdentique(c.contenu);
        EXPECT_EQ(octets.toHex(), c.octets.toHex()) << c.nom;
        EXPECT_EQ(DécodeTexteFichier(octets), c.contenu) << c.nom;
    }
}

} // namespace

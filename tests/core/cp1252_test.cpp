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

TEST(Windows1252, DétectionUtf8ÀLaLecture)
{
    // De l'UTF-8 valide est lu en UTF-8, sa marque d'ordre retirée.
    EXPECT_EQ(DécodeTexteFichier(QByteArray("Pi\xC3\xA8" "ce")), QStringLiteral("Pièce"));
    EXPECT_EQ(DécodeTexteFichier(QByteArray("\xEF\xBB\xBF" "abc")), QStringLiteral("abc"));
    // Le même texte en Windows-1252 n'est pas de l'UTF-8 valide.
    EXPECT_EQ(DécodeTexteFichier(QByteArray("Pi\xE8" "ce \x80")), QStringLiteral("Pièce €"));
    EXPECT_EQ(DécodeTexteFichier(QByteArray("M\xB2 \xA3")), QStringLiteral("M² £"));
}

} // namespace

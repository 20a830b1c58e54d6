#include "core/cp1252.h"

#include <QStringDecoder>

namespace {

// Caractères des octets 0x80 à 0x9F ; 0 pour les cinq octets sans caractère.
constexpr char16_t plage80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

int octetPour(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (plage80[i] == u && u != 0)
            return 0x80 + i;
        if (plage80[i] == 0 && u == 0x80 + i)
            return u;
    }
    return -1;
}

} // namespace

bool EstDansWindows1252(QChar c)
{
    return octetPour(c.unicode()) >= 0;
}

QByteArray EnWindows1252(QStringView texte)
{
    QByteArray r;
    r.reserve(texte.size());
    for (QChar c : texte) {
        const int o = octetPour(c.unicode());
        r.append(o >= 0 ? char(o) : '?');
    }
    return r;
}

QString DepuisWindows1252(QByteArrayView octets)
{
    QString r;
    r.reserve(octets.size());
    for (char o : octets) {
        const auto u = static_cast<unsigned char>(o);
        if (u >= 0x80 && u <= 0x9F && plage80[u - 0x80] != 0)
            r.append(QChar(plage80[u - 0x80]));
        else
            r.append(QChar(char16_t(u)));
    }
    return r;
}

QString DécodeTexteFichier(const QByteArray& octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        return DepuisWindows1252(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

#include "core/cp1252.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <array>
#include <cstring>
#include <optional>

namespace {

// Caractères des octets 0x80 à 0x9F ; 0 pour les cinq octets sans caractère.
constexpr char16_t plage80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Le caractère de chaque octet.
constexpr std::array<char16_t, 256> TableDécodage = [] {
    std::array<char16_t, 256> t{};
    for (int o = 0; o < 256; ++o)
        t[std::size_t(o)] = o >= 0x80 && o <= 0x9F && plage80[o - 0x80] != 0 ? plage80[o - 0x80] : char16_t(o);
    return t;
}();

// L'octet d'un caractère, −1 hors de la page.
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

void AjouteEnWindows1252(QByteArray& octets, QStringView texte)
{
    const qsizetype n = texte.size();
    const qsizetype début = octets.size();
    octets.resize(début + n);
    char* sortie = octets.data() + début;
    const char16_t* entrée = texte.utf16();
    // Par blocs de 16 : un bloc dont tous les caractères sont leur propre octet (sous 0x80,
    // ou de 0xA0 à 0xFF) se recopie d'un coup ; les autres passent par la table.
    constexpr qsizetype Bloc = 16;
    qsizetype i = 0;
    for (; i + Bloc <= n; i += Bloc) {
        unsigned autres = 0;
        for (qsizetype j = 0; j < Bloc; ++j) {
            const char16_t u = entrée[i + j];
            autres |= unsigned(u >= 0x100) | unsigned(u >= 0x80 && u < 0xA0);
        }
        if (autres) {
            for (qsizetype j = 0; j < Bloc; ++j) {
                const int o = octetPour(entrée[i + j]);
                sortie[i + j] = o >= 0 ? char(o) : '?';
            }
        } else {
            for (qsizetype j = 0; j < Bloc; ++j)
                sortie[i + j] = char(entrée[i + j]);
        }
    }
    for (; i < n; ++i) {
        const int o = octetPour(entrée[i]);
        sortie[i] = o >= 0 ? char(o) : '?';
    }
}

QByteArray EnWindows1252(QStringView texte)
{
    QByteArray r;
    AjouteEnWindows1252(r, texte);
    return r;
}

namespace {

// Un des huit octets du mot est-il de 0x80 à 0x9F ? (Ses trois bits de tête valent alors
// 100 : le mot masqué et marqué a un octet nul.)
bool AOctetDe0x80à0x9F(quint64 mot)
{
    constexpr quint64 têtes = 0xE0E0E0E0E0E0E0E0ull, marque = 0x8080808080808080ull, uns = 0x0101010101010101ull;
    const quint64 x = (mot & têtes) ^ marque;
    return ((x - uns) & ~x & marque) != 0;
}

} // namespace

QString DepuisWindows1252(QByteArrayView octets)
{
    // Hors de 0x80 à 0x9F, chaque octet est le caractère de même valeur (Latin-1), que Qt
    // convertit d'un trait ; seuls les mots de huit octets qui tiennent un octet de cette
    // plage sont repris caractère par caractère.
    QString r = QString::fromLatin1(octets.data(), octets.size());
    char16_t* sortie = reinterpret_cast<char16_t*>(r.data());
    const qsizetype n = octets.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 mot;
        std::memcpy(&mot, octets.data() + i, sizeof mot);
        if (!AOctetDe0x80à0x9F(mot))
            continue;
        for (qsizetype j = i; j < i + 8; ++j)
            sortie[j] = TableDécodage[static_cast<unsigned char>(octets[j])];
    }
    for (; i < n; ++i)
        sortie[i] = TableDécodage[static_cast<unsigned char>(octets[i])];
    return r;
}

QString DécodeTexteFichier(const QByteArray& octets, bool* luEnWindows1252)
{
    if (luEnWindows1252)
        *luEnWindows1252 = false;
    // Une marque d'ordre dit le codage du reste : UTF-16 ou UTF-32 (un fichier que l'on a
    // gardé en « Unicode »), lus tels qu'elle le dit ; après celle de l'UTF-8, le reste est
    // lu comme tout fichier de la suite, en UTF-8 s'il en est, sinon en Windows-1252 (un
    // fichier Windows-1252 qu'un outil a fait précéder de la marque).
    QByteArrayView contenu(octets);
    if (contenu.startsWith("\xEF\xBB\xBF")) {
        contenu = contenu.sliced(3);
    } else {
        // Celles de l'UTF-32 d'abord : la petit-boutiste commence comme celle de l'UTF-16.
        std::optional<QStringConverter::Encoding> codage;
        if (contenu.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
            codage = QStringConverter::Utf32LE;
        else if (contenu.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
            codage = QStringConverter::Utf32BE;
        else if (contenu.startsWith("\xFF\xFE"))
            codage = QStringConverter::Utf16LE;
        else if (contenu.startsWith("\xFE\xFF"))
            codage = QStringConverter::Utf16BE;
        if (codage) {
            // Le décodeur passe la marque.
            QStringDecoder décodeur(*codage);
            return décodeur.decode(contenu);
        }
    }
    // Une passe pour savoir si c'est de l'UTF-8, une pour décoder.
    if (!contenu.isValidUtf8()) {
        if (luEnWindows1252)
            *luEnWindows1252 = true;
        return DepuisWindows1252(contenu);
    }
    return QString::fromUtf8(contenu);
}

QByteArray OctetsRelusÀLIdentique(const QString& contenu)
{
    QByteArray octets = EnWindows1252(contenu);
    if (DécodeTexteFichier(octets) == contenu)
        return octets;
    // Un caractère hors de la page, ou des octets accentués qui se liraient en UTF-8 : le
    // contenu s'écrit en UTF-8, marqué comme tel.
    return QByteArray("\xEF\xBB\xBF") + contenu.toUtf8();
}

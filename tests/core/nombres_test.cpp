/*
 * Checks number formatting, parsing and integer conversion with tables of inputs and expected
 * results, plus two seeded random sweeps that write a value as text, read it back and compare. The
 * sweeps depend on the formatters and EstNombre agreeing: text that NombreEnTexte or the exact
 * variants write must be accepted by the parser. Two rounding rules live side by side and must
 * stay apart: text output sends an exact half away from zero, while ArrondiPair sends it to the
 * even neighbour. The parsers differ too, as ValeurNumérique reads a leading number and EstNombre
 * demands that the whole text be one.
 */
#include "core/nombres.h"

#include "core/conversion_entier.h"

#include <QList>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A QString rather than a character literal, so that "1" + nbsp + "234.50" is a string
// concatenation although both neighbours are plain literals.
const QString nbsp(EspaceInsécable);

struct CasMasque {
    double valeur;
    const char* masque;
    QString attendu;
};

TEST(Nombres, MasquesDAffichage)
{
    // Rounding comes before everything else the mask decides. 999.5 becomes 1000 and so gains a
    // group separator, -0.004 becomes 0 and loses its sign, and under "###,###,###" 0.4 shows
    // nothing while 0.6 shows 1. 2.675 is stored slightly below its decimal form, so rounding the
    // binary value would give 2.67. Grouping needs a comma in the mask: 1234.56 under "###0.0"
    // stays 1234.6.
    const QList<CasMasque> cas = {
        // « ###,##0.00 » : surfaces, longueurs, volumes.
        {0, "###,##0.00", "0.00"},
        {1234.5, "###,##0.00", "1" + nbsp + "234.50"},
        {1234567.891, "###,##0.00", "1" + nbsp + "234" + nbsp + "567.89"},
        {-1234.5, "###,##0.00", "-1" + nbsp + "234.50"},
        {0.005, "###,##0.00", "0.01"},   // moitié loin de zéro
        {-0.005, "###,##0.00", "-0.01"},
        {2.675, "###,##0.00", "2.68"},   // sur l'écriture décimale, pas sur le binaire
        {0.004, "###,##0.00", "0.00"},
        {-0.004, "###,##0.00", "0.00"},  // un zéro n'a pas de signe
        // « ###,##0 » : pertes en W.
        {0, "###,##0", "0"},
        {0.5, "###,##0", "1"},
        {1.5, "###,##0", "2"},
        {2.5, "###,##0", "3"},
        {-2.5, "###,##0", "-3"},
        {999.5, "###,##0", "1" + nbsp + "000"},
        {123456, "###,##0", "123" + nbsp + "456"},
        // « ###,###,### » : un zéro ne montre rien.
        {0, "###,###,###", ""},
        {0.4, "###,###,###", ""},
        {0.6, "###,###,###", "1"},
        {1234567, "###,###,###", "1" + nbsp + "234" + nbsp + "567"},
        {-4321, "###,###,###", "-4" + nbsp + "321"},
        // Angles, résistances, coefficients.
        {0.5, "##0.000", "0.500"},
        {359.9995, "##0.000", "360.000"},
        {-12.3456, "##0.000", "-12.346"},
        {12345.6789, "###,##0.000", "12" + nbsp + "345.679"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {7, "#0.00", "7.00"},
        {0.5, "#0.00", "0.50"},
        {3.14159, "##0.00", "3.14"},
        {0.0005, "#0.000", "0.001"},
        {1234.5678, "#,##0.000", "1" + nbsp + "234.568"},
        {0.1, "0.000", "0.100"},
        {0.05, "#0.0", "0.1"},
        {0.04, "#0.0", "0.0"},
        {1234.56, "###0.0", "1234.6"},
        {0.00005, "#0.0000", "0.0001"},
        {0.00004, "#0.0000", "0.0000"},
        {1e16, "###,##0", "10" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000"},
    };
    for (const CasMasque& c : cas)
        EXPECT_EQ(FormatMasque(c.valeur, QString::fromUtf8(c.masque)), c.attendu)
            << c.valeur << " avec " << c.masque;
}

TEST(Nombres, MasqueSurUnTexte)
{
    // Un texte qui est un nombre (point ou virgule) est mis en forme, un autre reste tel quel.
    EXPECT_EQ(FormatMasque(QStringLiteral("2,5"), QStringLiteral("#0.00")), QStringLiteral("2.50"));
    // Blanks around the number do not stop it from being recognised.
    EXPECT_EQ(FormatMasque(QStringLiteral(" 2.5 "), QStringLiteral("#0.00")), QStringLiteral("2.50"));
    // Exponent form counts as a number, so 0.00001 is rounded to four decimals instead of the text
    // being returned.
    EXPECT_EQ(FormatMasque(QStringLiteral("1E-05"), QStringLiteral("#0.0000")), QStringLiteral("0.0000"));
    // The text is neither evaluated as a division nor cut down to its leading 5.
    EXPECT_EQ(FormatMasque(QStringLiteral("5/0"), QStringLiteral("#0.00")), QStringLiteral("5/0"));
    EXPECT_EQ(FormatMasque(QStringLiteral("Faux"), QStringLiteral("###,##0")), QStringLiteral("Faux"));
    // QString's == treats null and empty as equal, so this accepts either as the result.
    EXPECT_EQ(FormatMasque(QString(), QStringLiteral("###,##0")), QString());
}

TEST(Nombres, MilliersGroupésCommeLesMasques)
{
    // Un nombre écrit avec le point prend les milliers groupés des masques, ses décimales
    // telles quelles ; ce qui n'est pas ainsi écrit reste tel quel.
    const struct {
        const char16_t* nombre;
        const char16_t* attendu;
    } cas[] = {
        {u"1312.5", u"1\u00A0312.5"},
        {u"1250", u"1\u00A0250"},
        {u"-25000", u"-25\u00A0000"},
        {u"1234567.125", u"1\u00A0234\u00A0567.125"},
        {u"999", u"999"},
        {u"0.5", u"0.5"},
        {u"1\u00A0885", u"1\u00A0885"},
        {u"1250,5", u"1250,5"},
        {u"1E+20", u"1E+20"},
        {u"abc", u"abc"},
        {u"", u""},
    };
    // Only the integer part is grouped, from the right, and no decimal is rounded away:
    // 1234567.125 keeps its .125. Text already grouped comes back unchanged, and a decimal comma
    // is refused here although EstNombre accepts it.
    for (const auto& c : cas)
        EXPECT_EQ(MilliersGroupés(QString::fromUtf16(c.nombre)), QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.nombre).toStdString();
    // Ce que les masques à groupement écrivent.
    EXPECT_EQ(MilliersGroupés(QStringLiteral("1885")), FormatMasque(1885.0, QStringLiteral("###,##0")));
}

TEST(Nombres, NombreEnTexte)
{
    // Fifteen significant digits are kept and trailing zeros dropped, so 0.1 + 0.2, really
    // 0.30000000000000004, prints as 0.3. Plain notation holds from 0.0001 up to 999999999999999;
    // 0.00001 and 1e15 already switch to an exponent, written with a sign and at least two digits.
    const QList<std::pair<double, const char*>> cas = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {2.5, "2.5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {3 * 0.00001, "3E-05"},
        {0.0001, "0.0001"},
        {0.0001 * 3, "0.0003"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
        {1e-100, "1E-100"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e20, "1E+20"},
        {8.25, "8.25"},
        {1245, "1245"},
        {-2147483643, "-2147483643"},
    };
    for (const auto& [v, attendu] : cas)
        EXPECT_EQ(NombreEnTexte(v), QString::fromUtf8(attendu)) << v;

    EXPECT_EQ(NombreEnTexteSimple(8.25f), QStringLiteral("8.25"));
    // 0.1f widened to double is about 0.10000000149, so printing it with fifteen digits would
    // expose the noise; seven digits hide it.
    EXPECT_EQ(NombreEnTexteSimple(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(NombreEnTexteSimple(1.0f / 3.0f), QStringLiteral("0.3333333"));
    // This form puts a space where a minus sign would go and drops the zero before the point; a
    // plain 0 still keeps its digit.
    EXPECT_EQ(NombreEnTexteStr(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(NombreEnTexteStr(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(NombreEnTexteStr(12), QStringLiteral(" 12"));
    EXPECT_EQ(NombreEnTexteStr(0), QStringLiteral(" 0"));
}

TEST(Nombres, MoitiéExacteArrondieLoinDeZéro)
{
    // Une valeur exactement à mi-chemin de deux écritures prend la plus éloignée de zéro,
    // comme l'écriture des nombres l'a toujours fait (et non le chiffre pair).
    struct Cas {
        double valeur;
        // Counts significant digits, not decimals: 1024.0625 at 7 leaves three decimals, and 0.125
        // at 2 also leaves two because the leading zero is not counted.
        int chiffres;
        const char* attendu;
    };
    // The halves here are exact in binary, otherwise they would test nothing. 1125899906842624.25
    // is 2^50 + 1/4, and doubles of that size are 1/4 apart, so its 17-digit form really lies
    // midway between .2 and .3.
    const QList<Cas> cas = {
        {1024.0625, 7, "1024.063"},
        {-1024.0625, 7, "-1024.063"},
        {0.125, 2, "0.13"},
        {2.5, 1, "3"},
        {-2.5, 1, "-3"},
        {0.375, 2, "0.38"},
        {1125899906842624.25, 17, "1125899906842624.3"},
        {1024.0635, 7, "1024.063"}, // 1024.06349999… : pas une moitié exacte
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NombreEnTexte(c.valeur, c.chiffres), QString::fromUtf8(c.attendu)) << c.valeur;
    EXPECT_EQ(NombreEnTexteSimple(1024.0625f), QStringLiteral("1024.063"));

    // Sur des valeurs quelconques et des moitiés exactes, les chiffres sont ceux de
    // l'écriture scientifique de Qt au même nombre de chiffres.
    QRandomGenerator hasard(7);
    for (int i = 0; i < 20000; ++i) {
        // Even turns spread values over many magnitudes. Odd turns divide an integer by a power of
        // two from 1 to 2048, which gives finite binary fractions and so makes exact halves turn
        // up.
        const double v = i % 2 == 0
            ? (hasard.generateDouble() - 0.5) * std::pow(10.0, hasard.bounded(-20, 20))
            : double(hasard.bounded(-2000000, 2000000)) / double(1 << hasard.bounded(0, 12));
        for (int chiffres : {7, 15, 17}) {
            double lu = 0;
            // Stops the test on failure, since the comparison below would otherwise use a value
            // that was not read.
            ASSERT_TRUE(EstNombre(NombreEnTexte(v, chiffres), &lu));
            // Qt's 'e' format counts digits after the point, hence the minus one. Parsed values
            // are compared rather than texts, because the two layouts differ, as in 1E-05 against
            // 1.000000e-05.
            EXPECT_EQ(lu, QString::number(v, 'e', chiffres - 1).toDouble()) << v << " " << chiffres;
        }
    }
}

TEST(Nombres, TexteExactSeRelitÀLaMêmeValeur)
{
    // Le moins de chiffres qui suffisent : 15 (ou 7 en simple) quand ils relisent la valeur.
    EXPECT_EQ(NombreEnTexteExact(8.25), QStringLiteral("8.25"));
    EXPECT_EQ(NombreEnTexteExact(0.1), QStringLiteral("0.1"));
    // Fifteen digits would give 0.3, which reads back as a different double, so 17 are needed.
    EXPECT_EQ(NombreEnTexteExact(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(SimpleEnTexteExact(0.1f), QStringLiteral("0.1"));
    // The next float after 1 is about 1.00000012. Seven digits would read back as 1, and eight are
    // enough.
    EXPECT_EQ(SimpleEnTexteExact(std::nextafter(1.0f, 2.0f)), QStringLiteral("1.0000001"));

    QRandomGenerator hasard(20240611);
    for (int i = 0; i < 2000; ++i) {
        // The magnitude stays below 0.5e29, far under the largest float, so the narrowing to f
        // cannot overflow.
        const double d = (hasard.generateDouble() - 0.5) * std::pow(10.0, hasard.bounded(-30, 30));
        const float f = float(d);
        double relu = 0;
        ASSERT_TRUE(EstNombre(NombreEnTexteExact(d), &relu));
        // Strict equality is the point: EXPECT_DOUBLE_EQ would let a few units in the last place
        // through.
        EXPECT_EQ(relu, d);
        ASSERT_TRUE(EstNombre(SimpleEnTexteExact(f), &relu));
        EXPECT_EQ(float(relu), f);
    }
}

TEST(Nombres, LectureDuNombreDeTête)
{
    // Reading stops at the first character that cannot continue the number. An exponent without
    // digits is dropped, so "1e" gives 1, and an overflow is held at the largest double instead of
    // becoming infinite.
    const QList<std::pair<QString, double>> cas = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"  12.5 m", 12.5},
        {"1 2 3", 123},           // les blancs sont ignorés où qu'ils soient
        {"-7", -7},
        {"+3", 3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"0,05", 0},              // la virgule arrête la lecture
        {"2,5", 2},
        {"1" + nbsp + "234", 1},  // l'espace insécable aussi
        {"1e3", 1000},
        {"1E-05", 0.00001},
        {"2.5E+2x", 250},
        {"1e", 1},
        {"3-2", 3},
        {"--5", 0},
        {"12\t34", 1234},
        {"1e400", 1.7976931348623157e308},
    };
    for (const auto& [t, attendu] : cas)
        EXPECT_DOUBLE_EQ(ValeurNumérique(t), attendu) << t.toStdString();

    // Unlike ValeurNumérique, which gives 0 and 1 for such beginnings, this reader takes the
    // decimal comma and skips the non-breaking space.
    EXPECT_DOUBLE_EQ(ValeurSaisie(QStringLiteral("0,05")), 0.05);
    EXPECT_DOUBLE_EQ(ValeurSaisie("1" + nbsp + "234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ValeurSaisie(QStringLiteral("abc")), 0);
}

TEST(Nombres, EstNombre)
{
    double v = 0;
    EXPECT_TRUE(EstNombre(QStringLiteral("2,5"), &v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_TRUE(EstNombre(QStringLiteral(" -3.25 "), &v));
    EXPECT_DOUBLE_EQ(v, -3.25);
    EXPECT_TRUE(EstNombre(QStringLiteral("1E+16"), &v));
    EXPECT_DOUBLE_EQ(v, 1e16);
    EXPECT_TRUE(EstNombre(QStringLiteral(",5")));
    // One leftover character is enough to refuse: "1e" fails here while ValeurNumérique reads it
    // as 1.
    for (const char* non : {"", " ", ",", ".", "1.2.3", "1,2,3", "2+3", "5-", "abc", "1e", "1e+", "--1"})
        EXPECT_FALSE(EstNombre(QString::fromUtf8(non))) << non;

    // Forme de la calculatrice : virgule décimale seule, espaces autour seulement.
    EXPECT_TRUE(EstNombre(QStringLiteral(" 2,5e-3 "), &v, SéparateurDécimal::Virgule));
    EXPECT_DOUBLE_EQ(v, 0.0025);
    EXPECT_FALSE(EstNombre(QStringLiteral("2.5"), nullptr, SéparateurDécimal::Virgule));
    EXPECT_FALSE(EstNombre(QStringLiteral("\t2"), nullptr, SéparateurDécimal::Virgule));
}

TEST(Nombres, ArrondisEntiers)
{
    // Only an exact half goes to the even side, so 2.5 gives 2 but 2.5001 gives 3. A value too
    // large for qint64 is held at its maximum.
    const QList<std::pair<double, qint64>> cas = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-13.33, -13}, {1e30, std::numeric_limits<qint64>::max()},
    };
    for (const auto& [v, attendu] : cas)
        EXPECT_EQ(ArrondiPair(v), attendu) << v;

    EXPECT_EQ(EnEntier16(32767.4), std::optional<qint16>(32767));
    EXPECT_EQ(EnEntier16(32767.5), std::nullopt); // 32768 dépasse
    // The range is checked after rounding: the raw value lies below the minimum, but the half goes
    // to the even -32768, which fits.
    EXPECT_EQ(EnEntier16(-32768.5), std::optional<qint16>(-32768));
    EXPECT_EQ(EnEntier32(2147483648.0), std::nullopt);
    EXPECT_EQ(EnEntier32(-7.5), std::optional<qint32>(-8));
    EXPECT_FLOAT_EQ(EnSimple(0.1), 0.1f);
    // Proves that precision is really dropped to float and not kept in a double.
    EXPECT_NE(double(EnSimple(0.1)), 0.1);
}

// La conversion vérifiée : chaque arrondi, les bornes exactes de la portée (le maximum de
// qint64 n'est pas un double : 2^63 dépasse déjà), l'infini et NaN ; puis la même
// conversion bornée.
TEST(Nombres, ConversionVerifieeEnEntier)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    constexpr double deux63 = 9223372036854775808.0;
    const struct {
        double valeur;
        Arrondi arrondi;
        std::optional<qint64> attendu;
    } cas64[] = {
        {7.9, Arrondi::VersZéro, 7},
        {-7.9, Arrondi::VersZéro, -7},
        {-7.1, Arrondi::Inférieur, -8},
        {7.9, Arrondi::Inférieur, 7},
        {7.1, Arrondi::Supérieur, 8},
        {-7.9, Arrondi::Supérieur, -7},
        {2.5, Arrondi::Pair, 2},
        {-3.5, Arrondi::Pair, -4},
        {-deux63, Arrondi::VersZéro, std::numeric_limits<qint64>::min()},
        {deux63, Arrondi::VersZéro, std::nullopt},
        {std::nextafter(deux63, 0.0), Arrondi::VersZéro, 9223372036854774784},
        {1.2e22, Arrondi::VersZéro, std::nullopt},
        {-1e300, Arrondi::Inférieur, std::nullopt},
        {inf, Arrondi::VersZéro, std::nullopt},
        {-inf, Arrondi::Pair, std::nullopt},
        {nan, Arrondi::Pair, std::nullopt},
    };
    for (const auto& c : cas64)
        EXPECT_EQ(EnEntier<qint64>(c.valeur, c.arrondi), c.attendu) << c.valeur << " " << int(c.arrondi);

    // Rounding decides whether the value fits: toward zero gives the maximum itself, while
    // rounding to nearest gives 2147483648 and no result.
    EXPECT_EQ(EnEntier<int>(2147483647.9, Arrondi::VersZéro), std::optional<int>(2147483647));
    EXPECT_EQ(EnEntier<int>(2147483647.9, Arrondi::Pair), std::nullopt);
    EXPECT_EQ(EnEntier<int>(-2147483648.9, Arrondi::VersZéro), std::optional<int>(-2147483648));
    EXPECT_EQ(EnEntier<int>(-2147483648.9, Arrondi::Inférieur), std::nullopt);
    // Truncation reaches zero before the sign matters, so an unsigned target accepts -0.5 yet
    // refuses -1.
    EXPECT_EQ(EnEntier<quint32>(-0.5, Arrondi::VersZéro), std::optional<quint32>(0));
    EXPECT_EQ(EnEntier<quint32>(-1, Arrondi::VersZéro), std::nullopt);
    EXPECT_EQ(EnEntier<quint32>(4294967295.0), std::optional<quint32>(4294967295u));
    EXPECT_EQ(EnEntier<quint32>(4294967296.0), std::nullopt);

    // The bounded form always has to return something: the nearest limit when out of range,
    // infinities included, and 0 for NaN.
    EXPECT_EQ(EnEntierBorné<int>(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(EnEntierBorné<int>(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(EnEntierBorné<int>(nan), 0);
    EXPECT_EQ(EnEntierBorné<qint16>(-12.5), -12);

    EXPECT_EQ(EntierExact<int>(12), std::optional<int>(12));
    // A fractional part is refused rather than rounded.
    EXPECT_EQ(EntierExact<int>(12.5), std::nullopt);
    EXPECT_EQ(EntierExact<int>(1e10), std::nullopt);
    EXPECT_EQ(EntierExact<int>(nan), std::nullopt);
    EXPECT_EQ(EntierExact<int>(inf), std::nullopt);
}

} // namespace

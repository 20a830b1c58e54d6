/*
 * Checks how property values are converted, stored and read back, then how Qt keys, modifiers and
 * mouse buttons become numeric codes. The conversion tests fix which QVariant values count as a
 * boolean, an integer or a text, with nullopt for a refusal. One shared routine then drives both
 * property bags through the same write, reload and read sequence, so the JSON one and the
 * QSettings one must behave alike. It reaches the bag through two callbacks, since each reload
 * replaces the bag's content or the bag itself.
 */
#include "rotlabel/codes_evenements.h"
#include "rotlabel/sac_proprietes.h"

#include <QList>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ValeursSac, ConversionsStrictes)
{
    // An expected nullopt means the conversion must refuse the value, which differs from yielding
    // false or 0.
    struct Cas {
        QVariant valeur;
        std::optional<bool> booléen;
        std::optional<qint64> entier;
    };
    // The two conversions accept different sets: true is a boolean but no integer, while 4.0
    // passes as 4 and 4.5 is refused by both. Text may carry spaces around a number, but "1e3" is
    // refused.
    const QList<Cas> cas = {
        {true, true, std::nullopt},
        {false, false, std::nullopt},
        {1, true, 1},
        {0, false, 0},
        {-1, true, -1},
        {QStringLiteral("1"), true, 1},
        {QStringLiteral(" -3 "), true, -3},
        {QStringLiteral("true"), true, std::nullopt},
        {QStringLiteral("FALSE"), false, std::nullopt},
        {4.0, true, 4},
        {4.5, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {QStringLiteral("1e3"), std::nullopt, std::nullopt},
        {QStringLiteral("oui"), std::nullopt, std::nullopt},
        {QString(), std::nullopt, std::nullopt},
        {QVariant(), std::nullopt, std::nullopt},
        {QVariantList{1, 2}, std::nullopt, std::nullopt},
        {qint64(1) << 40, true, qint64(1) << 40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur.toString().toStdString() + " / " + QString::fromLatin1(c.valeur.metaType().name()).toStdString());
        EXPECT_EQ(ValeursSac::Booléen(c.valeur), c.booléen);
        EXPECT_EQ(ValeursSac::Entier(c.valeur), c.entier);
    }
    // Both bounds are inclusive: 3276 passes and 3277 gives nullopt instead of being clamped.
    EXPECT_EQ(ValeursSac::EntierBorné(3276, -3276, 3276), 3276);
    EXPECT_EQ(ValeursSac::EntierBorné(3277, -3276, 3276), std::nullopt);
    // 2147483648 is one more than a 32-bit int can hold, so it must be refused, not wrapped to a
    // negative number.
    EXPECT_EQ(ValeursSac::EntierBorné(QStringLiteral("2147483648"), -1000, 1000), std::nullopt);
    EXPECT_EQ(ValeursSac::Texte(QStringLiteral("a\"b")), QStringLiteral("a\"b"));
    EXPECT_EQ(ValeursSac::Texte(12), QStringLiteral("12"));
    EXPECT_EQ(ValeursSac::Texte(QVariantList{}), std::nullopt);
}

// Les deux sacs : une valeur égale au défaut n'est pas gardée, une clé absente rend le
// défaut, les autres valeurs reviennent telles quelles (en texte pour QSettings).
// `sac` rend le sac courant, `relit` le remplace par un sac relu de ce qui est écrit.
void VerifieSac(const std::function<SacPropriétés&()>& sac, const std::function<void()>& relit)
{
    sac().écrit(QStringLiteral("Caption"), QStringLiteral("LabelAngle"), QStringLiteral("LabelAngle"));
    sac().écrit(QStringLiteral("AngleRotate"), 45, 0);
    sac().écrit(QStringLiteral("ContourText"), true, false);
    sac().écrit(QStringLiteral("Texte"), QStringLiteral("« guillemets \" et virgule, »"), QString());
    relit();
    // The default given here differs from the one used when writing: getting it back proves that
    // the key was left out, not stored with its default value.
    EXPECT_EQ(sac().lit(QStringLiteral("Caption"), QStringLiteral("défaut")).toString(), QStringLiteral("défaut"));
    // Goes through Entier because a bag may hand back the number 45 or the text "45".
    EXPECT_EQ(ValeursSac::Entier(sac().lit(QStringLiteral("AngleRotate"), 0)), 45);
    EXPECT_EQ(ValeursSac::Booléen(sac().lit(QStringLiteral("ContourText"), false)), true);
    EXPECT_EQ(sac().lit(QStringLiteral("Texte"), QString()).toString(), QStringLiteral("« guillemets \" et virgule, »"));
    // Revenir au défaut retire la clé.
    sac().écrit(QStringLiteral("AngleRotate"), 0, 0);
    relit();
    EXPECT_EQ(sac().lit(QStringLiteral("AngleRotate"), QStringLiteral("absente")).toString(), QStringLiteral("absente"));
}

TEST(SacProprietes, TableEtJson)
{
    SacVariantes sac;
    // The explicit return type matters: without it the lambda would return a copy, and writes
    // would miss the real bag.
    VerifieSac([&]() -> SacPropriétés& { return sac; },
               [&] {
                   QString erreur;
                   const auto relu = SacVariantes::depuisJson(sac.versJson(), &erreur);
                   // A failed ASSERT_TRUE leaves only this lambda, so VerifieSac would carry on
                   // with the old bag.
                   ASSERT_TRUE(relu) << erreur.toStdString();
                   sac = *relu;
               });
    QString erreur;
    EXPECT_FALSE(SacVariantes::depuisJson("[1, 2]", &erreur));
    EXPECT_EQ(erreur, QStringLiteral("Les propriétés ne sont pas un objet JSON."));
    // The truncated text is 12 bytes long, and the expected position is that length: the error is
    // reported at the end of the input.
    EXPECT_FALSE(SacVariantes::depuisJson("{\"Caption\": ", &erreur));
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("Les propriétés ne sont pas un texte JSON valable")));
    // La raison est dite en français, pas par le texte anglais de Qt.
    EXPECT_EQ(erreur.toStdString(),
              QStringLiteral("Les propriétés ne sont pas un texte JSON valable (position %1 : objet non fermé).")
                  .arg(QByteArray("{\"Caption\": ").size())
                  .toStdString());
}

TEST(SacProprietes, Reglages)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("formulaire.ini"));
    auto réglages = std::make_unique<QSettings>(fichier, QSettings::IniFormat);
    auto sac = std::make_unique<SacRéglages>(*réglages, QStringLiteral("Etiquette1"));
    VerifieSac([&]() -> SacPropriétés& { return *sac; },
               [&] {
                   // The bag is built on *réglages, so it is destroyed before the settings and
                   // rebuilt after them.
                   sac.reset();
                   réglages.reset(); // écrit le fichier
                   réglages = std::make_unique<QSettings>(fichier, QSettings::IniFormat);
                   sac = std::make_unique<SacRéglages>(*réglages, QStringLiteral("Etiquette1"));
               });
    // The name given to the bag becomes a group of the INI file.
    EXPECT_TRUE(réglages->childGroups().contains(QStringLiteral("Etiquette1")));
}

TEST(CodesEvenements, TouchesEtBoutons)
{
    // Return and Enter share code 13, and a key without a code, such as É, gives 0.
    const QList<std::pair<int, int>> touches = {
        {Qt::Key_A, 65},      {Qt::Key_Z, 90},    {Qt::Key_0, 48},     {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},  {Qt::Key_Escape, 27}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},  {Qt::Key_Down, 40}, {Qt::Key_F1, 112},   {Qt::Key_F12, 123},
        {Qt::Key_Delete, 46}, {Qt::Key_Space, 32}, {Qt::Key_Eacute, 0},
    };
    for (const auto& [qt, code] : touches)
        EXPECT_EQ(CodeToucheVirtuelle(qt), code) << qt;
    EXPECT_EQ(ÉtatTouchesContrôle(Qt::NoModifier), 0);
    // Modifiers combine into one number: Shift with Alt gives 5, leaving 2 for Control.
    EXPECT_EQ(ÉtatTouchesContrôle(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ÉtatTouchesContrôle(Qt::ControlModifier), 2);
    EXPECT_EQ(CodeBoutonsSouris(Qt::LeftButton), 1);
    EXPECT_EQ(CodeBoutonsSouris(Qt::RightButton | Qt::MiddleButton), 6);
}

} // namespace

/*
 * Finds, removes and names what typed text could not carry into its file, in two independent
 * passes. The first works on characters absent from Windows-1252, the second on the « $ »
 * sequences that would be read back differently. Each pass has a function that lists the
 * offenders, one that returns the text without them while shifting a cursor, and one that builds
 * the refusal message from the list. The listing and removing functions of a pass share the same
 * detection helper, so what is named matches what is taken out. No state is kept between calls.
 */
#include "core/caracteres_fichier.h"

#include "core/cp1252.h"

#include <algorithm>

namespace {

// Longueur (1 ou 2 unités) du caractère qui commence à `i`.
qsizetype LongueurCaractère(QStringView texte, qsizetype i)
{
    // The bound is tested before the next unit is read, so a high half at the very end of the text
    // counts as one unit.
    return texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// Le caractère qui commence à `i` est-il hors de la page ? (Une paire ou une moitié seule
// l'est toujours.)
bool HorsDeLaPage(QStringView texte, qsizetype i)
{
    return !EstDansWindows1252(texte.at(i));
}

// « « Ω » (U+03A9) » : le caractère et son numéro, qui le nomme aussi quand il ne se voit
// pas (une espace sans largeur).
QString Nommé(const QString& caractère)
{
    // Needs a non-empty string, since the first unit is read unconditionally. Two units are taken
    // as a surrogate pair and joined into one code point, so an emoji gets a single number such as
    // U+1F600.
    const char32_t code = caractère.size() == 2 ? QChar::surrogateToUcs4(caractère.at(0), caractère.at(1))
                                                : char32_t(caractère.at(0).unicode());
    return QStringLiteral("« %1 » (U+%2)")
        .arg(caractère, QStringLiteral("%1").arg(quint32(code), 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace

QStringList CaractèresHorsFichier(QStringView texte)
{
    QStringList hors;
    for (qsizetype i = 0; i < texte.size();) {
        // Stepping by whole characters keeps a pair together; a step of one unit would report its
        // two halves as separate characters.
        const qsizetype n = LongueurCaractère(texte, i);
        if (HorsDeLaPage(texte, i)) {
            const QString c = texte.mid(i, n).toString();
            if (!hors.contains(c))
                hors << c;
        }
        i += n;
    }
    return hors;
}

QString SansCaractèresHorsFichier(QStringView texte, int* position)
{
    QString gardé;
    gardé.reserve(texte.size());
    int ôtésDevant = 0;
    for (qsizetype i = 0; i < texte.size();) {
        const qsizetype n = LongueurCaractère(texte, i);
        if (!HorsDeLaPage(texte, i))
            gardé += texte.mid(i, n);
        else if (position && i < *position)
            ôtésDevant += int(std::min<qsizetype>(n, *position - i));
        i += n;
    }
    if (position)
        *position -= ôtésDevant;
    return gardé;
}

QString CaractèresNommés(const QStringList& caractères)
{
    QStringList noms;
    for (const QString& c : caractères)
        noms << Nommé(c);
    // An empty list gives an empty string through `value(0)`, so `last()` below is reached only
    // with two names or more.
    if (noms.size() <= 1)
        return noms.value(0);
    return noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + noms.last();
}

QString RefusCaractèresHorsFichier(const QStringList& caractères, const QString& boîte, const QString& fichier)
{
    const bool un = caractères.size() == 1;
    const QString liste = CaractèresNommés(caractères);
    return (un ? QStringLiteral("Le caractère %1 ne peut pas être gardé dans %2 : %3 s'écrit en Windows-1252, qui "
                                "n'a pas ce caractère, et il y deviendrait « ? ». Il n'est pas pris.\n\n"
                                "Écrire autre chose à sa place, avec les lettres et les signes du clavier (les "
                                "lettres accentuées, « € », « œ », « – » s'écrivent).")
               : QStringLiteral("Les caractères %1 ne peuvent pas être gardés dans %2 : %3 s'écrit en Windows-1252, "
                                "qui n'a pas ces caractères, et ils y deviendraient « ? ». Ils ne sont pas pris.\n\n"
                                "Écrire autre chose à leur place, avec les lettres et les signes du clavier (les "
                                "lettres accentuées, « € », « œ », « – » s'écrivent)."))
        .arg(liste, boîte, fichier);
}

namespace {

// La première suite refusée du texte, à partir de `début` : son indice, ou -1.
qsizetype PremièreSuite(QStringView texte, qsizetype début = 0)
{
    // A « $ » in last position ends the search, as no sequence can start there.
    for (qsizetype i = texte.indexOf(u'$', début); i >= 0 && i + 1 < texte.size(); i = texte.indexOf(u'$', i + 1)) {
        if (texte.at(i + 1) == u'"')
            return i;
        if (i + 2 < texte.size() && texte.at(i + 1) == u'$' && texte.at(i + 2) == u'$')
            return i;
    }
    return -1;
}

} // namespace

QStringList SuitesHorsFichier(QStringView texte)
{
    QStringList suites;
    // Restarting one unit further lets overlapping sequences be seen: « $$$" » yields « $$$ » at
    // 0, then « $" » at 2.
    for (qsizetype i = PremièreSuite(texte); i >= 0; i = PremièreSuite(texte, i + 1)) {
        const QString suite = texte.at(i + 1) == u'"' ? SuiteDollarGuillemet : SuiteTroisDollars;
        if (!suites.contains(suite))
            suites << suite;
    }
    return suites;
}

QString SansSuitesHorsFichier(QStringView texte, int* position)
{
    QString gardé = texte.toString();
    // Without a position, the cursor is taken to be at the end of the text, as after ordinary
    // typing.
    int curseur = position ? *position : int(texte.size());
    // Chaque pas ôte un caractère de la première suite, jusqu'à ce qu'il n'en reste aucune.
    for (qsizetype i = PremièreSuite(gardé); i >= 0; i = PremièreSuite(gardé, std::max<qsizetype>(0, i - 2))) {
        qsizetype ôté = 0;
        if (gardé.at(i + 1) == u'"') {
            // A cursor between the two characters means the « $ » was typed in front of an
            // existing quote, so the « $ » goes; otherwise the quote does.
            ôté = curseur == i + 1 ? i : i + 1;
        } else {
            // Les « $ » de suite, de `i` à `fin` : le « $ » de trop part de devant le curseur
            // quand il est parmi eux, sinon du bout.
            qsizetype fin = i;
            while (fin < gardé.size() && gardé.at(fin) == u'$')
                ++fin;
            // `fin` is one past the last « $ ». For « $$$$ » with the cursor at 2, index 1 goes,
            // then index 0, leaving « $$ » and the cursor at 0.
            ôté = curseur > i && curseur <= fin ? curseur - 1 : fin - 1;
        }
        gardé.remove(ôté, 1);
        if (ôté < curseur)
            --curseur;
    }
    if (position)
        *position = curseur;
    return gardé;
}

QString RefusSuitesHorsFichier(const QStringList& suites, const QString& boîte, const QString& fichier)
{
    QStringList phrases;
    // The sentences come in this fixed order, whatever the order of `suites`.
    if (suites.contains(SuiteTroisDollars))
        phrases << QStringLiteral("Le texte « $$$ » ne peut pas être gardé dans %1 : %2 écrit chaque guillemet « $$$ » "
                                  "et relirait ce texte comme un guillemet. Le « $ » de trop n'est pas pris.")
                       .arg(boîte, fichier);
    if (suites.contains(SuiteDollarGuillemet))
        phrases << QStringLiteral("Un « $ » juste devant un guillemet ne peut pas être gardé dans %1 : %2 écrit chaque "
                                  "guillemet « $$$ » et relirait « $\" » comme « \"$ ». Le caractère tapé contre "
                                  "l'autre n'est pas pris.")
                       .arg(boîte, fichier);
    return phrases.join(u' ')
        + QStringLiteral("\n\nÉcrire autre chose à la place : un ou deux « $ » de suite, et le guillemet, s'écrivent "
                         "et se relisent tels quels.");
}

/*
 * Picks a list position from a released key and the search text, and puts texts into a form that
 * can be compared. The key decides the start and direction, then Cherche tries positions until
 * correspond accepts one. No state is kept between calls: the position comes in as an argument and
 * goes back in the result.
 */
#include "launcher/recherche_flechee.h"

namespace {

RésultatRecherche Cherche(int depuis, int jusquà, int pas, const std::function<bool(int)>& correspond)
{
    // Both ends are tried, and the sign of pas picks the end test. A start already beyond the end
    // tries nothing.
    for (int i = depuis; pas > 0 ? i <= jusquà : i >= jusquà; i += pas)
        if (correspond(i))
            return {i, true};
    return {depuis, false};
}

} // namespace

RésultatRecherche RechercheFléchée(int courant, const BornesRecherche& bornes, CodeTouche touche,
                                   const QString& texte, const std::function<bool(int)>& correspond)
{
    if (bornes.dernier < bornes.premier)
        return {courant, false};
    switch (touche) {
    case CodeTouche::Bas:
        // With premier 1 and limiteBas 9, only positions 2 to 8 move down.
        if (!(courant > bornes.premier && courant < bornes.limiteBas))
            return {courant, false};
        ++courant;
        if (texte.isEmpty())
            return {courant, false};
        if (texte.size() == 1)
            courant = bornes.premier;
        break;
    case CodeTouche::Haut: {
        if (!(courant > bornes.premier))
            return {courant, false};
        --courant;
        if (texte.isEmpty())
            return {courant, false};
        if (texte.size() == 1)
            courant = bornes.dernier;
        const RésultatRecherche r = Cherche(courant, bornes.premier, -1, correspond);
        // On failure courant is the position after the step, or dernier for a one-character text,
        // not the one received.
        return r.trouvé ? r : RésultatRecherche{courant, false};
    }
    default:
        if (texte.isEmpty())
            return {courant, false};
        // With premier 1, a courant of -1 starts at 1; a longer text resumes at courant itself, so
        // a line that still matches stays chosen.
        if (texte.size() == 1 || courant < bornes.premier)
            courant = bornes.premier;
        break;
    }
    const RésultatRecherche r = Cherche(courant, bornes.dernier, 1, correspond);
    return r.trouvé ? r : RésultatRecherche{courant, false};
}

QString FormeRecherche(const QString& texte)
{
    // Décomposé, chaque lettre accentuée devient sa lettre suivie de ses accents, qui sont
    // des marques sans chasse : elles tombent.
    const QString décomposé = texte.normalized(QString::NormalizationForm_KD);
    QString forme;
    forme.reserve(décomposé.size());
    for (const QChar c : décomposé)
        if (c.category() != QChar::Mark_NonSpacing)
            forme += c;
    // Folding case before the replacements lets the lowercase patterns catch capitals too: Œ
    // becomes œ, then oe.
    forme = forme.toCaseFolded();
    forme.replace(u'\u2019', u'\'');
    forme.replace(QStringLiteral("œ"), QStringLiteral("oe"));
    forme.replace(QStringLiteral("æ"), QStringLiteral("ae"));
    forme.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return forme;
}

bool ContientRecherche(const QString& texte, const QString& recherche)
{
    // An empty recherche is found in any text.
    return FormeRecherche(texte).contains(FormeRecherche(recherche));
}

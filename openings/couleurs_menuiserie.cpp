/*
 * Supplies the list of frame colours and turns a colour into its absorption coefficient, returned
 * as text. The two functions share no table: a colour added to the list must also join one of the
 * four groups, otherwise its coefficient comes back empty.
 */
#include "openings/couleurs_menuiserie.h"

QStringList CouleursMenuiserie()
{
    return {QStringLiteral("Blanc"),      QStringLiteral("Bleu clair"),   QStringLiteral("Bleu sombre"),
            QStringLiteral("Bleu vif"),   QStringLiteral("Brun"),         QStringLiteral("Brun sombre"),
            QStringLiteral("Jaune"),      QStringLiteral("Noir"),         QStringLiteral("Orange"),
            QStringLiteral("Rouge clair"), QStringLiteral("Rouge sombre"), QStringLiteral("Vert clair"),
            QStringLiteral("Vert sombre")};
}

QString CoefficientCouleurMenuiserie(const QString& couleur)
{
    static const QStringList c040 = {QStringLiteral("Blanc"), QStringLiteral("Jaune"), QStringLiteral("Orange"),
                                     QStringLiteral("Rouge clair")};
    static const QStringList c060 = {QStringLiteral("Rouge sombre"), QStringLiteral("Vert clair"),
                                     QStringLiteral("Bleu clair")};
    static const QStringList c080 = {QStringLiteral("Brun"), QStringLiteral("Vert sombre"), QStringLiteral("Bleu vif")};
    static const QStringList c100 = {QStringLiteral("Noir"), QStringLiteral("Brun sombre"),
                                     QStringLiteral("Bleu sombre")};
    // The comparison is exact, including case and spaces: « Blanc » gives « 0.40 » but « blanc »
    // falls through to the empty string. No colour belongs to two groups, so the order of the
    // tests does not matter.
    if (c040.contains(couleur))
        return QStringLiteral("0.40");
    if (c060.contains(couleur))
        return QStringLiteral("0.60");
    if (c080.contains(couleur))
        return QStringLiteral("0.80");
    if (c100.contains(couleur))
        return QStringLiteral("1.00");
    return QString();
}

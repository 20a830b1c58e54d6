/*
 * Holds the fixed lists of wall types, shades and joinery coefficients, and converts between texts
 * and values. Conversion goes by position in the list, so the order of the texts is part of the
 * contract.
 */
#include "walls/types_paroi.h"

QStringList TextesTypesParoi()
{
    // The position of each text is the numeric value of its `TypeParoi`. Insert or move an entry
    // in both places, or types will take each other's names.
    return {QStringLiteral("Mur Ext."),
            QStringLiteral("Mur Int."),
            QStringLiteral("Mur Ent."),
            QStringLiteral("Plan. TP, isol. continue."),
            QStringLiteral("Plan. TP, isol. péri. hor."),
            QStringLiteral("Plan. TP, isol. péri. vert."),
            QStringLiteral("Plan. sur VS."),
            QStringLiteral("Plan. sur Sous-Sol."),
            QStringLiteral("Plan. de Sous-Sol CH."),
            QStringLiteral("Plan. sur Ext."),
            QStringLiteral("Plaf. sous  Terr."),
            QStringLiteral("Plaf. sous Comble."),
            QStringLiteral("Plaf. sous Ramp."),
            QStringLiteral("Fen. Porte et Porte-fen."),
            QStringLiteral("Plan. sur local chauffé, (sans déperditions)."),
            QStringLiteral("Plaf. sous local chauffé, (sans déperditions).")};
}

QString TexteTypeParoi(TypeParoi type)
{
    // `value` returns an empty string for a number outside the list, where `at` would assert.
    return TextesTypesParoi().value(int(type));
}

std::optional<TypeParoi> TypeParoiDuTexte(const QString& texte)
{
    const qsizetype i = TextesTypesParoi().indexOf(texte);
    if (i < 0)
        return std::nullopt;
    return TypeParoi(i);
}

QStringList TeintesParoi()
{
    return {QStringLiteral("Clair"), QStringLiteral("Moyen"), QStringLiteral("Sombre"), QStringLiteral("Noir")};
}

std::optional<double> CoefficientTeinte(const QString& teinte)
{
    // Runs parallel to `TeintesParoi`: « Sombre » is at index 2 and gives 0.7. A shade added there
    // needs its coefficient here, or the read goes past the end of the array.
    static const double coefficients[] = {0.1, 0.5, 0.7, 0.9};
    const qsizetype i = TeintesParoi().indexOf(teinte);
    if (i < 0)
        return std::nullopt;
    return coefficients[i];
}

QStringList CoefficientsMenuiserie()
{
    // These are texts, kept apart from the shades: `CoefficientTeinte` returns nothing for « 0.60
    // ».
    return {QStringLiteral("0.40"), QStringLiteral("0.60"), QStringLiteral("0.80"), QStringLiteral("1.00")};
}

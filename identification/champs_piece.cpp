/*
 * Builds the input rules of the room dialog's boxes, one function per box, each giving a label,
 * the noun used in refusals, bounds and sometimes a unit. `valeurRefusée` and other `ÉditionPièce`
 * methods pass them to `LitSaisie`, so a bound changed here also changes what validation accepts.
 */
#include "identification/champs_piece.h"

#include <limits>

namespace ChampsPièce {

ChampNombre Température()
{
    // `ouvreDéperditions` tests the same 0 to 30 range with its own constants; change both
    // together.
    return ChampNombre::Entre(QStringLiteral("Température (°C)"), QStringLiteral("une température ambiante"), 0, 30,
                              QStringLiteral("°C"));
}

// `validation` and `MessagesPièce::Pertes` show this field's refusal text when the loss is
// missing.
ChampNombre Pertes()
{
    // Vide, la validation du dialogue demande la perte : elle se tape avant de valider.
    return ChampNombre::Entre(QStringLiteral("Dideveraviva (W)"), QStringLiteral("une perte de chaleur"), 0, 1e7,
                              QStringLiteral("W"))
        .vide();
}

ChampNombre PasPose()
{
    // Un pas hors de 0.10 à 0.40 m se refuse à la validation de la boîte, par son propre
    // message, qui dit le pas retenu (`ÉditionPièce::entrée`).
    ChampNombre c = ChampNombre::Positif(QStringLiteral("Pas de la grille (m)"), QStringLiteral("un pas de pose"),
                                         std::numeric_limits<double>::infinity(), QStringLiteral("m"));
    return c;
}

ChampNombre DistanceTube()
{
    // Same ceiling as the refusal in `enregistrement`, which names 0.00 to 9.99 m.
    return ChampNombre::Entre(QStringLiteral("Distance tube paroi (m)"), QStringLiteral("une distance"), 0, 9.99,
                              QStringLiteral("m"));
}

ChampNombre TauPlancher()
{
    // `TauRamené` has already clamped typed values: 1.2 becomes 1.00, -0.1 becomes 0.05.
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau du plancher"), QStringLiteral("un coefficient Tau"), 0, 1);
}

ChampNombre TauPlafond()
{
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau du plafond"), QStringLiteral("un coefficient Tau"), 0, 1);
}

ChampNombre SurfacePlancher()
{
    return ChampNombre::Positif(QStringLiteral("Surface du plancher (m²)"), QStringLiteral("une surface"), 1e6,
                                QStringLiteral("m²"));
}

ChampNombre SurfacePlafond()
{
    return ChampNombre::Positif(QStringLiteral("Surface du plafond (m²)"), QStringLiteral("une surface"), 1e6,
                                QStringLiteral("m²"));
}

ChampNombre DébitAir()
{
    // Checked at validation only for a room on walls with manual ventilation.
    return ChampNombre::Entre(QStringLiteral("Total d'air renouvelé (m³/h)"), QStringLiteral("un débit d'air"), 0, 1e6,
                              QStringLiteral("m³/h"));
}

ChampNombre Ponts()
{
    return ChampNombre::Entre(QStringLiteral("Taux de ponts thermiques (%)"), QStringLiteral("un pourcentage"), 0, 100,
                              QStringLiteral("%"));
}

} // namespace ChampsPièce

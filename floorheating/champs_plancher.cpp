/*
 * Builds the entry rules for the thickness and conductivity boxes, each joining a label, accepted
 * limits and a unit with the note on what leaving the box empty means.
 */
#include "floorheating/champs_plancher.h"

namespace ChampsPlancher {

ChampNombre Épaisseur()
{
    return ChampNombre::Entre(QStringLiteral("Epaisseur (m)"), QStringLiteral("une épaisseur"), 0, 1,
                              QStringLiteral("m"))
        .vide(QStringLiteral("la couche ne compte pas"));
}

ChampNombre Conductivité()
{
    return ChampNombre::Positif(QStringLiteral("Conductivité (W/m.K)"), QStringLiteral("une conductivité thermique"),
                                500, QStringLiteral("W/m.K"))
        .vide(QStringLiteral("la couche de ce matériau ne compte pas"));
}

} // namespace ChampsPlancher

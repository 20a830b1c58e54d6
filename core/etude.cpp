/*
 * Builds the fixed-size grids, then appends fourteen 2 × 2 grids so the accessors can index 0, 1
 * and 13.
 */
#include "core/etude.h"

Etude::Etude()
    : FeuilleBaiesParoi(LignesBaies, ColonnesBaies, 1, 0)
    , FeuillePontsChoisis(2, 2, 1, 0)
    , FeuilleMasquesLointains(73, 2, 1, 1)
    , FeuillePropriétés(50, 2, 0, 0)
{
    for (int i = 0; i < NombreGrillesDéperditions; ++i)
        grillesDéperditions.append(Grille(2, 2, 0, 0));
    matièresTube.entrées = Paramétrage::MatièresTube();
    matièresTube.sélection = 0;
}

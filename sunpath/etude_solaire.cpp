/*
 * Sizes the mask grid at construction and restores that size on request, changing only a dimension
 * that differs.
 */
#include "sunpath/etude_solaire.h"

ÉtudeSolaire::ÉtudeSolaire()
    : FeuilleMasquesLointains(HauteursMasques + 1, 2, 1, 1)
{
}

void ÉtudeSolaire::dimensionneMasques()
{
    Grille& g = FeuilleMasquesLointains;
    if (g.lignes() != HauteursMasques + 1)
        g.fixeLignes(HauteursMasques + 1);
    if (g.colonnes() != 2)
        g.fixeColonnes(2);
}

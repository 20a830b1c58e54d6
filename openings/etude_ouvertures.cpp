/*
 * Gives the chosen-bridge grid its starting shape and restores it from a freshly built object.
 */
#include "openings/etude_ouvertures.h"

ÉtudeOuvertures::ÉtudeOuvertures()
    : FeuillePontsChoisis(2, 2, 1, 0)
{
}

void ÉtudeOuvertures::oublieLeDessin()
{
    FeuillePontsChoisis = ÉtudeOuvertures().FeuillePontsChoisis;
    FeuillePontsConstruite = false;
}

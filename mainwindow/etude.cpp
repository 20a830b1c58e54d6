/*
 * Resets the study's parts: nouveauDessin first runs oublieLeDessin, then clears what a drawing
 * file would supply.
 */
#include "mainwindow/etude.h"

Etude::Etude()
    : FeuillePropriétés(50, 2, 0, 0)
{
}

void Etude::oublieLeDessin()
{
    identification.oublieLeDessin();
    ouvertures.oublieLeDessin();
}

void Etude::nouveauDessin()
{
    oublieLeDessin();
    déperditions.nouveauDessin();
    plancherChauffant.typesPlancherChauffant = {};
    paramétrage.nouveauDessin();
}

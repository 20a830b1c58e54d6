/*
 * Supplies the port's default laying distances from the first two initial values of Paramétrage.
 */
#include "editor/port_editeur.h"

#include "core/parametrage.h"

DistancesPose PortÉditeur::distancesPose() const
{
    const auto& initiales = Paramétrage::DistancesInitiales();
    return {initiales[0], initiales[1]};
}

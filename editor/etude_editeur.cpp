/*
 * Constructing the object loads the tube materials and preselects index 0.
 */
#include "editor/etude_editeur.h"

#include "core/parametrage.h"

ÉtudeÉditeur::ÉtudeÉditeur()
{
    matièresTube.entrées = Paramétrage::MatièresTube();
    matièresTube.sélection = 0;
}

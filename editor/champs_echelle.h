#pragma once
// Les deux dimensions de la mise aux dimensions de l'image de fond (core/saisie_nombre.h) :
// celle que mesurent les deux clics et celle que l'on tape, toutes deux des longueurs du
// dessin au-dessus de 0.

#include "core/saisie_nombre.h"

namespace ChampsÉchelle {
// « Dimension mesurée » : écrite par la mesure des deux clics.
ChampNombre Mesurée();
// « Dimension adaptée » : la longueur que la dimension mesurée doit avoir.
ChampNombre Adaptée();
} // namespace ChampsÉchelle

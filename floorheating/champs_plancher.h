#pragma once
// Les nombres que l'on tape dans la fenêtre des types de plancher chauffant : ce que
// chaque case accepte (core/saisie_nombre.h).

#include "core/saisie_nombre.h"

namespace ChampsPlancher {
// « Epaisseur (m) » d'une couche : 0 à 1 m, ou rien (la couche ne compte pas ; « 0.000 »).
ChampNombre Épaisseur();
// « Conductivité (W/m.K) » d'un matériau du recueil : au-dessus de 0, jusqu'à 500 W/m.K,
// ou rien (la couche de ce matériau ne compte pas).
ChampNombre Conductivité();
} // namespace ChampsPlancher

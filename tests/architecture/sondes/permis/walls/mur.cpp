// Sonde acceptée : le calcul des parois inclut son dossier (chemin relatif, sous-dossier,
// chevrons) et les dossiers que la table lui permet, par toutes les graphies.
#include "mur.h"
#include "detail/interne.hpp"
#include "../core/nombres.h"
#include <components/composant.h>
#include "walls/../components/composant.h"

#include <QString>
#include <cmath>

int mur() { return nombre() + composant(); }

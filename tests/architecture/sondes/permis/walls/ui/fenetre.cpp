// Sonde acceptée : les fenêtres des parois incluent leur calcul et les fenêtres des
// dossiers permis.
#include "../mur.h"
#include "walls/detail/interne.hpp"
#include "core/ui/vue.h"

#include <QString>

int fenetre() { return mur() + vue(); }

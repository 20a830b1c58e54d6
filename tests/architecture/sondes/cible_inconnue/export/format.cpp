// Sonde : une cible dont les sources sont dans un dossier absent de la table.
#include "core/nombres.h"

int format() { return 0; }

// Sonde : le calcul d'un dossier qui inclut un dossier plus haut doit être refusé.
#include "editor/barre_outils.h"

int sondeDépendance() { return 0; }

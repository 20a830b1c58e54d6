// Sonde : le calcul qui inclut une fenêtre de son dossier par un chemin relatif.
#include "ui/vue.h"

int sonde() { return 0; }

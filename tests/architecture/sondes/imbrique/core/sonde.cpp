// Sonde : le fichier compilé est propre, l'en-tête d'un sous-dossier ne l'est pas.
#include "core/detail/interne.h"

int sonde() { return 0; }

// Sonde : un chemin qui commence par le dossier permis et en sort par « .. ».
#include "core/../editor/session_editeur.h"

int sonde() { return 0; }

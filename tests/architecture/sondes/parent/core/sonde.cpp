// Sonde : « .. » remonte du dossier du fichier vers un autre dossier.
#include "../editor/session_editeur.h"

int sonde() { return 0; }

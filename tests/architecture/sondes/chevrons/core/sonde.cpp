// Sonde : une inclusion entre chevrons passe par la racine des sources, publique.
#include <editor/session_editeur.h>

int sonde() { return 0; }

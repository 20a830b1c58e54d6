// Sonde : une inclusion par une macro, que la vérification ne peut pas suivre.
#define ENTETE "editor/session_editeur.h"
#include ENTETE

int sonde() { return 0; }

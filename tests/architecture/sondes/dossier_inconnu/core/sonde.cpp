// Sonde : un dossier de la racine qui n'est pas dans la table n'est pas inclus.
#include "export/format.h"

int sonde() { return 0; }

// Sonde : les essais ne font partie d'aucun livrable.
#include "tests/commun/application_test.h"

int sonde() { return 0; }

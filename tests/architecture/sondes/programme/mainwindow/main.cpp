// Sonde : le programme d'un dossier (son main.cpp) est vérifié comme ses fenêtres ; la
// coquille n'inclut pas le lanceur, qui est un autre livrable.
#include "launcher/ui/fenetre_lanceur.h"

int main() { return 0; }

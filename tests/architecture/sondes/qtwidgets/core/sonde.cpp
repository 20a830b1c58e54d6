// Sonde : une bibliothèque de calcul qui inclut QtWidgets doit être refusée.
#include <QtWidgets/QWidget>

int sonde() { return 0; }

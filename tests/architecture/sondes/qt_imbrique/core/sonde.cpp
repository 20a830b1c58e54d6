// Sonde : le fichier compilé est propre, un en-tête d'un sous-dossier du calcul inclut
// QtGui.
int sonde() { return 0; }

// Sonde : le fichier compilé est propre, un en-tête « .hpp » du dossier ne l'est pas.
int sonde() { return 0; }

// Sonde : le fichier compilé est propre, un fichier « .inl » d'un sous-dossier ne l'est pas.
int sonde() { return 0; }

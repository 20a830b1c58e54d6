// Sonde : le calcul de core/ se lie au calcul de l'éditeur.
int sonde() { return 0; }

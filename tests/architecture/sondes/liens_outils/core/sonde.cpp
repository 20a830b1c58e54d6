// Sonde : le calcul de core/ se lie à un outil des données livrées.
int sonde() { return 0; }

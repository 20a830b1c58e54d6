// Sonde : le calcul de core/ impose le calcul des pertes de chaleur à qui se lie à lui.
int sonde() { return 0; }

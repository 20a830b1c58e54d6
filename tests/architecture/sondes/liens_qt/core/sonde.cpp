// Sonde : le calcul de core/ se lie à QtWidgets.
int sonde() { return 0; }

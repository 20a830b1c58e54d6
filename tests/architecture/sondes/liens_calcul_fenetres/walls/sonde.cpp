// Sonde : le calcul des parois se lie aux fenêtres de core/.
int sonde() { return 0; }

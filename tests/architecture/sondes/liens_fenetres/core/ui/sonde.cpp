// Sonde : les fenêtres de core/ se lient au calcul de l'éditeur.
int sonde() { return 0; }

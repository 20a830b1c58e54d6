#pragma once
// Les traductions françaises de Qt lui-même (boîtes de dialogue standard, boutons
// standard, menus contextuels des zones de texte), chargées une fois au démarrage de
// chaque programme et des essais des fenêtres.

class QCoreApplication;

// Installe les traductions françaises de Qt dans l'application ; faux quand elles
// manquent (le paquet des traductions de Qt n'est pas installé).
bool InstalleTraductionsQt(QCoreApplication& application);

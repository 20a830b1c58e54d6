#pragma once
// Les traductions françaises de Qt lui-même (boîtes de dialogue standard, boutons
// standard, menus contextuels des zones de texte), chargées une fois au démarrage de
// chaque programme et des essais des fenêtres, avec la langue française de Qt quelle que
// soit celle du système.

class QCoreApplication;

// Installe les traductions françaises de Qt dans l'application, complétées de ce qu'elles
// laissent en anglais dans nos fenêtres, et fait du français (France) la langue par défaut
// de Qt (noms des types de fichiers, dates et tailles que Qt écrit lui-même). Les nombres
// des programmes gardent leur point décimal : ils passent par core/nombres, jamais par la
// langue de Qt. Faux quand les traductions de Qt manquent (le paquet des traductions de Qt
// n'est pas installé) ; le complément et la langue sont posés quand même.
bool InstalleTraductionsQt(QCoreApplication& application);

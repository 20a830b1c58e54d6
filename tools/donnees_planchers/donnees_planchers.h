#pragma once
// Données livrées des planchers chauffants : le recueil des matériaux
// « Planchers-Composants.txt », les fichiers de tubes « Tubes/<matière>.txt » et la
// bibliothèque « Planchers Chauffants/<position>/<revêtement>/<plancher>.txt », faite avec
// le calcul des résistances du programme pour que chaque plancher livré montre dès son
// chargement les valeurs que le programme calculerait. Les sources des valeurs sont
// nommées dans data/SOURCES.md.

#include <QString>

// Écrit toutes ces données sous `dossier` (le dossier data/ des sources). Faux, avec un
// message, au premier échec.
bool ÉcritDonnéesPlanchers(const QString& dossier, QString* erreur);

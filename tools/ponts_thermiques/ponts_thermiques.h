#pragma once
// Bibliothèque des ponts thermiques livrée, data/« Ponts Thermiques/ », tirée des tableaux
// publics de data-src/ponts-thermiques/ (leurs sources : data/SOURCES.md et le README du
// dossier des tableaux) :
// - les valeurs par défaut k de la méthode 3CL-DPE 2021 (§ 3.4.1 à 3.4.5) : une table à une
//   valeur par combinaison, rangée sous « <isolation du mur>/<liaison>/Mur/3CL-DPE 2021/ » ;
// - les tableaux Th-U 5/5 (2001) de l'isolation par l'intérieur, sous « Isolation par
//   l'intérieur/<liaison>/Mur/Th-U 2001/ » : plancher intermédiaire sur dalle pleine et sur
//   entrevous (lignes : plages d'épaisseur du mur em, colonnes : épaisseur du plancher ep),
//   plancher bas (lignes : em, une colonne : l'isolant d'environ 10 cm que la table suppose).
// Chaque valeur est le texte du tableau ; une case que le tableau marque douteuse reste vide
// et la description de sa table dit pourquoi. Le ψ montré à l'ouverture est celui que la
// recherche du programme donne pour les données gardées.

#include <QList>
#include <QString>

struct TablePont;

// Les tables, lues dans `sources` (le dossier des tableaux). Faux avec un message au premier
// tableau qui manque ou ne convient pas.
bool TablesPontsThermiques(const QString& sources, QList<TablePont>* tables, QString* erreur);

// Réécrit « Ponts Thermiques » sous `dossier` (l'ancien contenu est d'abord retiré).
bool ÉcritPontsThermiques(const QString& sources, const QString& dossier, QString* erreur);

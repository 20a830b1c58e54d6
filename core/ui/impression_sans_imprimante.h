#pragma once
// Une commande d'impression sur un ordinateur sans imprimante : la page va dans un fichier
// PDF. La boîte d'impression de Qt, titrée « Imprimer », n'offre alors que « Imprimer dans
// un fichier (PDF) » ; la personne y lit ou change le nom du fichier, proposé dans son
// dossier personnel d'après le document imprimé, puis « Imprimer ». Chaque commande
// d'impression des programmes fait de même : le plan montre toujours cette boîte, le
// diagramme solaire, qui imprime sans boîte sur l'imprimante par défaut, la montre quand il
// n'y en a aucune.

#include <QString>

class QPrinter;
class QWidget;

// Vrai quand aucune imprimante n'est installée.
bool AucuneImprimante();

// Prépare `imprimante` pour un fichier PDF nommé d'après `document` (« Rose des vents »
// → « Rose des vents.pdf ») et montre la boîte d'impression ; vrai quand la personne a
// choisi « Imprimer », le fichier étant celui de la boîte.
bool ChoisitFichierPdf(QPrinter& imprimante, QWidget* parent, const QString& document);

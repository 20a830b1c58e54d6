#pragma once
// La police des fenêtres des deux programmes. Les fenêtres gardent la géométrie en twips
// de leur dessin, fait pour « MS Sans Serif » 8,25 points ; cette police manque ici et
// la police de remplacement du système, plus large, déborde des boîtes. Une seule police,
// installée avec la suite (scripts/install-deps) et mesurée contre les légendes dans leurs
// boîtes (tools/mesure_polices), la remplace : elle est la police par défaut de
// l'application et prend la place de chaque nom de police que les fenêtres, les dessins
// et les fichiers de grille livrés demandent.

#include <QFont>

class QComboBox;
#include <QString>
#include <QStringList>

// Famille de la police des fenêtres.
inline const QString FamillePoliceApplication = QStringLiteral("Liberation Sans Narrow");

// Taille par défaut, en points, des textes des fenêtres.
constexpr double TaillePoliceApplication = 8.25;

// Noms de police que demandent les fenêtres, les dessins et les grilles livrées, tous
// remplacés par la police des fenêtres.
QStringList NomsPolicesRemplacées();

// La police des fenêtres à une taille en points.
QFont PoliceApplication(double points = TaillePoliceApplication, bool gras = false);

// La largeur que l'élément `i` d'une liste déroulante demande dans sa liste ouverte.
int LargeurÉlémentListe(const QComboBox& liste, int i);

// Pose la police des fenêtres : police par défaut de l'application (à appeler après la
// création de la QApplication, avant la première fenêtre) et remplaçante de chaque nom
// de `NomsPolicesRemplacées`. Sans effet sur le choix quand la famille manque : les
// noms demandés passent alors par la correspondance du système. Les listes des listes
// déroulantes s'ouvrent aussi larges que leur plus long élément.
void InstallePoliceApplication();

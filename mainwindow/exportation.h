#pragma once
// Exportation vers le programme frère « Kalvent » (déperditions par la méthode des
// feuilles de calcul), bouton « Exportation Dideveraviva ». Quatre fichiers sont écrits
// dans le dossier programme, dans cet ordre, puis « Kalvent » est démarré depuis le
// dossier programme :
//
//   « Fichiers Transfert.txt »  #TRUE#
//   « Fichiers Météo.txt »      région, « \ », département
//   « Fichier Ville.txt »       commune, « £ », altitude, « £ », température extérieure
//                               corrigée, « £ », département
//   « DessinTransfert.vec »     le dessin de transfert (variante du fichier de dessin)
//
// Les valeurs du site sont celles de la feuille des déperditions (`ÉtudeDéperditions`).
// Dans le dessin de transfert, la bibliothèque de parois du projet est ramenée à sa
// dernière ligne utilisée plus quatre lignes vides et chaque ligne dont la colonne 2 n'est
// pas vide reçoit en colonne 0 un repère (le repère courant de l'étude plus un, sur quatre
// chiffres). Ces changements ne sont faits que sur une copie de l'étude : l'exportation
// laisse l'étude telle qu'elle était (le dessin ne compte pas comme changé, sa
// bibliothèque et son repère sont les mêmes), et deux exportations de suite écrivent les
// mêmes fichiers.
//
// Un fichier qui ne s'écrit pas (son nom et la cause que donne le système) arrête
// l'exportation et est dit par un message en français, comme un « Kalvent » absent ou qui
// ne démarre pas ; « Kalvent » absent, les quatre fichiers sont écrits.

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/processus.h"

#include <QString>

namespace Exportation {
inline const QString ProgrammeFrère = QStringLiteral("Kalvent");
inline const QString FichierTransfert = QStringLiteral("Fichiers Transfert.txt");
inline const QString FichierMétéo = QStringLiteral("Fichiers Météo.txt");
inline const QString FichierVille = QStringLiteral("Fichier Ville.txt");
inline const QString FichierDessinTransfert = QStringLiteral("DessinTransfert.vec");
} // namespace Exportation

// Ramène la bibliothèque de parois du projet à sa dernière ligne utilisée (une cellule
// dont le texte, espaces retirées, n'est pas vide) plus quatre lignes, et renumérote en
// colonne 0, sur quatre chiffres, chaque ligne dont la colonne 2 n'est pas vide, en
// continuant le repère courant `NuméroRepère` (après 32767, il repart à 1).
void PrépareBibliothèqueTransfert(Etude& étude);

// L'exportation entière, qui ne change pas l'étude. Vrai quand les quatre fichiers sont
// écrits (que « Kalvent » ait démarré ou non).
bool ExporteVersKalvent(const Etude& étude, Messages& messages, LanceurProcessus& lanceur);

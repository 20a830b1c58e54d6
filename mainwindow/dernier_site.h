#pragma once
// « Dideveraviva.ini » : le site de la dernière étude (les lignes 2 à 6 de la feuille des
// déperditions, chaque cellule de la colonne 0 à la dernière, libellés compris) puis le
// compteur des démarrages, un élément par ligne, textes entre guillemets, compteur nu.
// Avec dix colonnes le fichier a 51 lignes.
//
// Le démarrage le lit ; il n'est écrit que quand l'utilisateur ferme la fenêtre des
// déperditions, jamais à la fin du programme ni au nouveau dessin.

#include "core/fichier_texte.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class Etude;
class Messages;

enum class LectureDernierSite {
    Lu,        // site et compteur repris
    Absent,    // fichier introuvable : rien n'a changé
    Incomplet, // moins d'éléments qu'attendu : rien n'a changé
};

// Reprend le site dans les lignes 2 à 6 de la feuille (pour son nombre de colonnes) et le
// compteur des démarrages. Un fichier absent ou incomplet ne change rien.
LectureDernierSite LitDéperditionsIni(Etude& étude);
// La même, depuis les éléments du fichier.
LectureDernierSite LitDernierSite(const QList<ÉlémentLu>& éléments, Etude& étude);

// Contenu du fichier pour le site et le compteur de l'étude.
QByteArray ContenuDéperditionsIni(const Etude& étude);

// Réécrit le fichier (fermeture de la fenêtre des déperditions). Un échec est montré (le
// fichier et sa cause ; l'ancien fichier reste), avec `DernierSiteNonGardé`.
bool EcritDeperditionsIni(const Etude& étude, Messages& messages);
// Ce qu'il en est pour la personne quand le dernier site n'a pas pu être écrit.
inline const QString DernierSiteNonGardé = QStringLiteral(
    "Le site choisi reste celui de ce dessin, mais le prochain démarrage du programme reprendra le dernier site "
    "enregistré.");

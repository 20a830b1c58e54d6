#pragma once
// Les textes de la zone d'aide du lanceur, selon ce que survole la souris et l'onglet
// montré. La zone d'aide a une hauteur fixe, celle du plus long de ces textes (sur la
// largeur de la fenêtre) : le texte change sous le pointeur, la place des contrôles jamais.

#include <QString>
#include <QStringList>

enum class Onglet { Applications = 0, Dossiers = 1, Références = 2 };

enum class ZoneSurvol {
    CadreApplicationsLiées, // le cadre des applications liées, hors des tuiles
    Fond,                   // le fond clair des pages
    Onglets,                // les onglets, hors des pages
};

// Le texte d'aide par défaut, que pose chaque redimensionnement de la fenêtre.
QString TexteAideParDéfaut();

// Le texte d'aide d'une zone survolée, l'onglet `onglet` étant montré.
QString AideSurvol(ZoneSurvol zone, Onglet onglet);

// Tous les textes que la zone d'aide peut montrer : le texte par défaut, ceux des zones
// survolées sur chaque onglet, ceux des tuiles.
QStringList TousLesTextesAide();

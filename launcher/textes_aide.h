#pragma once
// Les textes de la zone d'aide du lanceur, selon ce que survole la souris et l'onglet
// montré. Certains survols changent aussi la hauteur de la zone d'aide (le texte est
// mesuré de nouveau) ; les autres gardent la hauteur qu'elle a.

#include <QString>

enum class Onglet { Applications = 0, Dossiers = 1, Références = 2 };

enum class ZoneSurvol {
    CadreApplicationsLiées, // le cadre des applications liées, hors des tuiles
    Fond,                   // le fond clair des pages
    Onglets,                // les onglets, hors des pages
};

struct TexteAide {
    QString texte;
    bool mesuré = false; // la zone d'aide prend la hauteur de ce texte
};

// Le texte d'aide par défaut, que pose chaque redimensionnement de la fenêtre.
QString TexteAideParDéfaut();

// Le texte d'aide d'une zone survolée, l'onglet `onglet` étant montré.
TexteAide AideSurvol(ZoneSurvol zone, Onglet onglet);

#pragma once
// Site du diagramme solaire, tel que la ligne du site de la feuille des déperditions le
// porte : l'altitude dans l'avant-dernière colonne et, dans la dernière colonne cachée,
// `DonnéesSite`, quatre champs séparés par « ; » : la commune, un champ que le diagramme
// n'utilise pas, la longitude (degrés, Est positif) et la latitude (degrés Nord).

#include <QString>

#include <optional>

struct SiteDiagramme {
    QString commune;
    double altitude = 0;  // m
    double longitude = 0; // degrés, Est positif
    double latitude = 0;  // degrés Nord
};

// Latitude du diagramme d'une étude sans site.
inline constexpr double LatitudeSansSite = 45;

// Le site des deux textes de la feuille ; rien quand `donnéesSite` a moins de trois « ; »
// (une cellule vide comprise) ou que sa longitude ou sa latitude n'est pas un nombre (un
// dessin ancien qui les laisse vides : jamais l'équateur pris pour une position absente).
// Les nombres sont les nombres de tête de leurs textes : la longitude, du texte qui suit le
// deuxième « ; », la latitude, de tout ce qui suit le troisième.
std::optional<SiteDiagramme> CoupeSite(const QString& altitude, const QString& donnéesSite);

#pragma once
// Lecture de la taille d'une image par les lecteurs d'images de Qt (BMP, PNG, JPEG…),
// tournée comme le canevas la montrera.

#include <QSize>
#include <QString>

#include <optional>

// Taille en pixels de l'image du fichier, lue en entier ; rien quand elle ne se lit pas.
std::optional<QSize> TailleImageQt(const QString& chemin);

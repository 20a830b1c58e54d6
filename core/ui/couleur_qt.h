#pragma once
// Couleur des fichiers (&HBBGGRR ou couleur système) en couleur Qt.

#include "core/couleurs.h"

#include <QColor>

QColor CouleurQt(Couleur c);

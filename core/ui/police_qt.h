#pragma once
// Police Qt d'une police logique (disposition LOGFONT) : la hauteur négative est la
// hauteur des caractères en pixels, la hauteur positive celle de la cellule (montant
// plus descendant) ; le nom passe par la correspondance des polices du système
// (« Arial » donne une police aux mêmes mesures quand Arial manque).

#include "core/surface_dessin.h"

#include <QFont>

QFont PoliceQt(const PoliceLogique& police);

#pragma once
// Mesure des textes des tests : 10 pixels par caractère, étiquettes de 13 pixels.

#include "sunpath/mesure_textes.h"

struct MesureFixe : MesureTextes {
    double largeurMesurée(const QString& texte) const override { return 10.0 * texte.size(); }
    double hauteurÉtiquette(const QString&) const override { return 13; }
};

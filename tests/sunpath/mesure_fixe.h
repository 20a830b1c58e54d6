#pragma once
// Mesure des textes des tests : 10 pixels par caractère, étiquettes de 13 pixels de haut
// et de 7 pixels par caractère ; un texte écrit fait les deux tiers de sa taille en points
// par caractère, sur 1,3 fois sa taille de haut.

#include "sunpath/mesure_textes.h"

struct MesureFixe : MesureTextes {
    double largeurMesurée(const QString& texte) const override { return 10.0 * texte.size(); }
    double hauteurÉtiquette(const QString&) const override { return 13; }
    double largeurÉtiquette(const QString& texte) const override { return 7.0 * texte.size(); }
    QSizeF boîteTexte(const QString& texte, const PoliceTexte& police) const override
    {
        return {texte.size() * police.Taille * 2.0 / 3.0, police.Taille * 1.3};
    }
};

#pragma once
// Plumes du plan : le trait de chaque famille d'objets, posé sur le canevas.

#include "core/surface_dessin.h"

#include <QString>

#include <optional>

// Plume d'une famille d'objets (`ObjetFamille`) : largeur en pixels et style.
struct PlumeFamille {
    int épaisseur;
    StyleTrait style;
};

// « Mur » 4 tirets ; « Cloison » 2 tirets ; « Tube » 3 tirets ; « Surface » 1 tiret-point ;
// « Epure » 1 pointillé ; « Collecteur » 6 tirets. Rien pour une autre famille (« 2Tubes »,
// « 1 » d'un texte…). Un trait large se trace plein quel que soit son style.
std::optional<PlumeFamille> PlumeDeFamille(const QString& famille);

// Pose sur le canevas la plume de la famille ; une autre famille laisse la plume telle
// qu'elle est. Ne dessine rien.
void SélectionTrait(SurfaceDessin& canevas, const QString& famille);

// Épaisseur du trait que prend un objet tracé par l'éditeur : celle de l'élastique de sa
// famille (« Mur » 4, « Cloison » 2, « Epure » 1, « Collecteur » 6, « Surface » 1,
// « Tube » 3, « 2Tubes » 2) ; pour une autre famille, l'épaisseur du patron.
int ÉpaisseurDuTracé(const QString& famille, int épaisseurPatron);

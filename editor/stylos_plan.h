#pragma once
// Plumes du plan : le trait de chaque famille d'objets et les poignées de la ligne
// sélectionnée, posés sur le canevas.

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

// Extrémités d'une clé de sélection « <indice>-<x1>-<y1>-<x2>-<y2> » (unités du canevas) ;
// rien pour une clé vide, une clé de polyligne ou de pièce, ou une clé mal formée.
struct ExtrémitésSélection {
    int indice = 0;
    PointDessin début, fin;
};
std::optional<ExtrémitésSélection> LitClefSélection(const QString& sélection);

// Demi-côté des poignées, en unités du canevas, et leur couleur (rouge sombre).
inline constexpr double DemiCôtéPoignée = 70;
inline constexpr Couleur CouleurPoignée = 128;

// Poignées des deux extrémités de la ligne sélectionnée, quand aucun déplacement ni
// aucune copie n'est en cours (`étapeDéplacement` ≤ 0) : plume pleine de largeur 1,
// remplissage plein, un carré plein autour de chaque extrémité. La plume garde ces
// réglages ensuite. Rien pour une clé sans extrémités.
void DessinePoignees(SurfaceDessin& canevas, const QString& sélection, int étapeDéplacement);

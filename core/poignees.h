#pragma once
// Poignées de la sélection : deux carrés autour des extrémités du segment sélectionné,
// dessinés sur le canevas.

#include "core/surface_dessin.h"

#include <QString>

// Demi-côté d'une poignée, en unités du canevas.
inline constexpr double DemiCôtéPoignée = 70;
// Couleur du contour des poignées (&H000080).
inline constexpr Couleur CouleurPoignée = 0x000080;

// Dessine les poignées de la clé de sélection « <indice>-<x1>-<y1>-<x2>-<y2> » (unités du
// canevas ; un nombre négatif garde son signe, « 3--100-… » se lit −100). Rien n'est
// dessiné pour une clé vide, une clé dont le texte à partir du troisième caractère est
// « PolyLine », une clé qui ne donne pas cinq nombres, ni quand `Etape` > 0 (un
// déplacement, une copie ou une rotation a passé sa première étape).
// Sur la surface : remplissage plein, trait plein d'un pixel, puis un carré de 140 × 140
// au contour &H000080 autour de chaque extrémité, l'intérieur pris dans la couleur de
// remplissage courante de la surface.
void DessinePoignees(SurfaceDessin& canevas, const QString& Sélection, int Etape);

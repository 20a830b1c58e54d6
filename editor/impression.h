#pragma once
// Mise en page de l'impression du plan : une page, l'image du plan telle que le canevas
// la montre, agrandie ou réduite pour tenir dans la zone imprimable sans être déformée.

#include <QRectF>
#include <QSizeF>

// Place de l'image sur la page (unités de la page, origine au coin haut gauche de la
// zone imprimable) : la plus grande qui tienne en gardant ses proportions, centrée en
// largeur, en haut de la page. Vide quand l'image ou la page n'a pas de surface.
QRectF PlaceImageSurPage(const QSizeF& page, const QSizeF& image);

// La page est-elle à mettre à l'italienne (image plus large que haute) ?
bool PageAlItalienne(const QSizeF& image);

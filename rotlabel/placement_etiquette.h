#pragma once
// Géométrie du dessin de l'étiquette tournée, en pixels, sans aucun dessin : les
// étendues du texte tourné, le point de départ de la cellule de texte, les décalages des
// copies et la taille de l'étiquette ajustée au texte.
//
// Les angles sont des échappements en dixièmes de degré, comptés dans le sens inverse
// des aiguilles d'une montre. L'étendue (cx, cy) est celle du texte mesuré le long de
// sa ligne, non tourné ; h est la hauteur de la police de l'étiquette.

#include "rotlabel/obliquo_export.h"

#include <QPoint>
#include <QSize>

// Valeur de π des calculs de l'étiquette.
inline constexpr double PiÉtiquette = 3.141592654;

// Échappement ramené dans 0 à 3600 : un échappement au-delà de 3600 perd autant de
// tours qu'il faut (4000 donne 400, 7200 donne 3600) ; un échappement négatif est pris
// modulo 3600 (−900 donne 2700). 3600 reste 3600.
OBLIQUO_EXPORT int NormaliseÉchappement(int échappement);

struct OBLIQUO_EXPORT PlacementÉtiquette {
    int largeur = 0; // W : largeur du texte tourné
    int hauteur = 0; // H : hauteur du texte tourné
    QPoint départ;   // coin haut-gauche de la cellule de texte tournée
    int échappement = 0; // échappement ramené dans 0 à 3600, gardé par l'étiquette
};

// Place le texte d'étendue (cx, cy) tourné de `échappement`, pour une police de
// hauteur h. Les réels deviennent entiers à l'arrondi, la moitié vers le pair.
OBLIQUO_EXPORT PlacementÉtiquette PlaceÉtiquette(int échappement, int cx, int cy, int h);

// Taille de l'étiquette ajustée à son texte tourné : W + 5 sur H + 6 pixels.
OBLIQUO_EXPORT QSize TailleAjustée(const PlacementÉtiquette& placement);

// Décalages des copies décalées, du premier au dernier par pas de 1 (aucune copie
// quand premier > dernier) : de −E à E avec le contour des deux côtés (aucune quand E
// est négatif), de E à 0 ou de 0 à E sinon.
struct OBLIQUO_EXPORT DécalagesCopies {
    int premier = 0;
    int dernier = -1;
    int nombre() const { return dernier >= premier ? dernier - premier + 1 : 0; }
};
OBLIQUO_EXPORT DécalagesCopies Décalages(bool contourDesDeuxCôtés, int épaisseur);

/*
 * Computes the box that encloses a rotated text, its starting point and the offsets of its copies,
 * with angles in tenths of a degree.
 */
#include "rotlabel/placement_etiquette.h"

#include <cmath>

namespace {

// Arrondi à l'entier le plus proche, la moitié vers le pair (mode d'arrondi par défaut).
int Arrondi(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

int NormaliseÉchappement(int échappement)
{
    // Full turns above 3600 stay 3600 instead of becoming 0: 7200 gives 3600, 3601 gives 1.
    if (échappement > 3600)
        return (échappement - 1) % 3600 + 1;
    if (échappement < 0) {
        // The C++ remainder keeps the sign, hence the added turn: -900 gives 2700.
        const int r = échappement % 3600;
        return r < 0 ? r + 3600 : r;
    }
    return échappement;
}

PlacementÉtiquette PlaceÉtiquette(int échappement, int cx, int cy, int h)
{
    const double a = échappement * PiÉtiquette / 1800.0;
    const double s = std::sin(a), c = std::cos(a);
    PlacementÉtiquette p;
    p.largeur = Arrondi(std::abs(cy * s) + std::abs(cx * c));
    p.hauteur = Arrondi(std::abs(cy * c) + std::abs(cx * s));
    p.échappement = NormaliseÉchappement(échappement);

    // The quadrant decides which edge the start is measured from; at 0 with cy 20 and h 12, it is
    // (2, 6).
    const int e = p.échappement;
    if (e >= 1800 && e <= 2700)
        p.départ = QPoint(p.largeur, Arrondi(std::abs(h * c)) + 2);
    else if (e >= 2701 && e <= 3600)
        p.départ = QPoint(Arrondi(std::abs(h * s)) + 2, 1);
    else if (e >= 0 && e <= 899)
        p.départ = QPoint(2, p.hauteur - Arrondi(std::abs(h * c)) - 2);
    else
        p.départ = QPoint(p.largeur - Arrondi(std::abs(h * s)), p.hauteur);
    return p;
}

QSize TailleAjustée(const PlacementÉtiquette& placement)
{
    return QSize(placement.largeur + 5, placement.hauteur + 6);
}

// One-sided offsets run from the lower to the higher: 3 gives {0, 3}, -3 gives {-3, 0}.
DécalagesCopies Décalages(bool contourDesDeuxCôtés, int épaisseur)
{
    if (contourDesDeuxCôtés)
        return épaisseur < 0 ? DécalagesCopies{0, -1} : DécalagesCopies{-épaisseur, épaisseur};
    if (épaisseur < 0)
        return DécalagesCopies{épaisseur, 0};
    return DécalagesCopies{0, épaisseur};
}

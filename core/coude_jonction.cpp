#include "core/coude_jonction.h"

#include "core/geometrie.h"

#include <cmath>

namespace {
// Un segment qui repart sur le précédent à moins de ce nombre de degrés fait demi-tour
// (l'angle au sommet d'un repli exact ne tombe pas juste sur 0 : un côté nul compte pour
// 0.001).
constexpr float AngleDemiTour = 0.01f;
} // namespace

CoudeJonction CoudeÀJonction(float sommet, float rayon)
{
    const float pi = float(Pi);
    const float déviation = 180.0f - sommet;
    CoudeJonction c;
    c.compté = std::round(déviation * 100.0f) > 500.0f;
    if (sommet < AngleDemiTour) {
        c.coupe = rayon;
        c.arc = pi * rayon;
    } else {
        c.coupe = rayon * std::tan(déviation / 2.0f * pi / 180.0f);
        c.arc = 2.0f * pi * rayon * déviation / 360.0f;
    }
    return c;
}

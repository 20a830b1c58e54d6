/*
 * Each height text becomes a direction holding a point on the horizon circle and one moved inward
 * by its height. All directions are computed before any sector, because the last sector needs the
 * first direction again. Neighbouring pairs then yield filled quadrilaterals, returned in angular
 * order.
 */
#include "sunpath/dessin_masques.h"

#include "sunpath/masques_lointains.h"

#include <cmath>

namespace {

struct Direction {
    double h = 0;
    PointDessin extérieur;
    PointDessin intérieur;
};

Direction DirectionMasque(int j, double CentreX, double CentreY, double Rayon, double PI, const QString& texte)
{
    const double θ = (90.0 - MasquesLointains::PasDegrés * (j - 1)) * PI / 180;
    Direction d;
    d.h = MasquesLointains::Hauteur(texte);
    // The sine of the complement equals cos h: height 0 stays on the circle, 60° lands at half the
    // radius.
    const double r = Rayon * std::sin((90 - d.h) * PI / 180);
    d.extérieur = {CentreX + Rayon * std::cos(θ), CentreY - Rayon * std::sin(θ)};
    d.intérieur = {CentreX + r * std::cos(θ), CentreY - r * std::sin(θ)};
    return d;
}

} // namespace

QList<PolygoneAffiché> TracéDesMasques(double CentreX, double CentreY, double Rayon, double PI,
                                       const QStringList& hauteurs)
{
    constexpr int n = MasquesLointains::Directions;
    QList<Direction> directions;
    directions.reserve(n);
    for (int j = 1; j <= n; ++j)
        directions.append(DirectionMasque(j, CentreX, CentreY, Rayon, PI, hauteurs.value(j - 1)));

    QList<PolygoneAffiché> secteurs;
    auto secteur = [&](const Direction& avant, const Direction& après) {
        // Heights 10, 20, 0, 15 give one sector, between the first two.
        if (avant.h > 0 && après.h > 0)
            secteurs.append({{avant.extérieur, avant.intérieur, après.intérieur, après.extérieur}, CouleurMasques});
    };
    for (int j = 1; j < n; ++j)
        secteur(directions[j - 1], directions[j]);
    secteur(directions[n - 1], directions[0]);
    return secteurs;
}

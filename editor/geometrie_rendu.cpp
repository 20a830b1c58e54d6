#include "editor/geometrie_rendu.h"

#include "core/coude_jonction.h"
#include "core/geometrie.h"
#include "core/nombres.h"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace GéoRendu {

double AngleSegment(PointDessin a, PointDessin b)
{
    return ::AngleSegment(a.x, a.y, b.x, b.y).value_or(0.0);
}

double AngleSommet(PointDessin a, PointDessin b, PointDessin c)
{
    return ::AngleSommet(a.x, a.y, b.x, b.y, c.x, c.y);
}

double Distance(PointDessin a, PointDessin b)
{
    return Distance2Points(a.x, b.x, a.y, b.y);
}

double DegresEnRadians(double angle)
{
    return ::DegresEnRadians(angle);
}

PointDessin IntersectionDroites(PointDessin a1, PointDessin a2, PointDessin b1, PointDessin b2)
{
    double x1 = a1.x, x3 = b1.x, xi = 0, yi = 0;
    ::IntersectionDroites(x1, a1.y, a2.x, a2.y, x3, b1.y, b2.x, b2.y, xi, yi);
    return {xi, yi};
}

double Arrondi2(double v)
{
    return double(ArrondiPair(v * 100)) / 100;
}

bool EstDemiTour(PointDessin a, PointDessin s, PointDessin b)
{
    return ::EstDemiTour(QPointF(a.x, a.y), QPointF(s.x, s.y), QPointF(b.x, b.y));
}

DemiTourTube DemiTour(PointDessin p, PointDessin q, double R)
{
    const double l = std::hypot(q.x - p.x, q.y - p.y);
    const double ux = l > 0 ? (q.x - p.x) / l : 1, uy = l > 0 ? (q.y - p.y) / l : 0;
    DemiTourTube d;
    d.centre = {q.x - R * ux, q.y - R * uy};
    d.sortie = {q.x - 2 * R * ux, q.y - 2 * R * uy};
    // Angle de q vu du centre (y vers le haut pour les arcs) ; la moitié du cercle qui passe
    // à droite du sens d'arrivée va de la sortie à q.
    double aq = std::atan2(-uy, ux);
    if (aq < 0)
        aq += 2 * std::numbers::pi;
    double as = aq + std::numbers::pi;
    if (as >= 2 * std::numbers::pi)
        as -= 2 * std::numbers::pi;
    d.début = as;
    d.fin = aq;
    return d;
}

} // namespace GéoRendu

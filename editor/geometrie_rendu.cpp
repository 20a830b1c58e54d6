#include "editor/geometrie_rendu.h"

#include "core/nombres.h"
#include "core/zones_travail.h"

#include <algorithm>
#include <cmath>

namespace GéoRendu {

namespace {
constexpr double Pi = ValeursCommunes::Pi;
constexpr double ÉcartMinimal = 0.00001;
} // namespace

double AngleSegment(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    if (y1 == y2)
        return x2 > x1 ? 0 : 180;
    if (x1 == x2)
        return y2 < y1 ? 90 : 270;
    double a = std::atan((y1 - y2) / (x2 - x1)) * 180 / Pi;
    if (x2 < x1)
        a += 180;
    else if (y2 > y1)
        a += 360;
    return a;
}

double Distance2Points(double xa, double xb, double ya, double yb)
{
    return std::sqrt((xa - xb) * (xa - xb) + (ya - yb) * (ya - yb));
}

double AngleSommet(PointDessin a, PointDessin b, PointDessin c)
{
    auto côté = [](PointDessin p, PointDessin q) {
        const double l = Distance2Points(p.x, q.x, p.y, q.y);
        return l == 0 ? 0.001 : l;
    };
    const double ca = côté(b, a); // côtés au sommet
    const double cb = côté(b, c);
    const double opposé = côté(a, c);
    const double s = (ca + cb + opposé) / 2;
    double racine = std::sqrt(std::max(0.0, s * (s - opposé) / (ca * cb)));
    if (racine >= 1) // les deux segments se replient (ou l'arrondi dépasse 1)
        return 0;
    return 2 * std::acos(racine) * 57.295564;
}

double DegresEnRadians(double angle)
{
    return angle * Pi / 180;
}

PointDessin IntersectionDroites(PointDessin a1, PointDessin a2, PointDessin b1, PointDessin b2)
{
    if (a1.x == a2.x && b1.y == b2.y)
        return {a1.x, b2.y};
    if (a2.x - a1.x == 0)
        a1.x += ÉcartMinimal;
    if (b2.x - b1.x == 0)
        b1.x += ÉcartMinimal;
    const double m1 = (a2.y - a1.y) / (a2.x - a1.x);
    const double m2 = (b2.y - b1.y) / (b2.x - b1.x);
    const double écart = m1 == m2 ? ÉcartMinimal : m1 - m2;
    const double o1 = a1.y - m1 * a1.x;
    const double o2 = b1.y - m2 * b1.x;
    const double x = (o2 - o1) / écart;
    return {x, m1 * x + o1};
}

double Arrondi2(double v)
{
    return double(ArrondiPair(v * 100)) / 100;
}

} // namespace GéoRendu

#include "editor/geometrie_rendu.h"

#include "core/geometrie.h"
#include "core/nombres.h"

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

} // namespace GéoRendu

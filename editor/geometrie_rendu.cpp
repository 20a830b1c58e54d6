#include "editor/geometrie_rendu.h"

#include "core/coude_jonction.h"
#include "core/geometrie.h"
#include "core/nombres.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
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

QList<double> RayonsDesCoudes(const QList<PointDessin>& points, double R)
{
    const qsizetype n = points.size();
    QList<double> rayons(std::max<qsizetype>(n - 2, 0), R);
    if (n < 3 || R <= 0)
        return rayons;
    // Ce qu'un côté peut dépasser sans qu'on touche au coude : les arrondis du tracé.
    constexpr double Jeu = 1e-6;
    // La coupe que chaque sommet intérieur demande à ses deux côtés (0 aux bouts et pour un
    // demi-tour, qui se trace sur son côté de retour).
    QList<double> demandes(n, 0.0);
    QList<bool> enArrière(n, false);
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (EstDemiTour(points[i - 1], points[i], points[i + 1]))
            continue;
        const double sommet = AngleSommet(points[i - 1], points[i], points[i + 1]);
        demandes[i] = R * std::tan((180 - sommet) / 2 * std::numbers::pi / 180);
        // En arrière : les deux côtés partent du sommet du même côté (comme la mesure des
        // boucles le lit) ; un angle droit exact n'y est pas.
        const PointDessin& p = points[i - 1];
        const PointDessin& q = points[i];
        const PointDessin& e = points[i + 1];
        enArrière[i] = (p.x - q.x) * (e.x - q.x) + (p.y - q.y) * (e.y - q.y) > 0;
    }
    // Ce que chaque sommet peut prendre : un côté trop court pour les coupes de ses deux
    // bouts se partage entre eux à la mesure de leurs coupes.
    const auto permises = [&] {
        QList<double> p(n, std::numeric_limits<double>::infinity());
        for (qsizetype s = 0; s + 1 < n; ++s) {
            const double a = demandes[s], b = demandes[s + 1];
            const double L = Distance(points[s], points[s + 1]);
            if (a + b <= L + Jeu)
                continue;
            p[s] = std::min(p[s], a * L / (a + b));
            p[s + 1] = std::min(p[s + 1], b * L / (a + b));
        }
        return p;
    };
    // Un coude qui repart en arrière sans tenir se trace vif ; il laisse ses côtés aux autres.
    QList<double> p = permises();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (enArrière[i] && demandes[i] > p[i] + Jeu) {
            rayons[i - 1] = 0;
            demandes[i] = 0;
        }
    }
    p = permises();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (demandes[i] > p[i] + Jeu)
            rayons[i - 1] = R * p[i] / demandes[i];
    }
    return rayons;
}

} // namespace GéoRendu

#include "core/aire_commune.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ce qui reste des arrondis, en part de la somme des aires que l'on ajoute et retranche :
// en dessous, l'aire commune est 0.
constexpr double PartDesArrondis = 1e-9;

double Croix(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

double AireSignée(const QList<QPointF>& s)
{
    double d = 0;
    for (qsizetype i = 0, n = s.size(); i < n; ++i) {
        const QPointF& p = s[i];
        const QPointF& q = s[(i + 1) % n];
        d += p.x() * q.y() - q.x() * p.y();
    }
    return d / 2;
}

// Un triangle de l'éventail, ses sommets dans le sens direct, le signe qu'il porte dans la
// somme, et sa boîte.
struct Triangle {
    std::array<QPointF, 3> p;
    double signe = 1;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Les triangles en éventail depuis le premier sommet, les sommets ramenés à `origine` (les
// arrondis sont ceux de petits nombres) ; un triangle plat n'en est pas.
QList<Triangle> Éventail(const QList<QPointF>& s, QPointF origine)
{
    QList<Triangle> r;
    if (s.size() < 3)
        return r;
    r.reserve(s.size() - 2);
    const QPointF o = s[0] - origine;
    for (qsizetype i = 1; i + 1 < s.size(); ++i) {
        Triangle t;
        t.p = {o, s[i] - origine, s[i + 1] - origine};
        const double c = Croix(t.p[0], t.p[1], t.p[2]);
        if (c == 0)
            continue;
        if (c < 0) {
            std::swap(t.p[1], t.p[2]);
            t.signe = -1;
        }
        t.xMin = std::min({t.p[0].x(), t.p[1].x(), t.p[2].x()});
        t.xMax = std::max({t.p[0].x(), t.p[1].x(), t.p[2].x()});
        t.yMin = std::min({t.p[0].y(), t.p[1].y(), t.p[2].y()});
        t.yMax = std::max({t.p[0].y(), t.p[1].y(), t.p[2].y()});
        r.append(t);
    }
    return r;
}

// L'aire de l'intersection de deux triangles du sens direct : le premier découpé par chacun
// des côtés du second (ce qui est à gauche d'un côté garde sa place).
double AireDeLIntersection(const Triangle& t, const Triangle& u)
{
    // Un triangle découpé par trois droites a au plus six sommets.
    std::array<QPointF, 9> a{}, b{};
    int n = 3;
    std::copy(t.p.cbegin(), t.p.cend(), a.begin());
    for (int c = 0; c < 3 && n > 0; ++c) {
        const QPointF e0 = u.p[c], e1 = u.p[(c + 1) % 3];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF& p = a[i];
            const QPointF& q = a[(i + 1) % n];
            const double dp = Croix(e0, e1, p), dq = Croix(e0, e1, q);
            if (dp >= 0)
                b[m++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                const double k = dp / (dp - dq);
                b[m++] = p + (q - p) * k;
            }
        }
        n = m;
        std::copy(b.cbegin(), b.cbegin() + m, a.begin());
    }
    if (n < 3)
        return 0;
    double d = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& p = a[i];
        const QPointF& q = a[(i + 1) % n];
        d += p.x() * q.y() - q.x() * p.y();
    }
    return std::max(0.0, d / 2);
}

} // namespace

double AirePolygone(const QList<QPointF>& sommets)
{
    if (sommets.size() < 3)
        return 0;
    return std::fabs(AireSignée(sommets));
}

bool PointDansLePolygone(QPointF m, const QList<QPointF>& sommets)
{
    bool dedans = false;
    const qsizetype n = sommets.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = sommets[i];
        const QPointF& b = sommets[j];
        if ((a.y() > m.y()) != (b.y() > m.y())
            && m.x() < (b.x() - a.x()) * (m.y() - a.y()) / (b.y() - a.y()) + a.x())
            dedans = !dedans;
    }
    return dedans;
}

QRectF BoîteDuPolygone(const QList<QPointF>& sommets)
{
    if (sommets.isEmpty())
        return {};
    double xMin = sommets[0].x(), xMax = xMin, yMin = sommets[0].y(), yMax = yMin;
    for (const QPointF& p : sommets) {
        xMin = std::min(xMin, p.x()), xMax = std::max(xMax, p.x());
        yMin = std::min(yMin, p.y()), yMax = std::max(yMax, p.y());
    }
    return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax));
}

double AireCommune(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() < 3 || b.size() < 3)
        return 0;
    const QRectF ba = BoîteDuPolygone(a), bb = BoîteDuPolygone(b);
    const double xMin = std::max(ba.left(), bb.left()), xMax = std::min(ba.right(), bb.right());
    const double yMin = std::max(ba.top(), bb.top()), yMax = std::min(ba.bottom(), bb.bottom());
    // Des boîtes qui ne font que se toucher : rien de commun.
    if (!(xMax > xMin) || !(yMax > yMin))
        return 0;
    const double sa = AireSignée(a), sb = AireSignée(b);
    if (sa == 0 || sb == 0)
        return 0;
    const QPointF origine(xMin, yMin);
    const QList<Triangle> ta = Éventail(a, origine), tb = Éventail(b, origine);
    double somme = 0, ampleur = 0;
    for (const Triangle& t : ta) {
        if (t.xMax <= xMin - origine.x() || t.xMin >= xMax - origine.x() || t.yMax <= yMin - origine.y()
            || t.yMin >= yMax - origine.y())
            continue;
        for (const Triangle& u : tb) {
            if (t.xMax <= u.xMin || u.xMax <= t.xMin || t.yMax <= u.yMin || u.yMax <= t.yMin)
                continue;
            const double i = AireDeLIntersection(t, u);
            somme += t.signe * u.signe * i;
            ampleur += i;
        }
    }
    // Le sens de chaque contour : la somme des triangles signés est le polygone de son signe.
    const double commune = (sa > 0) == (sb > 0) ? somme : -somme;
    if (commune <= PartDesArrondis * std::max(ampleur, std::fabs(sa) + std::fabs(sb)))
        return 0;
    return std::min({commune, std::fabs(sa), std::fabs(sb)});
}

#include "editor/aimant_grille.h"

#include "core/geometrie.h"
#include "core/nombres.h"

#include <QLineF>

#include <cmath>

namespace {

// Au-delà de ce nombre de droites balayées, la grille ne prend pas le point.
constexpr int BalayageMaximum = 100000;
constexpr double TrèsLoin = 100000000;

double Radians(double degrés)
{
    return degrés / (180.0 / Pi);
}

// v arrondi à l'entier le plus proche, la moitié vers l'entier pair.
double Rang(double v)
{
    return double(ArrondiPair(v));
}

// La coordonnée v amenée sur la droite la plus proche de la famille de pas p dont la
// droite de rang 0 est à la distance d du bord, vers l'intérieur de l'encombrement (le
// bord est un minimum ou un maximum).
double SurFamille(double v, double bord, double d, double p, bool depuisLeMinimum)
{
    if (depuisLeMinimum) {
        const double origine = bord + d;
        return origine + p * Rang((v - origine) / p);
    }
    const double origine = bord - d;
    return origine - p * Rang((origine - v) / p);
}

struct Balayage {
    double meilleure = TrèsLoin;
    std::optional<QLineF> droite;
    int balayées = 0;

    // Vrai quand la droite est plus proche que la meilleure (elle la remplace).
    bool essaie(QPointF point, QLineF l)
    {
        ++balayées;
        const float d = DistancePointDroite(EnSimple(point.x()), EnSimple(point.y()), EnSimple(l.x1()),
                                            EnSimple(l.y1()), EnSimple(l.x2()), EnSimple(l.y2()));
        if (!(d < meilleure))
            return false;
        meilleure = d;
        droite = l;
        return true;
    }
    bool épuisé() const { return balayées > BalayageMaximum; }

    // Les droites `droite(v)` pour v = départ, départ + pas, … tant que v n'a pas passé
    // la borne, jusqu'à la première qui n'est pas plus proche ; rend le v où le balayage
    // s'est arrêté (ou le premier au-delà de la borne).
    template <class Droite>
    double balaie(QPointF point, double départ, double pas, double borne, Droite droite)
    {
        double v = départ;
        for (; (pas > 0 ? v <= borne : v >= borne) && !épuisé(); v += pas)
            if (!essaie(point, droite(v)))
                break;
        return v;
    }
};

class Aimant {
public:
    Aimant(const GrilleAimant& g) : m_g(g), m_n(int(g.sommets.size())) {}

    std::optional<QPointF> tire(QPointF point);

private:
    double distance(int côté) const
    {
        const int i = ((côté - 1) % m_n + m_n) % m_n;
        return i < m_g.distances.size() ? m_g.distances[i] : 0.0;
    }
    std::optional<QPointF> montant(QPointF point, QPointF P1, QPointF P2, QPointF A, QPointF B, double θ);

    const GrilleAimant& m_g;
    const int m_n;
};

std::optional<QPointF> Aimant::tire(QPointF point)
{
    const int k = m_g.côté;
    const double p = m_g.pas;
    if (m_n < 1 || k < 1 || k > m_n || !(p > 0) || !std::isfinite(p))
        return std::nullopt;
    const QPointF A = m_g.sommets[k - 1];
    const QPointF B = m_g.sommets[k % m_n];
    const int avant = k - 1; // le côté qui finit en A
    const int après = k + 1; // le côté qui part de B
    const double Dk = distance(k);

    const bool horizontal = EnSimple(A.y()) == EnSimple(B.y());
    const bool vertical = EnSimple(A.x()) == EnSimple(B.x());
    double X = point.x(), Y = point.y();
    if (horizontal) {
        if (m_g.origineY == u"3")
            Y = SurFamille(Y, m_g.minY, Dk, p, true);
        else if (m_g.origineY == u"4")
            Y = SurFamille(Y, m_g.maxY, Dk, p, false);
        const bool aÀGauche = A.x() <= B.x();
        if (m_g.origineX == u"1")
            X = SurFamille(X, m_g.minX, distance(aÀGauche ? avant : après), p, true);
        else if (m_g.origineX == u"2")
            X = SurFamille(X, m_g.maxX, distance(aÀGauche ? après : avant), p, false);
    } else if (vertical) {
        if (m_g.origineX == u"1")
            X = SurFamille(X, m_g.minX, Dk, p, true);
        else if (m_g.origineX == u"2")
            X = SurFamille(X, m_g.maxX, Dk, p, false);
        const bool aEnHaut = A.y() <= B.y();
        if (m_g.origineY == u"3")
            Y = SurFamille(Y, m_g.minY, distance(aEnHaut ? avant : après), p, true);
        else if (m_g.origineY == u"4")
            Y = SurFamille(Y, m_g.maxY, distance(aEnHaut ? après : avant), p, false);
    } else {
        // Le bout en bas à gauche d'un côté montant vers la droite.
        const bool aEnBasÀGauche = A.x() < B.x() && A.y() > B.y();
        const bool bEnBasÀGauche = B.x() < A.x() && B.y() > A.y();
        if (!aEnBasÀGauche && !bEnBasÀGauche)
            return std::nullopt; // côté descendant : le point reste tel quel
        const QPointF P1 = aEnBasÀGauche ? A : B;
        const QPointF P2 = aEnBasÀGauche ? B : A;
        const std::optional<double> θ = AngleSegment(P1.x(), P1.y(), P2.x(), P2.y());
        if (!θ)
            return std::nullopt;
        return montant(point, P1, P2, A, B, *θ);
    }
    if (!std::isfinite(X) || !std::isfinite(Y))
        return std::nullopt;
    return QPointF(X, Y);
}

std::optional<QPointF> Aimant::montant(QPointF point, QPointF P1, QPointF P2, QPointF A, QPointF B, double θ)
{
    const double p = m_g.pas;
    const double sy = θ == 90 ? p : p / std::abs(std::sin(Radians(90 - θ)));
    const double sx = θ == 0 ? p : p / std::abs(std::sin(Radians(θ)));
    const double D = m_g.distanceCôtéOblique;
    const double dy = θ == 90 ? D : D / std::abs(std::sin(Radians(90 - θ)));
    double minX = m_g.minX;
    const double minY = m_g.minY, maxX = m_g.maxX, maxY = m_g.maxY;

    // Où la droite du côté coupe le bord gauche de l'encombrement.
    double x1 = P1.x(), xI = 0, y0 = 0;
    IntersectionDroites(x1, P1.y(), P2.x(), P2.y(), minX, minY, minX, maxY, xI, y0);
    // La première droite parallèle, du côté de la pièce.
    QList<SommetSurface> sommets(m_n + 1);
    for (int i = 0; i < m_n; ++i)
        sommets[i + 1] = {EnSimple(m_g.sommets[i].x()), EnSimple(m_g.sommets[i].y())};
    const QPointF M = (A + B) / 2.0;
    const auto dedans = [&](double x, double y) {
        return PointDansPolygone(EnSimple(x), EnSimple(y), qint16(m_n), sommets);
    };
    double ys = minY;
    std::optional<double> c;
    if (dedans(M.x() - 1, M.y() - 1))
        c = y0 - dy;
    else if (dedans(M.x() + 1, M.y() + 1))
        c = y0 + dy;
    if (c)
        ys = *c - sy * (std::floor((*c - minY) / sy) + 1);
    if (!std::isfinite(ys) || !std::isfinite(sx) || !std::isfinite(sy) || !(sx > 0) || !(sy > 0))
        return std::nullopt;

    // La droite parallèle la plus proche : sur le bord gauche, puis sur le niveau atteint.
    const double W = maxX - minX;
    const double H = W * sy / sx;
    Balayage parallèle;
    const double t = parallèle.balaie(point, ys, sy, maxY + sy, [&](double v) { return QLineF(minX, v, maxX, v - H); });
    const double w = sx * (t - ys) / sy;
    parallèle.balaie(point, minX, sx, maxX, [&](double s) { return QLineF(s, t, s + w, ys); });

    // La droite qui la croise la plus proche : sur le bord droit, puis sur le niveau atteint.
    const double K = W * sx / sy;
    Balayage croisée;
    const double u = croisée.balaie(point, ys, sx, maxY + sx, [&](double v) { return QLineF(maxX, v, minX, v - K); });
    const double w2 = sy * (u - ys) / sx;
    croisée.balaie(point, maxX, -sy, minX, [&](double v) { return QLineF(v, u, v - w2, ys); });

    if (!parallèle.droite || !croisée.droite || parallèle.épuisé() || croisée.épuisé())
        return std::nullopt;
    const QLineF l1 = *parallèle.droite, l2 = *croisée.droite;
    double a1 = l1.x1(), a2 = l2.x1(), X = 0, Y = 0;
    IntersectionDroites(a1, l1.y1(), l1.x2(), l1.y2(), a2, l2.y1(), l2.x2(), l2.y2(), X, Y);
    if (!std::isfinite(X) || !std::isfinite(Y))
        return std::nullopt;
    return QPointF(X, Y);
}

} // namespace

std::optional<QPointF> PointSurGrille(const GrilleAimant& g, QPointF point)
{
    return Aimant(g).tire(point);
}

#include "core/coude_jonction.h"

#include "core/geometrie.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {
// Un segment qui repart sur le précédent à moins de ce nombre de degrés fait demi-tour.
constexpr double AngleDemiTour = 0.01;
// Ce qu'une coupe peut dépasser de la longueur d'un côté sans être refusée : les arrondis
// de la simple précision.
constexpr double JeuCoupes = 1e-4;
} // namespace

CoudeJonction CoudeÀJonction(float sommet, float rayon)
{
    const float pi = float(Pi);
    const float déviation = 180.0f - sommet;
    CoudeJonction c;
    c.compté = std::round(déviation * 100.0f) > 500.0f;
    if (sommet < float(AngleDemiTour)) {
        c.coupe = rayon;
        c.arc = pi * rayon;
    } else {
        c.coupe = rayon * std::tan(déviation / 2.0f * pi / 180.0f);
        c.arc = 2.0f * pi * rayon * déviation / 360.0f;
    }
    return c;
}

bool EstDemiTour(QPointF a, QPointF s, QPointF b)
{
    const QPointF u = a - s, v = b - s;
    const double produit = u.x() * v.x() + u.y() * v.y();
    const double croisé = u.x() * v.y() - u.y() * v.x();
    if (produit <= 0)
        return false;
    return std::atan2(std::abs(croisé), produit) * 180.0 / Pi < AngleDemiTour;
}

CoudeJonction CoudeEntre(QPointF a, QPointF s, QPointF b, float rayon)
{
    const float sommet =
        EstDemiTour(a, s, b) ? 0.0f : float(AngleSommet(a.x(), a.y(), s.x(), s.y(), b.x(), b.y()));
    return CoudeÀJonction(sommet, rayon);
}

std::optional<CoudeImpossible> CoudeQuiRepartEnArrière(const QList<QPointF>& points, float rayon)
{
    const qsizetype n = points.size();
    if (n < 3 || rayon <= 0)
        return std::nullopt;
    // La coupe de chaque sommet intérieur (0 aux deux bouts de la suite), et s'il repart en
    // arrière (angle au sommet de moins de 90°).
    QList<double> coupes(n, 0.0);
    QList<bool> enArrière(n, false);
    for (qsizetype i = 1; i + 1 < n; ++i) {
        coupes[i] = CoudeEntre(points[i - 1], points[i], points[i + 1], rayon).coupe;
        const QPointF u = points[i - 1] - points[i], v = points[i + 1] - points[i];
        enArrière[i] = u.x() * v.x() + u.y() * v.y() > 0;
    }
    // Chaque côté porte la coupe de ses deux bouts ; celui qu'elles dépassent désigne le plus
    // serré de ses coudes qui repartent en arrière.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double longueur = QLineF(points[i], points[i + 1]).length();
        if (coupes[i] + coupes[i + 1] <= longueur + JeuCoupes)
            continue;
        qsizetype s = -1;
        for (qsizetype j : {i, i + 1})
            if (enArrière[j] && (s < 0 || coupes[j] > coupes[s]))
                s = j;
        if (s >= 0)
            return CoudeImpossible{int(s), points[s], coupes[s], longueur};
    }
    return std::nullopt;
}

/*
 * Solves distances, nearest points, crossings and reflections by expressing positions along a
 * segment as A + t·(B − A), with t between 0 and 1 from A to B. Denominators are tested before
 * dividing, so a degenerate input ends in a point marked not valid instead of a division by zero.
 * LongueurSegment and DistanceEntrePoints serve PointProcheSegment, which
 * IntersectionCercleSegment calls in turn on the points it finds.
 */
#include "core/geometrie_plan.h"

#include <cmath>

float LongueurSegment(const SegmentPlan& S)
{
    const float dy = S.B.Y - S.A.Y;
    const float dx = S.B.X - S.A.X;
    return std::sqrt(dy * dy + dx * dx);
}

float DistanceEntrePoints(const PointPlan& P, const PointPlan& Q)
{
    const float dy = Q.Y - P.Y;
    const float dx = Q.X - P.X;
    return std::sqrt(dy * dy + dx * dx);
}

PointPlan PointProcheSegment(const PointPlan& P, const SegmentPlan& S)
{
    const float l = LongueurSegment(S);
    if (l < 0.000001f)
        return {0, 0, false};
    const float dx = S.B.X - S.A.X;
    const float dy = S.B.Y - S.A.Y;
    // Projection of AP on AB divided by the squared length. With A (0, 0), B (10, 0) and P (3, 4),
    // t = 30 / 100 = 0.3 and the foot is (3, 0).
    const float t = ((P.Y - S.A.Y) * dy + (P.X - S.A.X) * dx) / (l * l);
    if (t >= 0.00001f && t <= 1.0f)
        return {S.A.X + t * dx, S.A.Y + t * dy, true};
    return DistanceEntrePoints(P, S.A) >= DistanceEntrePoints(P, S.B) ? S.B : S.A;
}

PointPlan IntersectionSegments(const SegmentPlan& S1, const SegmentPlan& S2)
{
    const float dx1 = S1.B.X - S1.A.X, dy1 = S1.B.Y - S1.A.Y;
    const float dx2 = S2.B.X - S2.A.X, dy2 = S2.B.Y - S2.A.Y;
    const float dénominateur = dy2 * dx1 - dx2 * dy1;
    // Zero means parallel directions or a segment without length; both divisions below need this
    // exit.
    if (dénominateur == 0.0f)
        return {0, 0, false};
    const float ex = S1.A.X - S2.A.X, ey = S1.A.Y - S2.A.Y;
    const float ua = (ey * dx2 - ex * dy2) / dénominateur;
    if (ua < 0.0f || ua > 1.0f)
        return {0, 0, false};
    // For (0, 0)–(10, 0) and (4, −2)–(4, 2), the denominator is 40, ua = 16 / 40 = 0.4 and ub = 20
    // / 40 = 0.5, giving (4, 0).
    const float ub = (ey * dx1 - ex * dy1) / dénominateur;
    if (ub < 0.0f || ub > 1.0f)
        return {0, 0, false};
    return {S1.A.X + ua * dx1, S1.A.Y + ua * dy1, true};
}

void IntersectionCercleSegment(const CerclePlan& C, const SegmentPlan& S, PointPlan& P1,
                               PointPlan& P2)
{
    P1.Valide = false;
    P2.Valide = false;
    const float dx = S.B.X - S.A.X, dy = S.B.Y - S.A.Y;
    const float a = dy * dy + dx * dx;
    if (a == 0.0f)
        return;
    const float b = 2.0f * (dx * (S.A.X - C.Centre.X) + dy * (S.A.Y - C.Centre.Y));
    const double cx = C.Centre.X, cy = C.Centre.Y, ax = S.A.X, ay = S.A.Y, r = C.Rayon;
    const float c = float(cy * cy + cx * cx + ax * ax + ay * ay - 2.0 * (cy * ay + cx * ax) - r * r);
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f)
        return;
    if (discriminant == 0.0f) {
        const float t = -b / (2.0f * a);
        P1 = {S.A.X + t * dx, S.A.Y + t * dy, true};
    } else {
        const float racine = std::sqrt(discriminant);
        // For radius 5 at the origin and (−10, 0)–(10, 0), a = 400, b = −400, c = 75 and the root
        // is 200, so t1 = 0.75 gives (5, 0) and t2 = 0.25 gives (−5, 0).
        const float t1 = (racine - b) / (2.0f * a);
        const float t2 = (-b - racine) / (2.0f * a);
        P1 = {S.A.X + t1 * dx, S.A.Y + t1 * dy, true};
        P2 = {S.A.X + t2 * dx, S.A.Y + t2 * dy, true};
    }
    // Seuls restent valides les points sur la longueur propre du segment.
    if (P1.Valide && !PointProcheSegment(P1, S).Valide)
        P1.Valide = false;
    if (P2.Valide && !PointProcheSegment(P2, S).Valide)
        P2.Valide = false;
}

PointPlan ReflexionVecteur(const PointPlan& V, const PointPlan& Axe)
{
    const float n = std::sqrt(Axe.X * Axe.X + Axe.Y * Axe.Y);
    if (n == 0.0f)
        return {0, 0, false};
    const float ux = Axe.X / n, uy = Axe.Y / n;
    const float g = ux * V.X + V.Y * uy;
    // Twice the projection on the unit axis minus V: (3, 4) about the x axis gives (3, −4).
    return {2.0f * g * ux - V.X, 2.0f * g * uy - V.Y, false};
}

/*
 * Finds the line under a canvas point and derives snap points from it. PointAccroché chooses the
 * route: the endpoint mode scans object ends directly, while the other modes take a line from
 * Cherche, by way of LigneSousLePoint, and work on its canvas segment. Plan coordinates pass
 * through the plan's view before being compared, so the tolerances cover the same canvas distance
 * at every zoom. No state is kept between calls.
 */
#include "editor/accroche.h"

#include "core/genres_objets.h"
#include "core/geometrie.h"
#include "core/geometrie_plan.h"
#include "core/plan_model.h"
#include "editor/segments_plan.h"

#include <cmath>

namespace {

SegmentCanevas SurLeCanevas(const VuePlan& vue, QPointF a, QPointF b)
{
    return {vue.canevasX(a.x()), vue.canevasY(a.y()), vue.canevasX(b.x()), vue.canevasY(b.y())};
}

// An assigned but empty text counts as empty too; tested by estVide() alone, it would go on to be
// read as a coordinate.
bool EstVide(const Valeur& v)
{
    return v.estVide() || (v.estTexte() && v.texte().isEmpty());
}

// La recherche des deux routines : lignes seules, ou lignes et segments de polylignes.
ObjetSousPoint Cherche(const ModèlePlan& plan, double X, double Y, int début, bool polylignes)
{
    const VuePlan& vue = plan.vue;
    // The first hit in index order wins, even if a later object is nearer. To look for another one
    // under the same point, call again from the returned index + 1.
    for (int k = std::max(début, 0); k < plan.IndiceObjetEnCours(); ++k) {
        const QString primitive = plan.ObjetPrimitive.at(k).texte();
        if (primitive == Primitives::Ligne) {
            const QPointF a(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre());
            const QPointF b(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre());
            const SegmentCanevas s = SurLeCanevas(vue, a, b);
            if (SegmentTouché(X, Y, s, ToléranceTouche::MargeLigne, ToléranceTouche::DistanceLigne))
                return {ObjetSousPoint::Genre::Ligne, k, 0, s, a, b};
        } else if (polylignes && primitive == Primitives::PolyLigne) {
            const QList<QLineF> segments = SegmentsPolyligne(plan, k);
            for (qsizetype i = 0; i < segments.size(); ++i) {
                const SegmentCanevas s = SurLeCanevas(vue, segments[i].p1(), segments[i].p2());
                if (SegmentTouché(X, Y, s, ToléranceTouche::MargePolyligne, ToléranceTouche::DistancePolyligne))
                    return {ObjetSousPoint::Genre::SegmentPolyligne, k, int(i) + 1, s, segments[i].p1(),
                            segments[i].p2()};
            }
        }
    }
    return {};
}

bool EstAxial(double a)
{
    // The comparisons are exact: an angle just off an axis takes the oblique calculation.
    return a <= 0 || a == 90 || a == 180 || a == 270 || a == 360;
}

} // namespace

bool SegmentTouché(double X, double Y, const SegmentCanevas& s, double marge, double distance)
{
    // The distance below is measured to the infinite line, so this box is what refuses points far
    // beyond the segment's ends.
    if (X < std::min(s.x1, s.x2) - marge || X > std::max(s.x1, s.x2) + marge || Y < std::min(s.y1, s.y2) - marge
        || Y > std::max(s.y1, s.y2) + marge)
        return false;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double longueur = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is refused as well, before the division.
    if (!(longueur > 0))
        return false;
    // The cross product divided by the length is the perpendicular distance. For (0,0)-(1000,0)
    // and the point (500,150): 150000 / 1000 = 150, a hit for a line; at Y = 151 the box with
    // margin 150 has already refused it.
    return std::abs((Y - s.y1) * dx - (X - s.x1) * dy) / longueur < distance;
}

ObjetSousPoint ObjetSousLePoint(const ModèlePlan& plan, double X, double Y, int début)
{
    return Cherche(plan, X, Y, début, true);
}

ObjetSousPoint LigneSousLePoint(const ModèlePlan& plan, double X, double Y, int début)
{
    return Cherche(plan, X, Y, début, false);
}

QPointF PiedPerpendiculaire(const SegmentCanevas& s, QPointF P)
{
    // A segment without an angle is given 0 and so goes to the axis-parallel branch.
    const double a = ::AngleSegment(s.x1, s.y1, s.x2, s.y2).value_or(0.0);
    if (!EstAxial(a)) {
        // L'intersection de la droite du segment avec l'horizontale de P, puis le pied.
        double x1 = s.x1, x3 = P.x(), xi = 0, yi = 0;
        IntersectionDroites(x1, s.y1, s.x2, s.y2, x3, P.y(), P.x() + 1000, P.y(), xi, yi);
        const double r = DegresEnRadians(a);
        const double t = std::cos(r) * (P.x() - xi);
        // The canvas y axis points down, hence the minus sign on the sine. For (0,1000)-(1000,0),
        // at 45°, and P = (1000,1000): xi = 0, t = 707.1, and the foot is (500,500).
        return {xi + t * std::cos(r), P.y() - t * std::sin(r)};
    }
    QPointF pied = P;
    if (s.x2 == s.x1)
        pied = {s.x1, P.y()};
    // Tested second, so it decides for a zero-length segment, where both equalities hold.
    if (s.y2 == s.y1)
        pied = {P.x(), s.y1};
    return pied;
}

QPointF PiedDepuisLePointeur(const SegmentCanevas& s, double x, double y)
{
    CerclePlan cercle;
    cercle.Centre = {float(x), float(y), true};
    // The added radius keeps two distinct crossings even when the pointer lies on the line. Both
    // are equally far from the foot, so their mean is the foot.
    cercle.Rayon = DistancePointDroite(float(x), float(y), float(s.x1), float(s.y1), float(s.x2), float(s.y2))
                   + 50000.0f;
    SegmentPlan segment;
    segment.A = {float(s.x1), float(s.y1), true};
    segment.B = {float(s.x2), float(s.y2), true};
    PointPlan p1, p2;
    IntersectionCercleSegment(cercle, segment, p1, p2);
    return {(double(p1.X) + double(p2.X)) / 2, (double(p1.Y) + double(p2.Y)) / 2};
}

std::optional<QPointF> CroisementDroites(const SegmentCanevas& a, const SegmentCanevas& b)
{
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    const double d = ax * by - ay * bx;
    const double échelle = std::hypot(ax, ay) * std::hypot(bx, by);
    // d / échelle is the sine of the angle between the lines, which makes the threshold
    // independent of segment lengths. Directions (1000,0) and (0,500) give 500000 / 500000 = 1. A
    // zero-length segment fails the first test.
    if (!(échelle > 0) || std::abs(d) <= 1e-9 * échelle)
        return std::nullopt;
    double x1 = a.x1, x3 = b.x1, xi = 0, yi = 0;
    IntersectionDroites(x1, a.y1, a.x2, a.y2, x3, b.y1, b.x2, b.y2, xi, yi);
    if (!std::isfinite(xi) || !std::isfinite(yi))
        return std::nullopt;
    return QPointF(xi, yi);
}

std::optional<QPointF> ExtrémitéProche(const ModèlePlan& plan, double X, double Y)
{
    const VuePlan& vue = plan.vue;
    const auto proche = [&](double px, double py) {
        return px - 200 < X && X < px + 200 && py - 200 < Y && Y < py + 200;
    };
    // Unlike Cherche, this includes the index IndiceObjetEnCours itself; the minimum keeps at()
    // within the existing slots.
    const int dernier = std::min<int>(plan.IndiceObjetEnCours(), plan.nombreEmplacements() - 1);
    for (int i = 0; i <= dernier; ++i) {
        if (plan.ObjetPrimitive.at(i).texte() == Primitives::PolyLigne || EstVide(plan.ObjetX1.at(i)))
            continue;
        const double sx = vue.canevasX(plan.ObjetX1.at(i).nombre()), sy = vue.canevasY(plan.ObjetY1.at(i).nombre());
        if (proche(sx, sy))
            return QPointF(sx, sy);
        const double ex = vue.canevasX(plan.ObjetX2.at(i).nombre()), ey = vue.canevasY(plan.ObjetY2.at(i).nombre());
        if (proche(ex, ey))
            return QPointF(ex, ey);
    }
    return std::nullopt;
}

// Uses the same range and filter as ExtrémitéProche, so the two must change together.
bool AuMoinsUnObjetAccrochable(const ModèlePlan& plan)
{
    const int dernier = std::min<int>(plan.IndiceObjetEnCours(), plan.nombreEmplacements() - 1);
    for (int i = 0; i <= dernier; ++i)
        if (plan.ObjetPrimitive.at(i).texte() != Primitives::PolyLigne && !EstVide(plan.ObjetX1.at(i)))
            return true;
    return false;
}

std::optional<QPointF> PointAccroché(const ModèlePlan& plan, GenreAimant mode, double X, double Y, QPointF départ)
{
    if (mode == GenreAimant::Extrémité)
        return ExtrémitéProche(plan, X, Y);
    if (mode == GenreAimant::Aucun || !AuMoinsUnObjetAccrochable(plan))
        return std::nullopt;
    const ObjetSousPoint l = LigneSousLePoint(plan, X, Y, 0);
    // Une ligne trouvée se reconnaît à son début qui n'est pas en x = 0 sur le canevas.
    const bool trouvée = l.trouvé() && l.canevas.x1 != 0;
    const SegmentCanevas& s = l.canevas;
    switch (mode) {
    case GenreAimant::Milieu:
        if (!trouvée)
            return std::nullopt;
        return QPointF((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
    case GenreAimant::Perpendiculaire:
        if (!l.trouvé())
            return std::nullopt;
        // The pointer only selects the line; the foot is measured from the starting point of the
        // stroke.
        return PiedPerpendiculaire(s, départ);
    case GenreAimant::PointQuelconque:
        if (!trouvée)
            return std::nullopt;
        return PiedDepuisLePointeur(s, X, Y);
    case GenreAimant::Intersection: {
        // Resuming after the first hit prevents a line from being crossed with itself: a hit at
        // index 4 restarts the search at 5.
        const ObjetSousPoint l2 = LigneSousLePoint(plan, X, Y, l.trouvé() ? l.indice + 1 : 1);
        if (!l.trouvé() || !l2.trouvé())
            return std::nullopt;
        const SegmentCanevas& t = l2.canevas;
        if (s.x1 == 0 || s.x2 == 0 || t.x1 == 0 || t.x2 == 0)
            return std::nullopt;
        return CroisementDroites(s, t);
    }
    default:
        return std::nullopt;
    }
}

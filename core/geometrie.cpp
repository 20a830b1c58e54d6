/*
 * Plane geometry for a plan where 90° points towards smaller y: segment angles, polar placement,
 * rotation, distances, polygon containment and line intersection. Rotation chains AngleSegment,
 * Distance2Points and PlacePolaire, which share that convention and work in degrees. The polygon
 * test adds up signed angles in radians, which AngleOriente gets by passing the two products to
 * Atan2. No state is kept between calls, but intersecting lines may shift the x of a vertical one
 * in the caller's variable.
 */
#include "core/geometrie.h"

#include <cmath>

namespace {

bool EstVideOuTexteVide(const Valeur& v)
{
    return v.estVide() || (v.estTexte() && v.texte().isEmpty());
}

// Point placé à la distance d du centre dans la direction a (degrés). Une direction
// entre 0 et 360 est ramenée à son quadrant, si bien que les directions des axes
// donnent le point exact ; au-delà, la formule directe.
void PlacePolaire(double cx, double cy, double d, double a, double& px, double& py)
{
    const double k = Pi / 180.0;
    if (a == 0.0 || a == 360.0) {
        px = cx + d;
        py = cy;
    } else if (a == 90.0) {
        px = cx;
        py = cy - d;
    } else if (a == 180.0) {
        px = cx - d;
        py = cy;
    } else if (a == 270.0) {
        px = cx;
        py = cy + d;
    } else if (a > 0.0 && a < 90.0) {
        px = cx + d * std::cos(a * k);
        py = cy - d * std::sin(a * k);
    } else if (a > 90.0 && a < 180.0) {
        // The angle is folded back to the horizontal axis and the signs carry the quadrant: 135°
        // gives b = 45°, so x and y both decrease by about 0.707 d.
        const double b = (180.0 - a) * k;
        px = cx - d * std::cos(b);
        py = cy - d * std::sin(b);
    } else if (a > 180.0 && a < 270.0) {
        const double b = (a - 180.0) * k;
        px = cx - d * std::cos(b);
        py = cy + d * std::sin(b);
    } else if (a > 270.0 && a < 360.0) {
        const double b = (360.0 - a) * k;
        px = cx + d * std::cos(b);
        py = cy + d * std::sin(b);
    } else {
        // Reached by negative directions and by those above 360, such as 390 when a point at 300°
        // turns by 90°.
        px = cx + d * std::cos(a * k);
        py = cy - d * std::sin(a * k);
    }
}

// Pente et ordonnée à l'origine d'une droite ; une différence des x nulle devient
// 0.00001 et le premier x est augmenté d'autant (dans la variable de l'appelant).
void PenteDroite(double& xa, double ya, double xb, double yb, double& pente, double& origine)
{
    double dx = std::fabs(xa - xb);
    // Avoids a division by zero. For (2, 0) to (2, 5), xa becomes 2.00001 and the slope -500000,
    // steep but finite.
    if (dx == 0.0) {
        dx = 0.00001;
        xa += 0.00001;
    }
    // dx is positive, so dy must run from the smaller x to the larger; after the shift above, xa
    // is the larger.
    const double dy = xa < xb ? yb - ya : ya - yb;
    pente = dy / dx;
    origine = ya - xa * pente;
}

} // namespace

std::optional<double> AngleSegment(const Valeur& X1, const Valeur& Y1, const Valeur& X2,
                                   const Valeur& Y2)
{
    if (EstVideOuTexteVide(X1))
        return std::nullopt;
    const double x1 = X1.nombre(), y1 = Y1.nombre(), x2 = X2.nombre(), y2 = Y2.nombre();
    const double k = 180.0 / Pi;
    if (x2 > x1 && y2 < y1)
        return k * std::atan((y1 - y2) / (x2 - x1));
    // atan only covers -90° to 90°, so the half-plane is restored by hand: from (0, 0) to (-1, -1)
    // it gives -45°, then 135°.
    if (x2 < x1 && y2 < y1)
        return k * std::atan((y1 - y2) / (x2 - x1)) + 180.0;
    if (x2 < x1 && y2 > y1)
        return k * std::atan((y1 - y2) / (x2 - x1)) + 180.0;
    if (x2 > x1 && y2 > y1)
        return k * std::atan((y1 - y2) / (x2 - x1)) + 360.0;
    if (x2 == x1) {
        if (y2 > y1)
            return 270.0;
        if (y2 < y1)
            return 90.0;
        // Coincident points have no direction; RotationPoint replaces this empty result with 0.
        return std::nullopt;
    }
    // y2 == y1, x2 ≠ x1.
    return x2 > x1 ? 0.0 : 180.0;
}

void PolaireVersXY(const Valeur& Angle, const Valeur& Longueur, double& DX, double& DY)
{
    // DY is positive for 90°, the opposite sign to PlacePolaire, so it is an upward offset and not
    // one to add to a plan y.
    const double a = Angle.nombre() * Pi / 180.0;
    const double l = Longueur.nombre();
    DX = l * std::cos(a);
    DY = l * std::sin(a);
}

void PolaireVersXY(const Valeur& Angle, const Valeur& Longueur, Valeur& DX, Valeur& DY)
{
    // Both inputs are read before either output is written, so DX or DY may be the same variable
    // as Angle or Longueur.
    double dx = 0, dy = 0;
    PolaireVersXY(Angle, Longueur, dx, dy);
    DX = dx;
    DY = dy;
}

double DegresEnRadians(const Valeur& Angle)
{
    return Angle.nombre() * Pi / 180.0;
}

double Distance2Points(const Valeur& XA, const Valeur& XB, const Valeur& YA, const Valeur& YB)
{
    const double dx = XA.nombre() - XB.nombre();
    const double dy = YA.nombre() - YB.nombre();
    return std::sqrt(dx * dx + dy * dy);
}

double AngleSommet(const Valeur& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                   const Valeur& X3, const Valeur& Y3)
{
    // The angle is at point 2, found from the three side lengths by the half-angle formula. Sides
    // 3, 4 and 5 give s = 6 and r2 = 6 · 1 / 12 = 0.5, hence a half-angle of 45° and a result of
    // about 90°.
    double a = Distance2Points(X2, X1, Y2, Y1);
    double b = Distance2Points(X3, X2, Y3, Y2);
    double c = Distance2Points(X1, X3, Y1, Y3); // côté opposé au sommet
    // a and b are divisors below, so coincident points must not leave them at zero.
    if (a == 0.0)
        a = 0.001;
    if (b == 0.0)
        b = 0.001;
    if (c == 0.0)
        c = 0.001;
    const double s = (a + b + c) / 2.0;
    // Carré du cosinus du demi-angle ; les arrondis peuvent le sortir de [0, 1].
    double r2 = s * (s - c) / (a * b);
    if (r2 < 0.0)
        r2 = 0.0;
    const double r = std::sqrt(r2);
    // A cosine of 1 means both sides point the same way; returning here also keeps the next line
    // from dividing by zero.
    if (r >= 1.0)
        return 0.0;
    // The bracket is the arc cosine of r written with atan; it is then doubled and turned into
    // degrees.
    return (std::atan(-r / std::sqrt(1.0 - r * r)) + 2.0 * std::atan(1.0)) * 2.0 * 57.295564;
}

float DistancePointDroite(float PX, float PY, float X1, float Y1, float X2, float Y2)
{
    // Coefficients of Ax + By + C = 0 for the infinite line, not the segment. The two points must
    // differ, since the divisor is their distance.
    const float A = Y1 - Y2;
    const float B = X2 - X1;
    const float C = float(double(X1) * Y2 - double(Y1) * X2);
    return float(std::fabs(double(A) * PX + double(B) * PY + C)
                 / std::sqrt(double(A) * A + double(B) * B));
}

void RotationPoint(const Valeur& CX, const Valeur& CY, double& PX, double& PY,
                   const Valeur& Angle)
{
    // A point on the centre has no angle, but its distance is 0, so it stays there whatever the
    // rotation.
    const std::optional<double> a = AngleSegment(CX, CY, PX, PY);
    const double d = Distance2Points(CX, PX, CY, PY);
    const double somme = a.value_or(0.0) + Angle.nombre();
    double px = 0, py = 0;
    PlacePolaire(CX.nombre(), CY.nombre(), d, somme, px, py);
    PX = px;
    PY = py;
}

void RotationPoint(const Valeur& CX, const Valeur& CY, Valeur& PX, Valeur& PY,
                   const Valeur& Angle)
{
    double px = PX.nombre(), py = PY.nombre();
    RotationPoint(CX, CY, px, py, Angle);
    PX = px;
    PY = py;
}

bool PointDansPolygone(float X, float Y, qint16 NbSommets, const QList<SommetSurface>& Sommets)
{
    // Vertices are numbered from 1 and entry 0 is not read. An index outside the list gives null,
    // and the edge that needs it is skipped.
    auto sommet = [&](int i) -> const SommetSurface* {
        if (i < 1 || i >= Sommets.size())
            return nullptr;
        return &Sommets.at(i);
    };
    float somme = 0;
    {
        // The closing edge, from the last vertex back to the first, which the loop below does not
        // cover.
        const SommetSurface* a = sommet(NbSommets);
        const SommetSurface* b = sommet(1);
        if (a && b)
            somme = AngleOriente(a->X, a->Y, X, Y, b->X, b->Y);
    }
    for (int i = 1; i <= int(NbSommets) - 1; ++i) {
        const SommetSurface* a = sommet(i);
        const SommetSurface* b = sommet(i + 1);
        if (a && b)
            somme += AngleOriente(a->X, a->Y, X, Y, b->X, b->Y);
    }
    // Seen from inside a simple polygon the edges add up to ±2π, from outside to 0, so π separates
    // the two despite rounding. The absolute value accepts either vertex order.
    return std::fabs(somme) > float(Pi);
}

float AngleOriente(float AX, float AY, float OX, float OY, float BX, float BY)
{
    return Atan2(ProduitVectoriel(AX, AY, OX, OY, BX, BY), ProduitScalaire(AX, AY, OX, OY, BX, BY));
}

float ProduitScalaire(float AX, float AY, float OX, float OY, float BX, float BY)
{
    const float bx = BX - OX, ax = AX - OX, by = BY - OY, ay = AY - OY;
    return float(double(bx) * ax + double(by) * ay);
}

float ProduitVectoriel(float AX, float AY, float OX, float OY, float BX, float BY)
{
    const float bx = BX - OX, ax = AX - OX, by = BY - OY, ay = AY - OY;
    return float(double(by) * ax - double(bx) * ay);
}

float Atan2(float Y, float X)
{
    float m = 0;
    // Keeps the quotient from dividing by a near-zero X; the magnitude is then a quarter turn.
    if (std::fabs(X) < 0.0001f)
        m = float(Pi / 2.0);
    else
        m = float(std::fabs(std::atan(double(Y / X))));
    // The magnitude is mirrored for negative X before Y gives the sign: Y = -1, X = -1 goes from
    // π/4 to 3π/4, then -3π/4.
    if (X < 0)
        m = float(Pi - double(m));
    return Y < 0 ? -m : m;
}

void IntersectionDroites(double& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                         double& X3, const Valeur& Y3, const Valeur& X4, const Valeur& Y4,
                         double& XI, double& YI)
{
    const double y1 = Y1.nombre(), x2 = X2.nombre(), y2 = Y2.nombre();
    const double y3 = Y3.nombre(), x4 = X4.nombre(), y4 = Y4.nombre();
    // Droite 1 verticale et droite 2 horizontale : le croisement est immédiat.
    if (float(x2) == float(X1) && float(y4) == float(y3)) {
        // On this path X1 and X3 are left unshifted.
        XI = X1;
        YI = y4;
        return;
    }
    double m1 = 0, b1 = 0, m2 = 0, b2 = 0;
    PenteDroite(X1, y1, x2, y2, m1, b1);
    PenteDroite(X3, y3, x4, y4, m2, b2);
    // Parallel lines with equal slopes give a finite, usually very distant point instead of a
    // division by zero; nothing signals the case to the caller.
    const double dénominateur = m1 == m2 ? 0.00001 : m1 - m2;
    const double xi = (b2 - b1) / dénominateur;
    XI = xi;
    YI = b1 + xi * m1;
}

void IntersectionDroites(Valeur& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                         Valeur& X3, const Valeur& Y3, const Valeur& X4, const Valeur& Y4,
                         Valeur& XI, Valeur& YI)
{
    // Les entrées sont lues avant toute écriture : une même variable passée deux fois
    // n'est augmentée qu'une fois.
    const Valeur y1 = Y1, x2 = X2, y2 = Y2, y3 = Y3, x4 = X4, y4 = Y4;
    const double x1Avant = X1.nombre(), x3Avant = X3.nombre();
    double x1 = x1Avant, x3 = x3Avant, xi = 0, yi = 0;
    IntersectionDroites(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi);
    // Written back only if shifted, so an untouched input keeps its original content. XI and YI
    // come last and win if they share a variable with X1 or X3.
    if (x1 != x1Avant)
        X1 = x1;
    if (x3 != x3Avant)
        X3 = x3;
    XI = xi;
    YI = yi;
}

#include "editor/coudes_tubes.h"

#include "editor/geometrie_rendu.h"

#include <algorithm>
#include <cmath>

using GéoRendu::Arrondi2;

namespace {

constexpr double Pi = 3.141592653589793238462643383279502884; // 4·atan 1
// Degrés par radian tels que le calcul du demi-angle au sommet les emploie.
constexpr double DegrésParRadian = 57.295564553;

// Direction de a vers b en radians, arrondie à deux décimales.
double Direction(PointDessin a, PointDessin b)
{
    return Arrondi2(GéoRendu::AngleSegment(a, b) / (180 / Pi));
}

// Point du cercle de centre c et de rayon r à l'angle a (y vers le bas).
PointDessin SurCercle(PointDessin c, double r, double a)
{
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

// Angle ramené dans [0, 2π).
double DansUnTour(double a)
{
    while (a < 0)
        a += 2 * Pi;
    while (a >= 2 * Pi)
        a -= 2 * Pi;
    return a;
}

} // namespace

CoudesTubes::CoudesTubes(double zoom, double rayonCourbure)
    : m_R(Arrondi2(std::abs(zoom * rayonCourbure)))
    , m_d(Arrondi2(std::abs(zoom * rayonCourbure * 0.5)))
{
}

void CoudesTubes::règleTube(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e,
                            std::optional<double> rayon)
{
    canevas.épaisseur = ÉpaisseurCoudeTube;
    coude(canevas, p, q, e, false, rayon.value_or(m_R));
}

void CoudesTubes::règleBitube(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e,
                              std::optional<double> rayon)
{
    canevas.épaisseur = ÉpaisseurCoudeBitube;
    coude(canevas, p, q, e, true, rayon.value_or(m_R));
}

void CoudesTubes::demiTour(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e, bool bitube)
{
    // Le demi-cercle tient sur le côté de retour.
    const double R = std::min(m_R, GéoRendu::Distance(q, e) / 2);
    const GéoRendu::DemiTourTube u = GéoRendu::DemiTour(p, q, R);
    if (!m_sortie1) {
        m_sortie1 = p;
        if (bitube)
            m_sortie2 = m_départ.value_or(p);
    }
    canevas.ligne(m_sortie1->x, m_sortie1->y, q.x, q.y, CouleurCheminRouge);
    if (R > 0)
        canevas.cercle(u.centre.x, u.centre.y, R, CouleurCheminRouge, u.début, u.fin);
    m_sortie1 = u.sortie;
    if (bitube) {
        // Le chemin bleu, à droite de chaque côté, passe du côté droit de l'arrivée à celui
        // du départ : un demi-cercle de même centre, par les deux points décalés de q et de
        // la sortie, du côté où le rouge bombe.
        const double l = std::hypot(q.x - p.x, q.y - p.y);
        const double nx = l > 0 ? -(q.y - p.y) / l : 0, ny = l > 0 ? (q.x - p.x) / l : 0;
        const PointDessin arrivée{q.x + m_d * nx, q.y + m_d * ny};
        const PointDessin départ{u.sortie.x - m_d * nx, u.sortie.y - m_d * ny};
        canevas.ligne(m_sortie2.x, m_sortie2.y, arrivée.x, arrivée.y, CouleurCheminBleu);
        const double rayon = std::hypot(arrivée.x - u.centre.x, arrivée.y - u.centre.y);
        const double a = DansUnTour(std::atan2(-(arrivée.y - u.centre.y), arrivée.x - u.centre.x));
        const double b = DansUnTour(a + Pi);
        // La moitié qui passe par le côté droit de l'arrivée (où le rouge bombe).
        const double droite = DansUnTour(std::atan2(-ny, nx));
        const bool deAàB = DansUnTour(droite - a) < Pi;
        if (rayon > 0)
            canevas.cercle(u.centre.x, u.centre.y, rayon, CouleurCheminBleu, deAàB ? a : b, deAàB ? b : a);
        m_sortie2 = départ;
    }
    m_coudeTracé = true;
}

void CoudesTubes::coude(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e,
                        bool bitube, double R)
{
    // Un demi-tour n'a pas d'arc tangent aux deux côtés : il se trace en demi-cercle.
    if (GéoRendu::EstDemiTour(p, q, e)) {
        demiTour(canevas, p, q, e, bitube);
        return;
    }
    const double b1 = Direction(q, p);
    const double h = Arrondi2(GéoRendu::AngleSommet(p, q, e) / DegrésParRadian / 2);
    const double alpha = Arrondi2(Pi / 2 - h);
    const double D = Arrondi2(std::abs(R / std::cos(alpha)));
    const double c = (q.x - p.x) * (e.y - q.y) - (q.y - p.y) * (e.x - q.x);
    const int t = c > 0 ? 1 : -1;
    const double beta = t == -1 ? Arrondi2(b1 - h) : Arrondi2(b1 + h);
    const double gamma = Pi / 2 - beta;
    const PointDessin centre{Arrondi2(q.x + D * std::sin(gamma)), Arrondi2(q.y - D * std::cos(gamma))};
    const double delta = Direction(centre, q);
    double a1 = delta - alpha;
    double a2 = delta + alpha;
    const PointDessin entrée = SurCercle(centre, R, t == -1 ? a1 : a2);
    const PointDessin sortie = SurCercle(centre, R, t == -1 ? a2 : a1);

    // Le chemin bleu : les deux segments décalés de d à droite se coupent au coin I, dont
    // le cercle de coude est celui du chemin rouge déplacé de q en I.
    PointDessin centre2, entrée2, sortie2;
    if (bitube) {
        const double d = m_d;
        const double b2 = Direction(q, e);
        const PointDessin décalage1{d * std::cos(Pi / 2 + b1), d * std::sin(b1 - Pi / 2)};
        const PointDessin décalage2{d * std::cos(b2 - Pi / 2), d * std::sin(Pi / 2 + b2)};
        const PointDessin coin = GéoRendu::IntersectionDroites(
            {q.x + décalage1.x, q.y + décalage1.y}, {p.x + décalage1.x, p.y + décalage1.y},
            {q.x + décalage2.x, q.y + décalage2.y}, {e.x + décalage2.x, e.y + décalage2.y});
        centre2 = {Arrondi2(coin.x + D * std::sin(gamma)), Arrondi2(coin.y - D * std::cos(gamma))};
        entrée2 = SurCercle(centre2, R, t == -1 ? a1 : a2);
        sortie2 = SurCercle(centre2, R, t == -1 ? a2 : a1);
    }

    if (!m_sortie1) {
        m_sortie1 = p;
        if (bitube)
            m_sortie2 = m_départ.value_or(p);
    }
    canevas.ligne(m_sortie1->x, m_sortie1->y, entrée.x, entrée.y, CouleurCheminRouge);
    m_sortie1 = sortie;
    if (bitube) {
        canevas.ligne(m_sortie2.x, m_sortie2.y, entrée2.x, entrée2.y, CouleurCheminBleu);
        m_sortie2 = sortie2;
    }

    a1 = DansUnTour(a1);
    a2 = DansUnTour(a2);
    if (a1 != a2) {
        canevas.cercle(centre.x, centre.y, R, CouleurCheminRouge, a1, a2);
        if (bitube)
            canevas.cercle(centre2.x, centre2.y, R, CouleurCheminBleu, a1, a2);
    }
    m_coudeTracé = true;
}

void CoudesTubes::départBitube(PointDessin s, PointDessin e)
{
    if (m_départ)
        return;
    m_directionDépart = Direction(s, e);
    const double w = 2 * Pi - (m_directionDépart - Pi / 2);
    m_départ = PointDessin{s.x + m_d * std::cos(w), s.y + m_d * std::sin(w)};
}

void CoudesTubes::achèvement(SurfaceDessin& canevas, bool bitube, bool tube, PointDessin s,
                             PointDessin e)
{
    if (bitube) {
        if (m_coudeTracé && m_sortie1) {
            canevas.ligne(m_sortie1->x, m_sortie1->y, e.x, e.y, CouleurCheminRouge);
            const double b = Direction(s, e);
            canevas.ligne(m_sortie2.x, m_sortie2.y, e.x + m_d * std::cos(b - Pi / 2 + 2 * Pi),
                          e.y + m_d * std::sin(2 * Pi - (b - Pi / 2)), CouleurCheminBleu);
        } else {
            const double w = 2 * Pi - (m_directionDépart - Pi / 2);
            const double dx = m_d * std::cos(w), dy = m_d * std::sin(w);
            canevas.ligne(s.x, s.y, e.x, e.y, CouleurCheminRouge);
            canevas.ligne(s.x + dx, s.y + dy, e.x + dx, e.y + dy, CouleurCheminBleu);
        }
    } else if (tube && m_coudeTracé && m_sortie1) {
        canevas.épaisseur = ÉpaisseurCoudeTube;
        canevas.ligne(m_sortie1->x, m_sortie1->y, e.x, e.y, CouleurCheminRouge);
    }
    oublie();
}

void CoudesTubes::oublie()
{
    m_sortie1.reset();
    m_départ.reset();
    m_coudeTracé = false;
}

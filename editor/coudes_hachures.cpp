#include "editor/coudes_hachures.h"

#include "core/geometrie.h"
#include "editor/geometrie_rendu.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Diviseur des degrés en radians de la construction des coudes (un peu plus que 180 / π).
constexpr double K = 57.295564553;
constexpr double DeuxPi = Pi + Pi;

double Sin(double degrés) { return std::sin(degrés / K); }
double Cos(double degrés) { return std::cos(degrés / K); }
double Tan(double degrés) { return std::tan(degrés / K); }

bool EstNul(PointDessin p) { return p.x == 0 && p.y == 0; }

// Un angle d'arc ramené entre 0 et 2π (même arc à l'écran).
double DansUnTour(double a)
{
    while (a > DeuxPi)
        a -= DeuxPi;
    return a;
}

class Construction {
public:
    // `rayons` : le rayon que ses côtés laissent à chaque coude (GéoRendu::RayonsDesCoudes).
    Construction(double R, QList<double> rayons) : m_rayon(R), m_R(R), m_rayons(std::move(rayons)) {}

    void côté(const CôtéTube& c, bool dernier);
    QList<MorceauDessinTube> morceaux() { return std::move(m_morceaux); }

private:
    void trait(MorceauDessinTube::Teinte teinte, int épaisseur, PointDessin a, PointDessin b)
    {
        MorceauDessinTube m;
        m.genre = MorceauDessinTube::Genre::Trait;
        m.teinte = teinte;
        m.épaisseur = épaisseur;
        m.a = a;
        m.b = b;
        m_morceaux.append(m);
    }
    void arc(MorceauDessinTube::Teinte teinte, PointDessin centre, double a1, double a2)
    {
        MorceauDessinTube m;
        m.genre = MorceauDessinTube::Genre::Arc;
        m.teinte = teinte;
        m.épaisseur = ÉpaisseurTubeSurHachures;
        m.centre = centre;
        m.rayon = m_R;
        m.début = DansUnTour(a1);
        m.fin = DansUnTour(a2);
        m_morceaux.append(m);
    }
    // Course droite rouge depuis le départ en attente (le début du côté précédent quand
    // aucun n'est posé).
    void course(PointDessin vers)
    {
        if (EstNul(m_départ))
            m_départ = m_débutPrécédent;
        trait(MorceauDessinTube::Teinte::Rouge, ÉpaisseurTubeSurHachures, m_départ, vers);
    }
    PointDessin surCercle(PointDessin c, double a) const
    {
        return {c.x + m_R * std::cos(a), c.y - m_R * std::sin(a)};
    }
    void jonctionDroite(PointDessin joint)
    {
        course(joint);
        m_départ = m_fin = joint;
    }
    // Le coude d'une jonction déviée : l'arc de centre C de A1 à A2, la course droite
    // jusqu'au bout de l'arc par lequel on arrive (A1 ou A2), le départ suivant à l'autre
    // bout. Sans arc tangent fini (D infini), une jonction droite.
    enum class Arrivée { EnA1, EnA2 };
    void coude(double D, PointDessin joint, MorceauDessinTube::Teinte teinte, PointDessin C, double A1, double A2,
               Arrivée arrivée)
    {
        if (!std::isfinite(D)) {
            jonctionDroite(joint);
            return;
        }
        arc(teinte, C, A1, A2);
        const bool enA2 = arrivée == Arrivée::EnA2;
        course(surCercle(C, enA2 ? A2 : A1));
        m_départ = m_fin = surCercle(C, enA2 ? A1 : A2);
    }

    double m_rayon; // le rayon de courbure
    double m_R;     // le rayon du coude en cours (plus petit sur des côtés courts)
    QList<double> m_rayons;
    QList<MorceauDessinTube> m_morceaux;
    std::optional<CôtéTube> m_premier;
    std::optional<CôtéTube> m_précédent;
    PointDessin m_débutPrécédent; // début du côté précédent, pendant le traitement d'un côté
    PointDessin m_départ; // (0, 0) : pas de départ posé
    PointDessin m_fin;
    int m_i = 0;
};

void Construction::côté(const CôtéTube& c, bool dernier)
{
    ++m_i;
    if (!m_précédent) {
        trait(MorceauDessinTube::Teinte::Tube, 0, c.first, c.second);
        m_premier = c;
        m_précédent = c;
        return;
    }
    const auto [p1, p2] = *m_précédent;
    const double β = GéoRendu::AngleSegment(p1, p2);
    const double α = GéoRendu::AngleSegment(c.first, c.second);
    const double Δ = β - α;
    if (m_i == 2)
        trait(MorceauDessinTube::Teinte::Fond, 0, m_premier->first, m_premier->second);
    m_débutPrécédent = p1;
    m_précédent = c;
    if (c.first == c.second)
        return;
    const double θ = GéoRendu::AngleSommet(c.second, p2, p1);
    const double d = 180 - θ;
    const double h = d / 2;
    const PointDessin joint = p2;
    m_R = m_rayons.value(m_i - 2, m_rayon);

    if (GéoRendu::EstDemiTour(p1, p2, c.second)) {
        // Un demi-tour : la course jusqu'au sommet, puis un demi-cercle posé sur le tracé,
        // qui tient sur le côté de retour.
        m_R = std::min(m_rayon, GéoRendu::Distance(joint, c.second) / 2);
        const GéoRendu::DemiTourTube u = GéoRendu::DemiTour(p1, p2, m_R);
        course(joint);
        if (m_R > 0)
            arc(MorceauDessinTube::Teinte::Rouge, u.centre, u.début, u.fin);
        m_départ = m_fin = u.sortie;
    } else if (-5 < Δ && Δ < 5) {
        jonctionDroite(joint);
    } else if (5 <= Δ && Δ < 180) {
        // Virage à droite.
        const double D = m_R * Cos(h) + m_R * Sin(h) / Tan(90 - h);
        const double u = β - 270 - h;
        const double w = 90 - u;
        const PointDessin C{joint.x - D * Sin(w), joint.y + D * Cos(w)};
        double A1 = (u - h) / K;
        double A2 = A1 + d / K;
        if (A2 < 0)
            A2 = (90 + β) / K;
        if (A1 < 0)
            A1 += DeuxPi;
        coude(D, joint, MorceauDessinTube::Teinte::Tube, C, A1, A2, Arrivée::EnA2);
    } else if (Δ <= -180 || (-180 < Δ && Δ <= -5)) {
        // Virage à droite par-delà 0°, ou virage à gauche.
        const double D = m_R * Sin(90 - h) + m_R * Cos(90 - h) / Tan(90 - h);
        const double u = (α + β - 360) / 2;
        const double w = 90 - u;
        const PointDessin C{joint.x + D * Cos(w), joint.y + D * Sin(w)};
        double A1 = (270 + β) / K;
        if (α - 180 > β)
            A1 = (α + 90) / K;
        if (A1 > DeuxPi)
            A1 = (90 - (h - u)) / K;
        if (A1 < 0)
            A1 = -A1;
        if (A1 == DeuxPi)
            A1 = 0;
        double A2 = A1 + d / K;
        if (A2 > DeuxPi)
            A2 -= DeuxPi;
        coude(D, joint, MorceauDessinTube::Teinte::Rouge, C, A1, A2, Δ <= -180 ? Arrivée::EnA2 : Arrivée::EnA1);
    } else {
        // Virage à gauche par-delà 0° (180 ≤ Δ < 360).
        const double D = m_R * Sin(90 - h) + m_R * Cos(90 - h) / Tan(90 - h);
        const double u = (360 - β - α) / 2;
        const double w = 90 - u;
        const PointDessin C{joint.x + D * Cos(w), joint.y - D * Sin(w)};
        double A1 = (270 - (h + u)) / K;
        double A2 = DeuxPi - (A1 + d / K);
        if (A2 < 0)
            A2 = -A2;
        else
            A2 = (270 + α) / K;
        if (A1 < 0)
            A1 += DeuxPi;
        coude(D, joint, MorceauDessinTube::Teinte::Rouge, C, A1, A2, Arrivée::EnA1);
    }
    if (dernier)
        trait(MorceauDessinTube::Teinte::Rouge, ÉpaisseurTubeSurHachures, c.second, m_fin);
}

} // namespace

QList<MorceauDessinTube> TubeSurHachures(const QList<CôtéTube>& côtés, double R)
{
    QList<PointDessin> points;
    for (const CôtéTube& c : côtés)
        points << c.first;
    if (!côtés.isEmpty())
        points << côtés.last().second;
    Construction construction(R, GéoRendu::RayonsDesCoudes(points, R));
    for (qsizetype i = 0; i < côtés.size(); ++i)
        construction.côté(côtés[i], i == côtés.size() - 1);
    return construction.morceaux();
}

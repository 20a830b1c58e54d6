#include "core/hachures_piece.h"

#include "core/enregistrement_piece.h"
#include "core/geometrie.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"

#include <cmath>

namespace {

const QString Dispo = QStringLiteral("Dispo");

// Les droites d'une grille, avec la limite de leur nombre par famille.
class Tracé {
public:
    explicit Tracé(QList<QLineF>& lignes) : m_lignes(lignes) {}

    // Une famille commence.
    void famille() { m_compte = 0; }
    // Faux quand la famille dépasse la limite : la grille est refusée.
    bool ligne(double x1, double y1, double x2, double y2)
    {
        if (++m_compte > LignesMaximum) {
            m_refusée = true;
            return false;
        }
        m_lignes.append(QLineF(x1, y1, x2, y2));
        return true;
    }
    bool refusée() const { return m_refusée; }

private:
    QList<QLineF>& m_lignes;
    int m_compte = 0;
    bool m_refusée = false;
};

double Radians(double degrés)
{
    return degrés / (180.0 / Pi);
}

class CalculGrille {
public:
    explicit CalculGrille(const ParamètresHachures& p)
        : m_p(p)
        , m_n(int(p.sommets.size()))
        , m_tracé(m_résultat.lignes)
    {
        m_xMin = p.XMin, m_yMin = p.YMin, m_xMax = p.XMax, m_yMax = p.YMax;
    }

    std::optional<GrilleHachures> calcule();

private:
    QString genre(int côté) const
    {
        const int i = ((côté - 1) % m_n + m_n) % m_n;
        return i < m_p.genres.size() ? m_p.genres[i] : GenresParoi::Vide;
    }
    QString distance(int côté) const
    {
        const int i = ((côté - 1) % m_n + m_n) % m_n;
        return i < m_p.distances.size() ? m_p.distances[i] : QString();
    }
    // Distance de la première droite de la famille qui part d'un mur de ce genre.
    std::optional<double> distanceDuMur(const QString& g) const
    {
        if (g == GenresParoi::Extérieure)
            return m_p.distanceExtérieure;
        if (g == GenresParoi::Intérieure)
            return m_p.distanceIntérieure;
        return std::nullopt;
    }

    // Côté d'alignement horizontal ou vertical : les deux familles et leurs codes.
    void axe(bool horizontal, QPointF S, QPointF E, double D, const QString& précédent, const QString& suivant);
    // Droites horizontales ou verticales depuis le bord minimum (haut, gauche) ou maximum
    // de l'encombrement, à `décalage` de lui ; le code de ce bord est écrit.
    void droites(bool horizontales, bool depuisLeMinimum, double décalage);
    bool oblique(QPointF S, QPointF E);

    // Droites de pas `pas` depuis `départ` tant que `dans(v)` : v croît (pas > 0) ou
    // décroît (pas < 0).
    template <class Trace, class Dans>
    double famille(double départ, double pas, Dans dans, Trace trace)
    {
        m_tracé.famille();
        double v = départ;
        for (; dans(v); v += pas)
            if (!trace(v))
                break;
        return v;
    }

    const ParamètresHachures& m_p;
    const int m_n;
    GrilleHachures m_résultat;
    Tracé m_tracé;
    double m_xMin = 0, m_yMin = 0, m_xMax = 0, m_yMax = 0;
};

std::optional<GrilleHachures> CalculGrille::calcule()
{
    const int c = m_p.côtéAlignement;
    const double P = m_p.pas;
    if (m_n < 1 || c < 1 || c > m_n || !(P > 0) || !std::isfinite(P))
        return std::nullopt;
    for (double v : {m_xMin, m_yMin, m_xMax, m_yMax, m_p.distanceExtérieure, m_p.distanceIntérieure, m_p.zoom})
        if (!std::isfinite(v))
            return std::nullopt;
    const QPointF S = m_p.sommets[c - 1];
    const QPointF E = m_p.sommets[c % m_n];
    for (QPointF q : {S, E})
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return std::nullopt;

    const bool mêmeY = EnSimple(S.y()) == EnSimple(E.y());
    const bool mêmeX = EnSimple(S.x()) == EnSimple(E.x());
    if (mêmeY || mêmeX) {
        // Distance de la première droite parallèle : celle du côté, sinon celle du genre
        // de mur sous le côté.
        const double d = DistanceTracée(distance(c));
        const double D = d > 0 ? m_p.zoom * d * 100 : distanceDuMur(genre(c)).value_or(0.0);
        m_résultat.codes = CodesGrille{};
        axe(mêmeY, S, E, D, genre(c - 1), genre(c + 1));
    } else if (!oblique(S, E)) {
        return std::nullopt;
    }
    if (m_tracé.refusée())
        return std::nullopt;
    m_résultat.yDépart = m_yMin;
    return m_résultat;
}

void CalculGrille::droites(bool horizontales, bool depuisLeMinimum, double décalage)
{
    CodesGrille& codes = *m_résultat.codes;
    QString& code = horizontales ? codes.origineY : codes.origineX;
    code = horizontales ? (depuisLeMinimum ? QStringLiteral("3") : QStringLiteral("4"))
                        : (depuisLeMinimum ? QStringLiteral("1") : QStringLiteral("2"));
    const double minimum = horizontales ? m_yMin : m_xMin;
    const double maximum = horizontales ? m_yMax : m_xMax;
    const auto trace = [&](double v) {
        return horizontales ? m_tracé.ligne(m_xMin, v, m_xMax, v) : m_tracé.ligne(v, m_yMin, v, m_yMax);
    };
    if (depuisLeMinimum)
        famille(minimum + décalage, m_p.pas, [maximum](double v) { return v <= maximum; }, trace);
    else
        famille(maximum - décalage, -m_p.pas, [minimum](double v) { return v >= minimum; }, trace);
}

void CalculGrille::axe(bool horizontal, QPointF S, QPointF E, double D, const QString& précédent,
                       const QString& suivant)
{
    CodesGrille& codes = *m_résultat.codes;
    codes.marqueX = codes.marqueY = Dispo;
    // La famille parallèle part du bord le plus proche du côté (du maximum à égalité).
    const double c = horizontal ? S.y() : S.x();
    const double minimum = horizontal ? m_yMin : m_xMin;
    const double maximum = horizontal ? m_yMax : m_xMax;
    droites(horizontal, c - minimum < maximum - c, D);

    // La famille qui le croise part du bout du côté où un mur le touche : le bout au
    // minimum (gauche) avant l'autre pour un côté horizontal, le bout au maximum (bas)
    // avant l'autre pour un côté vertical ; un mur extérieur avant une cloison.
    const bool sAuMinimum = horizontal ? S.x() < E.x() : S.y() < E.y();
    const QString& auMinimum = sAuMinimum ? précédent : suivant;
    const QString& auMaximum = sAuMinimum ? suivant : précédent;
    const std::pair<const QString*, bool> bouts[2] = {
        horizontal ? std::pair{&auMinimum, true} : std::pair{&auMaximum, false},
        horizontal ? std::pair{&auMaximum, false} : std::pair{&auMinimum, true}};
    for (const auto& [genre, distance] :
         {std::pair{GenresParoi::Extérieure, m_p.distanceExtérieure},
          std::pair{GenresParoi::Intérieure, m_p.distanceIntérieure}})
        for (const auto& [mur, auMin] : bouts)
            if (*mur == genre) {
                droites(!horizontal, auMin, distance);
                return;
            }
    droites(!horizontal, true, 0);
}

bool CalculGrille::oblique(QPointF S, QPointF E)
{
    const double P = m_p.pas;
    const bool sÀGauche = EnSimple(S.x()) < EnSimple(E.x());
    const QPointF A = sÀGauche ? S : E;
    const QPointF B = sÀGauche ? E : S;
    const bool montant = EnSimple(A.y()) > EnSimple(B.y());
    const std::optional<double> θ = AngleSegment(A.x(), A.y(), B.x(), B.y());
    if (!θ)
        return false;
    const double SV = std::abs(P / std::sin(Radians(90 - *θ)));
    const double SH = std::abs(P / std::sin(Radians(*θ)));
    // La distance du côté telle qu'elle est enregistrée : « 0.00 » colle la grille au côté.
    const double DV =
        std::abs(m_p.zoom * (ValeurNumérique(distance(m_p.côtéAlignement)) * 100) / std::sin(Radians(90 - *θ)));
    if (!std::isfinite(SV) || !std::isfinite(SH) || !std::isfinite(DV) || !(SV > 0) || !(SH > 0))
        return false;

    // Où la droite du côté coupe le bord gauche (côté montant) ou droit (côté descendant)
    // de l'encombrement.
    double& x0 = montant ? m_xMin : m_xMax;
    double xA = A.x(), XI = 0, YI = 0;
    IntersectionDroites(xA, A.y(), B.x(), B.y(), x0, m_yMin, x0, m_yMax, XI, YI);
    // La pièce est-elle au-dessus du côté ? Un point à une unité au-dessus de son milieu.
    const QPointF M = (S + E) / 2.0;
    QList<SommetSurface> sommets(m_n + 1);
    for (int i = 0; i < m_n; ++i)
        sommets[i + 1] = {EnSimple(m_p.sommets[i].x()), EnSimple(m_p.sommets[i].y())};
    const double tx = montant ? M.x() - 1 : M.x() + 1;
    const bool pièceAuDessus = PointDansPolygone(EnSimple(tx), EnSimple(M.y() - 1), qint16(m_n), sommets);
    const double Y0 = pièceAuDessus ? YI - DV : YI + DV;
    m_yMin = Y0 - SV * (std::floor((Y0 - m_yMin) / SV) + 1);
    if (!std::isfinite(m_yMin))
        return false;

    const double xMin = m_xMin, xMax = m_xMax, yMin = m_yMin, yMax = m_yMax;
    const double R1 = SV * (xMax - xMin) / SH;
    const double R2 = SH * (xMax - xMin) / SV;
    const auto jusquÀ = [](double borne) { return [borne](double v) { return v <= borne; }; };
    const auto dèsQue = [](double borne) { return [borne](double v) { return v >= borne; }; };
    if (montant) {
        const double Y1 = famille(yMin, SV, jusquÀ(yMax + SV),
                                  [&](double Y) { return m_tracé.ligne(xMin, Y, xMax, Y - R1); });
        const double Q1 = SH * (Y1 - yMin) / SV;
        famille(xMin, SH, jusquÀ(xMax), [&](double X) { return m_tracé.ligne(X, Y1, X + Q1, yMin); });
        const double Y2 = famille(yMin, SH, jusquÀ(yMax + SH),
                                  [&](double Y) { return m_tracé.ligne(xMax, Y, xMin, Y - R2); });
        const double Q2 = SV * (Y2 - yMin) / SH;
        famille(xMax, -SV, dèsQue(xMin), [&](double X) { return m_tracé.ligne(X, Y2, X - Q2, yMin); });
    } else {
        const double Y1 = famille(yMin, SV, jusquÀ(yMax + SV),
                                  [&](double Y) { return m_tracé.ligne(xMax, Y, xMin, Y - R1); });
        const double Q1 = SH * (Y1 - yMin) / SV;
        famille(xMax, -SH, dèsQue(xMin), [&](double X) { return m_tracé.ligne(X, Y1, X - Q1, yMin); });
        const double Y2 = famille(yMax, -SH, dèsQue(yMin - SH),
                                  [&](double Y) { return m_tracé.ligne(xMax, Y, xMin, Y + R2); });
        const double Q2 = SV * (yMax - Y2) / SH;
        famille(xMax, -SV, dèsQue(xMin), [&](double X) { return m_tracé.ligne(X, Y2, X - Q2, yMax); });
    }
    return true;
}

} // namespace

std::optional<GrilleHachures> CalculeHachures(const ParamètresHachures& p)
{
    return CalculGrille(p).calcule();
}

double DistanceTracée(const QString& distance)
{
    if (distance == u"0.00")
        return 0.01;
    return ValeurNumérique(distance);
}

std::optional<PièceÀHachurer> LitPièceÀHachurer(const QString& enregistrement)
{
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(enregistrement);
    if (!e || e->nom.isEmpty() || e->pasPose.isEmpty())
        return std::nullopt;
    PièceÀHachurer p;
    p.côtéAlignement = e->CôtéAlignement == u"0" ? QStringLiteral("1") : e->CôtéAlignement;
    p.nom = e->nom;
    p.pas = e->pasPose;
    return p;
}

double PasDePose(const QString& pas)
{
    QString t = pas;
    return ValeurNumérique(t.replace(u',', u'.'));
}

std::optional<QString> EnregistrementAprèsHachures(const QString& enregistrement, int nombreCôtés,
                                                   const QString& côtéAlignement, const CodesGrille& codes,
                                                   const QStringList& distances)
{
    std::optional<EnregistrementPièce> e = LitEnregistrementPièce(enregistrement);
    if (!e)
        return std::nullopt;
    e->NombreCôtés = QString::number(nombreCôtés);
    e->CôtéAlignement = côtéAlignement;
    e->codeLignesVerticales = codes.origineX;
    e->codeLignesHorizontales = codes.origineY;
    e->marqueHachures1 = codes.marqueX;
    e->marqueHachures2 = codes.marqueY;
    e->distances.clear();
    for (const QString& d : distances)
        e->distances.append(d.isEmpty() ? QStringLiteral("0.20") : d);
    const Résultat<QString> texte = ÉcritEnregistrementPièce(*e);
    if (!texte)
        return std::nullopt;
    return *texte;
}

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

    void horizontal(QPointF S, QPointF E, double D, const QString& précédent, const QString& suivant);
    void vertical(QPointF S, QPointF E, double D, const QString& précédent, const QString& suivant);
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
        if (mêmeY)
            horizontal(S, E, D, genre(c - 1), genre(c + 1));
        else
            vertical(S, E, D, genre(c - 1), genre(c + 1));
    } else if (!oblique(S, E)) {
        return std::nullopt;
    }
    if (m_tracé.refusée())
        return std::nullopt;
    m_résultat.yDépart = m_yMin;
    return m_résultat;
}

void CalculGrille::horizontal(QPointF S, QPointF E, double D, const QString& précédent, const QString& suivant)
{
    const double P = m_p.pas;
    CodesGrille& codes = *m_résultat.codes;
    const double y = S.y();
    const auto horizontale = [&](double Y) { return m_tracé.ligne(m_xMin, Y, m_xMax, Y); };
    const auto verticale = [&](double X) { return m_tracé.ligne(X, m_yMin, X, m_yMax); };
    const double yMax = m_yMax, yMin = m_yMin, xMax = m_xMax, xMin = m_xMin;
    codes.marqueY = Dispo;
    if (y - m_yMin < m_yMax - y) {
        codes.origineY = QStringLiteral("3");
        famille(m_yMin + D, P, [yMax](double Y) { return Y <= yMax; }, horizontale);
    } else {
        codes.origineY = QStringLiteral("4");
        famille(m_yMax - D, -P, [yMin](double Y) { return Y >= yMin; }, horizontale);
    }
    // Le mur au bout gauche du côté, puis celui au bout droit.
    const bool sÀGauche = S.x() < E.x();
    const QString gauche = sÀGauche ? précédent : suivant;
    const QString droite = sÀGauche ? suivant : précédent;
    codes.marqueX = Dispo;
    const auto depuisLaGauche = [&](double e) {
        codes.origineX = QStringLiteral("1");
        famille(xMin + e, P, [xMax](double X) { return X <= xMax; }, verticale);
    };
    const auto depuisLaDroite = [&](double e) {
        codes.origineX = QStringLiteral("2");
        famille(xMax - e, -P, [xMin](double X) { return X >= xMin; }, verticale);
    };
    if (gauche == GenresParoi::Extérieure)
        depuisLaGauche(m_p.distanceExtérieure);
    else if (droite == GenresParoi::Extérieure)
        depuisLaDroite(m_p.distanceExtérieure);
    else if (gauche == GenresParoi::Intérieure)
        depuisLaGauche(m_p.distanceIntérieure);
    else if (droite == GenresParoi::Intérieure)
        depuisLaDroite(m_p.distanceIntérieure);
    else
        depuisLaGauche(0);
}

void CalculGrille::vertical(QPointF S, QPointF E, double D, const QString& précédent, const QString& suivant)
{
    const double P = m_p.pas;
    CodesGrille& codes = *m_résultat.codes;
    const double x = S.x();
    const auto horizontale = [&](double Y) { return m_tracé.ligne(m_xMin, Y, m_xMax, Y); };
    const auto verticale = [&](double X) { return m_tracé.ligne(X, m_yMin, X, m_yMax); };
    const double yMax = m_yMax, yMin = m_yMin, xMax = m_xMax, xMin = m_xMin;
    codes.marqueX = Dispo;
    if (x - m_xMin < m_xMax - x) {
        codes.origineX = QStringLiteral("1");
        famille(m_xMin + D, P, [xMax](double X) { return X <= xMax; }, verticale);
    } else {
        codes.origineX = QStringLiteral("2");
        famille(m_xMax - D, -P, [xMin](double X) { return X >= xMin; }, verticale);
    }
    // Le mur au bout bas du côté, puis celui au bout haut.
    const bool sEnHaut = S.y() < E.y();
    const QString haut = sEnHaut ? précédent : suivant;
    const QString bas = sEnHaut ? suivant : précédent;
    codes.marqueY = Dispo;
    const auto depuisLeBas = [&](double e) {
        codes.origineY = QStringLiteral("4");
        famille(yMax - e, -P, [yMin](double Y) { return Y >= yMin; }, horizontale);
    };
    const auto depuisLeHaut = [&](double e) {
        codes.origineY = QStringLiteral("3");
        famille(yMin + e, P, [yMax](double Y) { return Y <= yMax; }, horizontale);
    };
    if (bas == GenresParoi::Extérieure)
        depuisLeBas(m_p.distanceExtérieure);
    else if (haut == GenresParoi::Extérieure)
        depuisLeHaut(m_p.distanceExtérieure);
    else if (bas == GenresParoi::Intérieure)
        depuisLeBas(m_p.distanceIntérieure);
    else if (haut == GenresParoi::Intérieure)
        depuisLeHaut(m_p.distanceIntérieure);
    else
        depuisLeHaut(0);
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

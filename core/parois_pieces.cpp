#include "core/parois_pieces.h"

#include "core/conversion_entier.h"
#include "core/enregistrement_piece.h"

#include "core/enregistrements.h"
#include "core/geometrie.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"

#include <algorithm>
#include <cmath>

namespace {

const QString PrimitiveLigne = QStringLiteral("Line");

// Les deux tests d'un trait sous un point : boîte élargie puis distance à la droite. Un
// trait de longueur nulle n'a pas de droite : il n'est jamais trouvé.
bool traitSousPoint(double x, double y, QPointF p, QPointF q)
{
    using namespace TolerancesParois;
    if (x < std::min(p.x(), q.x()) - Boîte || x > std::max(p.x(), q.x()) + Boîte)
        return false;
    if (y < std::min(p.y(), q.y()) - Boîte || y > std::max(p.y(), q.y()) + Boîte)
        return false;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double longueur = std::sqrt(dx * dx + dy * dy);
    if (longueur == 0)
        return false;
    return std::fabs((x - p.x()) * dy - (y - p.y()) * dx) / longueur < Droite;
}

// Les deux bouts du trait dans la bande du côté (a, b).
bool dansBande(QPointF a, QPointF b, QPointF p, QPointF q)
{
    const auto distance = [&](QPointF m) {
        return DistancePointDroite(float(m.x()), float(m.y()), float(a.x()), float(a.y()), float(b.x()),
                                   float(b.y()));
    };
    return distance(p) <= TolerancesParois::Bande && distance(q) <= TolerancesParois::Bande;
}

// Intervalle commun sur un axe ; faux quand il est vide, ou réduit à un point sans que l'un
// des deux intervalles contienne l'autre.
bool intervalleCommun(double s1, double s2, double w1, double w2, double& bas, double& haut)
{
    if (s1 > s2)
        std::swap(s1, s2);
    if (w1 > w2)
        std::swap(w1, w2);
    bas = std::max(s1, w1);
    haut = std::min(s2, w2);
    if (bas > haut)
        return false;
    if (bas == haut) {
        const bool muretDansCôté = w1 >= s1 && w2 <= s2;
        const bool côtéDansMur = s1 >= w1 && s2 <= w2;
        return muretDansCôté || côtéDansMur;
    }
    return true;
}

QPointF bout1(const ModèlePlan& plan, int k)
{
    return {plan.ObjetX1[k].nombre(), plan.ObjetY1[k].nombre()};
}

QPointF bout2(const ModèlePlan& plan, int k)
{
    return {plan.ObjetX2[k].nombre(), plan.ObjetY2[k].nombre()};
}

bool estLigne(const ModèlePlan& plan, int k)
{
    return plan.ObjetPrimitive[k].texte() == PrimitiveLigne;
}

// Type de l'objet k quand c'est un mur extérieur ou une cloison tracés en « Line » ; vide
// sinon.
QString typeDeParoi(const ModèlePlan& plan, int k)
{
    if (!estLigne(plan, k))
        return {};
    const QString type = plan.ObjetType[k].texte();
    return type == TypeMurExtérieur || type == TypeCloison ? type : QString();
}

QString genreDuType(const QString& type)
{
    if (type == TypeMurExtérieur)
        return GenresParoi::Extérieure;
    if (type == TypeCloison)
        return GenresParoi::Intérieure;
    return GenresParoi::Vide;
}

void appelleSiLeLong(QPointF a, QPointF b, qint16 indice, const QString& type, QPointF p, QPointF q,
                     const RappelParoiLeLong& rappel)
{
    if (!dansBande(a, b, p, q))
        return;
    if (const std::optional<double> l = LongueurCommune(a, b, p, q))
        rappel({indice, type, *l / 100.0});
}

} // namespace

ParoiAuPoint ChercheParoiAuPoint(const ModèlePlan& plan, double x, double y, bool paroisSeules)
{
    ParoiAuPoint r;
    r.indice = plan.IndiceObjetEnCours();
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        if (!estLigne(plan, k))
            continue;
        const QString type = plan.ObjetType[k].texte();
        const QString genre = genreDuType(type);
        if (paroisSeules && genre == GenresParoi::Vide)
            continue;
        if (!traitSousPoint(x, y, bout1(plan, k), bout2(plan, k)))
            continue;
        r.genre = genre;
        r.indice = qint16(k);
        return r;
    }
    return r;
}

std::optional<double> LongueurCommune(QPointF a, QPointF b, QPointF p, QPointF q)
{
    double xBas = 0, xHaut = 0, yBas = 0, yHaut = 0;
    if (!intervalleCommun(a.x(), b.x(), p.x(), q.x(), xBas, xHaut))
        return std::nullopt;
    if (!intervalleCommun(a.y(), b.y(), p.y(), q.y(), yBas, yHaut))
        return std::nullopt;
    return std::hypot(xHaut - xBas, yHaut - yBas);
}

void EcritDépersCôté(const ModèlePlan& plan, QPointF a, QPointF b, const RappelParoiLeLong& rappel)
{
    if (a == b)
        return;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (const QString type = typeDeParoi(plan, k); !type.isEmpty())
            appelleSiLeLong(a, b, qint16(k), type, bout1(plan, k), bout2(plan, k), rappel);
}

// --- Index ---------------------------------------------------------------------------------

namespace {
// Côté des cases de l'index, unités du plan (5 m).
constexpr double CôtéCase = 500;
// Au-delà, les cases seraient trop nombreuses pour l'étendue du plan : elles grandissent.
constexpr int CasesMaximum = 1 << 20;
} // namespace

IndexParois::IndexParois(const ModèlePlan& plan)
    : m_indiceEnCours(plan.IndiceObjetEnCours())
{
    double xMax = 0, yMax = 0;
    bool premier = true;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString type = typeDeParoi(plan, k);
        if (type.isEmpty())
            continue;
        const Trait t{qint16(k), bout1(plan, k), bout2(plan, k), type == TypeMurExtérieur};
        if (!std::isfinite(t.p.x()) || !std::isfinite(t.p.y()) || !std::isfinite(t.q.x())
            || !std::isfinite(t.q.y()))
            continue;
        m_traits.append(t);
        const double x1 = std::min(t.p.x(), t.q.x()), x2 = std::max(t.p.x(), t.q.x());
        const double y1 = std::min(t.p.y(), t.q.y()), y2 = std::max(t.p.y(), t.q.y());
        if (premier) {
            m_xMin = x1, m_yMin = y1, xMax = x2, yMax = y2;
            premier = false;
        } else {
            m_xMin = std::min(m_xMin, x1), m_yMin = std::min(m_yMin, y1);
            xMax = std::max(xMax, x2), yMax = std::max(yMax, y2);
        }
    }
    if (m_traits.isEmpty())
        return;
    const double marge = std::max(TolerancesParois::Boîte, TolerancesParois::Bande);
    m_xMin -= marge, m_yMin -= marge, xMax += marge, yMax += marge;
    double côté = CôtéCase;
    while (((xMax - m_xMin) / côté + 1) * ((yMax - m_yMin) / côté + 1) > CasesMaximum)
        côté *= 2;
    m_côté = côté;
    // Une étendue qui n'est pas un nombre (coordonnée infinie) tient en une case.
    m_colonnes = EnEntier<int>((xMax - m_xMin) / côté, Arrondi::VersZéro).value_or(0) + 1;
    m_lignes = EnEntier<int>((yMax - m_yMin) / côté, Arrondi::VersZéro).value_or(0) + 1;
    m_cases.resize(qsizetype(m_colonnes) * m_lignes);
    for (int i = 0; i < m_traits.size(); ++i) {
        const Trait& t = m_traits[i];
        const int c1 = caseX(std::min(t.p.x(), t.q.x()) - marge), c2 = caseX(std::max(t.p.x(), t.q.x()) + marge);
        const int l1 = caseY(std::min(t.p.y(), t.q.y()) - marge), l2 = caseY(std::max(t.p.y(), t.q.y()) + marge);
        for (int l = l1; l <= l2; ++l)
            for (int c = c1; c <= c2; ++c)
                m_cases[qsizetype(l) * m_colonnes + c].append(i);
    }
}

int IndexParois::caseX(double x) const
{
    return std::clamp(EnEntierBorné<int>((x - m_xMin) / m_côté, Arrondi::Inférieur), 0, m_colonnes - 1);
}

int IndexParois::caseY(double y) const
{
    return std::clamp(EnEntierBorné<int>((y - m_yMin) / m_côté, Arrondi::Inférieur), 0, m_lignes - 1);
}

QList<int> IndexParois::traitsDans(double xMin, double yMin, double xMax, double yMax) const
{
    QList<int> r;
    if (m_cases.isEmpty())
        return r;
    const int c1 = caseX(xMin), c2 = caseX(xMax), l1 = caseY(yMin), l2 = caseY(yMax);
    for (int l = l1; l <= l2; ++l)
        for (int c = c1; c <= c2; ++c)
            r += m_cases[qsizetype(l) * m_colonnes + c];
    // Par indice croissant, chaque trait une fois : les traits sont rangés dans cet ordre.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

ParoiAuPoint IndexParois::chercheAuPoint(double x, double y) const
{
    ParoiAuPoint r;
    r.indice = m_indiceEnCours;
    for (int i : traitsDans(x, y, x, y)) {
        const Trait& t = m_traits[i];
        if (!traitSousPoint(x, y, t.p, t.q))
            continue;
        r.genre = t.extérieur ? GenresParoi::Extérieure : GenresParoi::Intérieure;
        r.indice = t.indice;
        return r;
    }
    return r;
}

void IndexParois::paroisLeLong(QPointF a, QPointF b, const RappelParoiLeLong& rappel) const
{
    if (a == b)
        return;
    for (int i : traitsDans(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                            std::max(a.y(), b.y()))) {
        const Trait& t = m_traits[i];
        appelleSiLeLong(a, b, t.indice, t.extérieur ? TypeMurExtérieur : TypeCloison, t.p, t.q, rappel);
    }
}

// --- Pièces ---------------------------------------------------------------------------------

std::optional<double> HauteurMoyennePièce(const ModèlePlan& plan, const IndexParois& index,
                                          const QList<QPointF>& sommets)
{
    double somme = 0;
    int nombre = 0;
    const qsizetype n = sommets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF milieu = (sommets[i] + sommets[(i + 1) % n]) / 2.0;
        const ParoiAuPoint p = index.chercheAuPoint(milieu.x(), milieu.y());
        if (p.genre == GenresParoi::Vide)
            continue;
        const std::optional<QString> hauteur = Champ(plan.ObjetParoi[p.indice], 4, SéparateurParties);
        if (!hauteur)
            continue;
        somme += ValeurNumérique(*hauteur);
        ++nombre;
    }
    if (somme == 0 || nombre == 0)
        return std::nullopt;
    return somme / nombre;
}

void LectureNomTempératurePièce(const ModèlePlan& plan, int indice, QString& nom, QString& température)
{
    if (indice < 0 || indice >= plan.ObjetPièce.size())
        return;
    const QString& enregistrement = plan.ObjetPièce[indice];
    if (enregistrement.isEmpty())
        return;
    if (const std::optional<QString> n = Champ(enregistrement, 3))
        nom = NomMontré(*n);
    if (const std::optional<QString> t = Champ(enregistrement, 5))
        température = *t;
}

QList<QPointF> SommetsPièce(const QString& x1, const QString& y1)
{
    // Le contour s'arrête à la première entrée vide (ou qui n'est pas un nombre).
    const QList<double> xs = EntréesNumériques(x1);
    const QList<double> ys = EntréesNumériques(y1);
    QList<QPointF> sommets;
    sommets.reserve(xs.size());
    for (qsizetype i = 0; i < xs.size(); ++i)
        sommets.append({xs[i], i < ys.size() ? ys[i] : 0.0});
    return sommets;
}

double AirePièce(const QList<QPointF>& sommets)
{
    const qsizetype n = sommets.size();
    if (n < 3)
        return 0;
    double xBas = sommets[0].x(), yBas = sommets[0].y();
    for (const QPointF& s : sommets)
        xBas = std::min(xBas, s.x()), yBas = std::min(yBas, s.y());
    QList<float> x, y;
    for (const QPointF& s : sommets) {
        x.append(float((s.x() - xBas) / 100.0));
        y.append(float((s.y() - yBas) / 100.0));
    }
    float s1 = 0, s2 = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        s1 += x[i] * y[j];
        s2 += y[i] * x[j];
    }
    return std::fabs(double(s2 - s1)) / 2.0;
}

#include "core/parois_pieces.h"

#include "core/aire_commune.h"
#include "core/conversion_entier.h"
#include "core/enregistrement_piece.h"

#include "core/enregistrements.h"
#include "core/geometrie.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// des deux intervalles contienne l'autre. Les bornes se comparent à `Confondues` près.
bool intervalleCommun(double s1, double s2, double w1, double w2, double& bas, double& haut)
{
    using TolerancesParois::Confondues;
    if (s1 > s2)
        std::swap(s1, s2);
    if (w1 > w2)
        std::swap(w1, w2);
    bas = std::max(s1, w1);
    haut = std::min(s2, w2);
    if (bas > haut + Confondues)
        return false;
    if (haut - bas <= Confondues) {
        // Un seul point : rien de long sur cet axe.
        haut = bas;
        const bool muretDansCôté = w1 >= s1 - Confondues && w2 <= s2 + Confondues;
        const bool côtéDansMur = s1 >= w1 - Confondues && s2 <= w2 + Confondues;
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
    const std::optional<double> l = LongueurCommune(a, b, p, q);
    if (!l)
        return;
    // Le côté projeté sur le mur, borné à ses bouts.
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double longueur = std::hypot(dx, dy);
    double ta = 0, tb = 0;
    if (longueur > 0) {
        ta = ((a.x() - p.x()) * dx + (a.y() - p.y()) * dy) / longueur;
        tb = ((b.x() - p.x()) * dx + (b.y() - p.y()) * dy) / longueur;
    }
    ParoiLeLong r{indice, type, *l / 100.0};
    r.début = std::clamp(std::min(ta, tb), 0.0, longueur);
    r.fin = std::clamp(std::max(ta, tb), 0.0, longueur);
    r.mêmeSens = tb >= ta;
    // Le mur projeté sur le côté, borné à ses bouts.
    const double ex = b.x() - a.x(), ey = b.y() - a.y();
    const double lc = std::hypot(ex, ey);
    if (lc > 0) {
        const double tp = ((p.x() - a.x()) * ex + (p.y() - a.y()) * ey) / lc;
        const double tq = ((q.x() - a.x()) * ex + (q.y() - a.y()) * ey) / lc;
        r.surCôtéDe = std::clamp(std::min(tp, tq), 0.0, lc);
        r.surCôtéÀ = std::clamp(std::max(tp, tq), 0.0, lc);
    }
    rappel(r);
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

CasesPlan::CasesPlan(const QList<Boîte>& boîtes, double marge)
{
    if (boîtes.isEmpty())
        return;
    double xMax = 0, yMax = 0;
    m_xMin = boîtes.first().gauche, m_yMin = boîtes.first().haut;
    xMax = boîtes.first().droite, yMax = boîtes.first().bas;
    for (const Boîte& b : boîtes) {
        m_xMin = std::min(m_xMin, b.gauche), m_yMin = std::min(m_yMin, b.haut);
        xMax = std::max(xMax, b.droite), yMax = std::max(yMax, b.bas);
    }
    m_xMin -= marge, m_yMin -= marge, xMax += marge, yMax += marge;
    double côté = CôtéCase;
    while (((xMax - m_xMin) / côté + 1) * ((yMax - m_yMin) / côté + 1) > CasesMaximum)
        côté *= 2;
    m_côté = côté;
    // Une étendue qui n'est pas un nombre (coordonnée infinie) tient en une case.
    m_colonnes = EnEntier<int>((xMax - m_xMin) / côté, Arrondi::VersZéro).value_or(0) + 1;
    m_lignes = EnEntier<int>((yMax - m_yMin) / côté, Arrondi::VersZéro).value_or(0) + 1;
    m_cases.resize(qsizetype(m_colonnes) * m_lignes);
    for (int i = 0; i < boîtes.size(); ++i) {
        const Boîte& b = boîtes[i];
        const int c1 = caseX(b.gauche - marge), c2 = caseX(b.droite + marge);
        const int l1 = caseY(b.haut - marge), l2 = caseY(b.bas + marge);
        for (int l = l1; l <= l2; ++l)
            for (int c = c1; c <= c2; ++c)
                m_cases[qsizetype(l) * m_colonnes + c].append(i);
    }
}

int CasesPlan::caseX(double x) const
{
    return std::clamp(EnEntierBorné<int>((x - m_xMin) / m_côté, Arrondi::Inférieur), 0, m_colonnes - 1);
}

int CasesPlan::caseY(double y) const
{
    return std::clamp(EnEntierBorné<int>((y - m_yMin) / m_côté, Arrondi::Inférieur), 0, m_lignes - 1);
}

QList<int> CasesPlan::près(double xMin, double yMin, double xMax, double yMax) const
{
    QList<int> r;
    if (m_cases.isEmpty())
        return r;
    const int c1 = caseX(xMin), c2 = caseX(xMax), l1 = caseY(yMin), l2 = caseY(yMax);
    for (int l = l1; l <= l2; ++l)
        for (int c = c1; c <= c2; ++c)
            r += m_cases[qsizetype(l) * m_colonnes + c];
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

IndexParois::IndexParois(const ModèlePlan& plan)
    : m_indiceEnCours(plan.IndiceObjetEnCours())
{
    QList<CasesPlan::Boîte> boîtes;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString type = typeDeParoi(plan, k);
        if (type.isEmpty())
            continue;
        const Trait t{qint16(k), bout1(plan, k), bout2(plan, k), type == TypeMurExtérieur};
        if (!std::isfinite(t.p.x()) || !std::isfinite(t.p.y()) || !std::isfinite(t.q.x())
            || !std::isfinite(t.q.y()))
            continue;
        m_traits.append(t);
        boîtes.append({std::min(t.p.x(), t.q.x()), std::min(t.p.y(), t.q.y()), std::max(t.p.x(), t.q.x()),
                       std::max(t.p.y(), t.q.y())});
    }
    // Par indice croissant : les traits sont rangés dans cet ordre.
    m_cases = CasesPlan(boîtes, std::max(TolerancesParois::Boîte, TolerancesParois::Bande));
}

ParoiAuPoint IndexParois::chercheAuPoint(double x, double y) const
{
    ParoiAuPoint r;
    r.indice = m_indiceEnCours;
    for (int i : m_cases.près(x, y, x, y)) {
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
    for (int i : m_cases.près(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                              std::max(a.y(), b.y()))) {
        const Trait& t = m_traits[i];
        appelleSiLeLong(a, b, t.indice, t.extérieur ? TypeMurExtérieur : TypeCloison, t.p, t.q, rappel);
    }
}

void IndexParois::traitsPrès(double xMin, double yMin, double xMax, double yMax, const RappelTrait& rappel) const
{
    for (int i : m_cases.près(xMin, yMin, xMax, yMax)) {
        const Trait& t = m_traits[i];
        rappel(t.indice, t.p, t.q, t.extérieur);
    }
}

namespace {

// Le mur (p, q) est-il parallèle au côté (a, b) et près de lui ? Les distances à la droite
// du mur des deux bouts de la partie du côté en face du mur, quand elles sont à
// `Voisinage` au plus.
std::optional<IndexParois::MurPrès> MurPrèsDuCôté(QPointF a, QPointF b, qint16 indice, QPointF p, QPointF q)
{
    using namespace TolerancesParois;
    const QPointF côté = b - a, mur = q - p;
    const double lc = std::hypot(côté.x(), côté.y()), lm = std::hypot(mur.x(), mur.y());
    if (!(lc > 0) || !(lm > 0) || !std::isfinite(lc) || !std::isfinite(lm))
        return std::nullopt;
    const double sinus = std::fabs(côté.x() * mur.y() - côté.y() * mur.x()) / (lc * lm);
    if (sinus > Parallèle)
        return std::nullopt;
    // Le côté projeté sur le mur ; la partie en face du mur, bornée à ses bouts.
    const QPointF u = mur / lm;
    const auto sur = [&](QPointF m) { return (m.x() - p.x()) * u.x() + (m.y() - p.y()) * u.y(); };
    const double ta = sur(a), tb = sur(b);
    const double début = std::max(std::min(ta, tb), 0.0), fin = std::min(std::max(ta, tb), lm);
    // Bout à bout, ou à peine en face : le mur n'est pas le long du côté.
    if (fin - début < 1)
        return std::nullopt;
    // Le point du côté en face de la place t du mur, et sa distance à la droite du mur.
    const auto distance = [&](double t) {
        const QPointF m = a + côté * ((t - ta) / (tb - ta));
        return std::fabs((m.x() - p.x()) * u.y() - (m.y() - p.y()) * u.x());
    };
    const double d1 = distance(début), d2 = distance(fin);
    if (std::max(d1, d2) > Voisinage)
        return std::nullopt;
    return IndexParois::MurPrès{indice, std::min(d1, d2), std::max(d1, d2)};
}

} // namespace

std::optional<IndexParois::MurPrès> IndexParois::murPrès(QPointF a, QPointF b) const
{
    const double marge = TolerancesParois::Voisinage;
    std::optional<MurPrès> r;
    for (int i : m_cases.près(std::min(a.x(), b.x()) - marge, std::min(a.y(), b.y()) - marge,
                              std::max(a.x(), b.x()) + marge, std::max(a.y(), b.y()) + marge)) {
        const Trait& t = m_traits[i];
        const std::optional<MurPrès> m = MurPrèsDuCôté(a, b, t.indice, t.p, t.q);
        if (m && (!r || m->à < r->à || (m->à == r->à && m->indice < r->indice)))
            r = m;
    }
    return r;
}

// --- Les pièces le long des murs, et leurs baies ---------------------------------------------

namespace {

const QString TypeSurface = QStringLiteral("Surface");

// Deux places sur un mur à moins d'un dixième de millimètre l'une de l'autre sont la même :
// une longueur tapée ou un point accroché n'a pas à tomber juste au binaire près.
constexpr double ÉcartPlace = TolerancesParois::Confondues;

// Une zone d'une face du mur, de `bas` (exclu) à `haut` (compris), et les tronçons qui y
// prennent les marques.
struct Zone {
    double bas, haut;
    QList<int> tronçons;
};

// Les zones d'une face que ses tronçons couvrent (indices dans `tronçons`, de longueur non
// nulle), d'un bout à l'autre de chaque tronçon ; une place qu'aucun tronçon ne couvre
// n'est dans aucune zone.
QList<Zone> ZonesDeLaFace(const QList<TronçonMur>& tronçons, const QList<int>& face)
{
    QList<double> bornes;
    for (int i : face)
        bornes << tronçons[i].début << tronçons[i].fin;
    std::sort(bornes.begin(), bornes.end());
    QList<double> uniques;
    for (double b : bornes)
        if (uniques.isEmpty() || b - uniques.last() > ÉcartPlace)
            uniques << b;
    QList<Zone> zones;
    for (qsizetype j = 0; j + 1 < uniques.size(); ++j) {
        const double bas = uniques[j], haut = uniques[j + 1];
        QList<int> dessus;
        for (int i : face)
            if (tronçons[i].début <= bas + ÉcartPlace && tronçons[i].fin >= haut - ÉcartPlace)
                dessus << i;
        if (!dessus.isEmpty())
            zones.append({bas, haut, dessus});
    }
    return zones;
}

} // namespace

int SensContour(const QList<QPointF>& sommets)
{
    double somme = 0;
    const qsizetype n = sommets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = sommets[i];
        const QPointF& b = sommets[(i + 1) % n];
        somme += a.x() * b.y() - b.x() * a.y();
    }
    return somme >= 0 ? 1 : -1;
}

double PlaceMarqueBaie(int k, int n)
{
    return double(k) / (double(n) + 1);
}

namespace {

using Intervalle = std::pair<double, double>;

// Ce qui reste de `restes` (intervalles disjoints) hors de [de, à] ; la longueur ôtée dans
// `ôtée`.
QList<Intervalle> Ôte(const QList<Intervalle>& restes, double de, double à, double& ôtée)
{
    QList<Intervalle> r;
    ôtée = 0;
    for (const Intervalle& x : restes) {
        const double d = std::max(x.first, de), f = std::min(x.second, à);
        if (f <= d) {
            r.append(x);
            continue;
        }
        ôtée += f - d;
        if (d > x.first)
            r.append({x.first, d});
        if (f < x.second)
            r.append({f, x.second});
    }
    return r;
}

} // namespace

ParoiLeLong PartieDeLaParoi(const ParoiLeLong& p, double début, double fin)
{
    const double surLeMur = p.fin - p.début, surLeCôté = p.surCôtéÀ - p.surCôtéDe;
    if (!(surLeMur > 0))
        return p;
    ParoiLeLong r = p;
    r.début = début;
    r.fin = fin;
    r.longueurM = p.longueurM * (fin - début) / surLeMur;
    // Le mur et le côté sont parallèles (les bouts du mur dans la bande du côté) : une place
    // sur l'un est une place sur l'autre, dans le sens où le mur va le long du côté.
    const double k = surLeCôté / surLeMur;
    if (p.mêmeSens) {
        r.surCôtéDe = p.surCôtéDe + (début - p.début) * k;
        r.surCôtéÀ = p.surCôtéDe + (fin - p.début) * k;
    } else {
        r.surCôtéDe = p.surCôtéDe + (p.fin - fin) * k;
        r.surCôtéÀ = p.surCôtéDe + (p.fin - début) * k;
    }
    return r;
}

void TronçonsPièce(const IndexParois& parois, int pièce, const QList<QPointF>& sommets, const RappelTronçon& rappel,
                   QList<MurSurUnMur>* dessus)
{
    using TolerancesParois::PartieNégligeable;
    const qsizetype n = sommets.size();
    if (n == 0)
        return;
    const int sens = SensContour(sommets);
    QList<ParoiLeLong> leLong;
    QList<std::pair<qint16, Intervalle>> pris;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = sommets[i], b = sommets[(i + 1) % n];
        leLong.clear();
        parois.paroisLeLong(a, b, [&](const ParoiLeLong& p) { leLong.append(p); });
        pris.clear();
        for (const ParoiLeLong& p : leLong) {
            const int face = p.mêmeSens ? sens : -sens;
            // Sur le côté, ce que les murs d'avant (d'indice plus petit) n'y ont pas déjà pris.
            QList<Intervalle> restes{{p.surCôtéDe, p.surCôtéÀ}};
            bool recouvert = false;
            for (const auto& [sous, x] : pris) {
                const double de = std::max(x.first, p.surCôtéDe), à = std::min(x.second, p.surCôtéÀ);
                if (à - de < PartieNégligeable)
                    continue;
                double ôtée = 0;
                restes = Ôte(restes, de, à, ôtée);
                recouvert = true;
                if (dessus && ôtée > 0)
                    dessus->append({int(i), p.indice, sous, ôtée});
            }
            pris.append({p.indice, {p.surCôtéDe, p.surCôtéÀ}});
            if (!recouvert) {
                rappel(p, {pièce, int(i), face, p.début, p.fin});
                continue;
            }
            // Les restes, des places du côté aux places du mur.
            const double surLeCôté = p.surCôtéÀ - p.surCôtéDe;
            const double k = surLeCôté > 0 ? (p.fin - p.début) / surLeCôté : 0;
            for (const Intervalle& x : restes) {
                if (x.second - x.first < PartieNégligeable)
                    continue;
                const double début = p.mêmeSens ? p.début + (x.first - p.surCôtéDe) * k
                                                 : p.fin - (x.second - p.surCôtéDe) * k;
                const double fin = p.mêmeSens ? p.début + (x.second - p.surCôtéDe) * k
                                               : p.fin - (x.first - p.surCôtéDe) * k;
                const ParoiLeLong partie = PartieDeLaParoi(p, début, fin);
                rappel(partie, {pièce, int(i), face, partie.début, partie.fin});
            }
        }
    }
}

namespace {

// La boîte des sommets d'une pièce ; rien sans sommet ou pour une coordonnée infinie.
std::optional<CasesPlan::Boîte> BoîteDesSommets(const QList<QPointF>& sommets)
{
    if (sommets.isEmpty())
        return std::nullopt;
    CasesPlan::Boîte b{sommets[0].x(), sommets[0].y(), sommets[0].x(), sommets[0].y()};
    for (const QPointF& s : sommets)
        b = {std::min(b.gauche, s.x()), std::min(b.haut, s.y()), std::max(b.droite, s.x()), std::max(b.bas, s.y())};
    if (!std::isfinite(b.gauche) || !std::isfinite(b.haut) || !std::isfinite(b.droite) || !std::isfinite(b.bas))
        return std::nullopt;
    return b;
}

} // namespace

TronçonsMurs::TronçonsMurs(const ModèlePlan& plan, const IndexParois& parois)
    : TronçonsMurs(plan, parois, 0, {})
{
}

TronçonsMurs::TronçonsMurs(const ModèlePlan& plan, const IndexParois& parois, int pièce, const QList<QPointF>& contour)
    : m_plan(plan)
    , m_parois(parois)
    , m_pièceDonnée(pièce)
    , m_contourDonné(contour)
{
    // La boîte de chaque pièce, lue de ses sommets : ceux que le calcul parcourt.
    QList<CasesPlan::Boîte> boîtes;
    bool donnéeRangée = false;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        if (k == pièce) {
            if (const std::optional<CasesPlan::Boîte> b = BoîteDesSommets(contour)) {
                m_pièces.append(k);
                boîtes.append(*b);
            }
            donnéeRangée = true;
            continue;
        }
        if (plan.ObjetType[k].texte() != TypeSurface)
            continue;
        const QList<QPointF>& sommets =
            *m_contours.insert(k, SommetsPièce(plan.ObjetX1[k].texte(), plan.ObjetY1[k].texte()));
        if (const std::optional<CasesPlan::Boîte> b = BoîteDesSommets(sommets)) {
            m_pièces.append(k);
            boîtes.append(*b);
        }
    }
    if (pièce > 0 && !donnéeRangée)
        if (const std::optional<CasesPlan::Boîte> b = BoîteDesSommets(contour)) {
            m_pièces.append(pièce);
            boîtes.append(*b);
        }
    m_cases = CasesPlan(boîtes, TolerancesParois::Bande);
}

QList<TronçonMur> TronçonsMurs::duMur(int mur) const
{
    const auto déjà = m_tronçons.constFind(mur);
    if (déjà != m_tronçons.cend())
        return *déjà;
    QList<TronçonMur> tronçons;
    if (!m_plan.estObjet(mur))
        return tronçons;
    const QPointF p = bout1(m_plan, mur), q = bout2(m_plan, mur);
    const double marge = TolerancesParois::Bande;
    for (int i : m_cases.près(std::min(p.x(), q.x()) - marge, std::min(p.y(), q.y()) - marge,
                              std::max(p.x(), q.x()) + marge, std::max(p.y(), q.y()) + marge)) {
        const int pièce = m_pièces[i];
        auto parcours = m_parcours.find(pièce);
        if (parcours == m_parcours.end()) {
            parcours = m_parcours.insert(pièce, {});
            TronçonsPièce(m_parois, pièce, contour(pièce),
                          [&](const ParoiLeLong& l, const TronçonMur& t) { parcours->append({l.indice, t}); });
        }
        for (const auto& [m, t] : *parcours)
            if (m == mur)
                tronçons.append(t);
    }
    // Deux pièces tracées l'une sur l'autre, de la même face du mur : celle qui est tracée
    // dans l'autre (un placard dans la chambre) le compte là où elle le longe, quel que soit
    // l'ordre du tracé ; sinon la première tracée (les pièces viennent par indice croissant).
    QList<TronçonMur> r;
    QList<PièceSurPièce> recouvrements;
    // Ce qu'une pièce prend à une autre se lit d'abord des plus grandes : la buanderie tracée
    // dans le garage, et la réserve dans la buanderie, prennent au garage ce que la buanderie
    // couvre, quel que soit l'ordre du tracé.
    // (Deux tronçons ou moins : chacun n'en a qu'un autre, l'ordre n'y fait rien.)
    QList<int> ordre;
    for (int j = 0; j < tronçons.size(); ++j)
        ordre << j;
    if (tronçons.size() > 2)
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](int a, int b) { return aire(tronçons[a].pièce) > aire(tronçons[b].pièce); });
    for (int i = 0; i < tronçons.size(); ++i) {
        const TronçonMur& t = tronçons[i];
        QList<Intervalle> restes{{t.début, t.fin}};
        bool recouvert = false;
        for (int j : ordre) {
            const TronçonMur& u = tronçons[j];
            if (j == i || u.pièce == t.pièce || u.face != t.face)
                continue;
            if (std::max(u.début, t.début) + TolerancesParois::PartieNégligeable > std::min(u.fin, t.fin))
                continue;
            if (!passeAvant(u.pièce, t.pièce))
                continue;
            const double de = std::max(u.début, t.début), à = std::min(u.fin, t.fin);
            if (à - de < TolerancesParois::PartieNégligeable)
                continue;
            double ôtée = 0;
            const QList<Intervalle> avant = restes;
            restes = Ôte(restes, de, à, ôtée);
            recouvert = true;
            // Ce que cette pièce-là a pris, morceau par morceau.
            for (const Intervalle& x : avant) {
                const double d = std::max(x.first, de), f = std::min(x.second, à);
                if (f > d)
                    recouvrements.append({mur, t.pièce, t.côté, u.pièce, d, f, dans(u.pièce, t.pièce)});
            }
        }
        if (!recouvert) {
            r.append(t);
            continue;
        }
        for (const Intervalle& x : restes)
            if (x.second - x.first >= TolerancesParois::PartieNégligeable) {
                TronçonMur morceau = t;
                morceau.début = x.first;
                morceau.fin = x.second;
                r.append(morceau);
            }
    }
    if (!recouvrements.isEmpty())
        m_recouvrements.insert(mur, recouvrements);
    m_tronçons.insert(mur, r);
    return r;
}

double TronçonsMurs::aire(int pièce) const
{
    if (const auto lue = m_aires.constFind(pièce); lue != m_aires.cend())
        return *lue;
    return *m_aires.insert(pièce, AirePolygone(contour(pièce)));
}

QList<TronçonMur> TronçonsMurs::autour(int mur) const
{
    if (const auto déjà = m_autour.constFind(mur); déjà != m_autour.cend())
        return *déjà;
    QList<TronçonMur> r;
    const QList<TronçonMur> tronçons = duMur(mur);
    const QPointF p = m_plan.estObjet(mur) ? bout1(m_plan, mur) : QPointF(),
                  q = m_plan.estObjet(mur) ? bout2(m_plan, mur) : QPointF();
    const double longueur = std::hypot(q.x() - p.x(), q.y() - p.y());
    if (tronçons.isEmpty() || !(longueur > 0) || !std::isfinite(longueur)) {
        m_autour.insert(mur, r);
        return r;
    }
    using TolerancesParois::PartieNégligeable;
    // Le cas ordinaire, une cloison entre deux pièces qui la longent chacune d'un bout à
    // l'autre : aucune partie n'est longée d'une face seule.
    if (tronçons.size() == 2 && tronçons[0].face == -tronçons[1].face
        && std::fabs(tronçons[0].début - tronçons[1].début) < PartieNégligeable
        && std::fabs(tronçons[0].fin - tronçons[1].fin) < PartieNégligeable
        && std::min(tronçons[0].fin, tronçons[1].fin) > std::max(tronçons[0].début, tronçons[1].début)) {
        m_autour.insert(mur, r);
        return r;
    }
    const QPointF u = (q - p) / longueur;
    // Une pièce de la face +1 est à gauche du mur (core : y vers le bas), dans le sens de
    // `gauche` ; l'autre face, de l'autre côté. L'autre face se cherche à deux bandes du mur :
    // hors d'une pièce dont le côté est posé sur lui, même un peu au-delà de son trait.
    const QPointF gauche(-u.y(), u.x());
    const double écart = 2 * TolerancesParois::Bande;
    // Les pièces près du mur, lues la première fois qu'une partie n'est longée que d'une face
    // (une cloison entre deux pièces, le cas ordinaire, n'en a pas besoin).
    QList<int> près;
    bool prèsLues = false;
    const auto lisPrès = [&] {
        if (prèsLues)
            return;
        prèsLues = true;
        for (int i : m_cases.près(std::min(p.x(), q.x()) - écart, std::min(p.y(), q.y()) - écart,
                                  std::max(p.x(), q.x()) + écart, std::max(p.y(), q.y()) + écart))
            près << m_pièces[i];
    };
    for (int face : {1, -1}) {
        // Les parties que la face longe, et l'autre non.
        QList<Intervalle> seules;
        for (const TronçonMur& t : tronçons)
            if (t.face == face)
                seules << Intervalle{t.début, t.fin};
        std::sort(seules.begin(), seules.end());
        QList<Intervalle> jointes;
        for (const Intervalle& x : seules)
            if (!jointes.isEmpty() && x.first <= jointes.last().second + ÉcartPlace)
                jointes.last().second = std::max(jointes.last().second, x.second);
            else
                jointes << x;
        for (const TronçonMur& t : tronçons)
            if (t.face == -face) {
                double ôtée = 0;
                jointes = Ôte(jointes, t.début, t.fin, ôtée);
            }
        for (const Intervalle& x : jointes) {
            if (x.second - x.first < PartieNégligeable)
                continue;
            lisPrès();
            // Les places où un côté d'une pièce coupe le mur : de part et d'autre, l'autre face
            // peut être dans une autre pièce.
            QList<double> places{x.first, x.second};
            for (int k : près) {
                const QList<QPointF> s = contour(k);
                for (qsizetype i = 0, n = s.size(); i < n; ++i) {
                    const QPointF a = s[i] - p, b = s[(i + 1) % n] - p;
                    const double da = a.x() * u.y() - a.y() * u.x(), db = b.x() * u.y() - b.y() * u.x();
                    if ((da > 0) == (db > 0))
                        continue;
                    const double ta = a.x() * u.x() + a.y() * u.y(), tb = b.x() * u.x() + b.y() * u.y();
                    const double t = ta + (tb - ta) * da / (da - db);
                    if (t > x.first + PartieNégligeable && t < x.second - PartieNégligeable)
                        places << t;
                }
            }
            std::sort(places.begin(), places.end());
            for (qsizetype i = 0; i + 1 < places.size(); ++i) {
                const double de = places[i], à = places[i + 1];
                if (à - de < PartieNégligeable)
                    continue;
                const QPointF m = p + u * ((de + à) / 2) - gauche * (face * écart);
                int pièce = 0;
                for (int k : près)
                    if (PointDansLePolygone(m, contour(k)) && (pièce == 0 || aire(k) < aire(pièce)))
                        pièce = k;
                if (pièce == 0)
                    continue;
                if (!r.isEmpty() && r.last().pièce == pièce && r.last().face == -face
                    && std::fabs(r.last().fin - de) <= ÉcartPlace)
                    r.last().fin = à;
                else
                    r.append({pièce, -1, -face, de, à});
            }
        }
    }
    m_autour.insert(mur, r);
    return r;
}

QList<TronçonMur> TronçonsMurs::desDeuxFaces(int mur) const
{
    const QList<TronçonMur> autre = autour(mur);
    return autre.isEmpty() ? duMur(mur) : duMur(mur) + autre;
}

QList<std::pair<int, TronçonMur>> TronçonsMurs::autourDe(int pièce) const
{
    QList<std::pair<int, TronçonMur>> r;
    const std::optional<CasesPlan::Boîte> b = BoîteDesSommets(contour(pièce));
    if (!b)
        return r;
    // Une cloison tracée dans la pièce entre dans sa boîte plus loin que la bande de ses côtés :
    // un mur le long d'un de ses côtés, ou hors d'elle, n'a pas à être lu.
    using TolerancesParois::Bande;
    QList<int> murs;
    m_parois.traitsPrès(b->gauche, b->haut, b->droite, b->bas, [&](qint16 mur, QPointF p, QPointF q, bool) {
        if (std::max(p.x(), q.x()) > b->gauche + Bande && std::min(p.x(), q.x()) < b->droite - Bande
            && std::max(p.y(), q.y()) > b->haut + Bande && std::min(p.y(), q.y()) < b->bas - Bande)
            murs << mur;
    });
    for (int mur : murs)
        for (const TronçonMur& t : autour(mur))
            if (t.pièce == pièce)
                r.append({mur, t});
    return r;
}

bool TronçonsMurs::dans(int pièce, int autre) const
{
    const quint64 clef = (quint64(quint32(pièce)) << 32) | quint32(autre);
    if (const auto vu = m_dans.constFind(clef); vu != m_dans.cend())
        return *vu;
    // Moins d'un centième de mètre carré hors de l'autre : la pièce est dedans.
    constexpr double AireNégligeable = 100; // unités du plan au carré
    const QList<QPointF> a = contour(pièce), b = contour(autre);
    const double aire = AirePolygone(a);
    const bool r = aire > 0 && AireCommune(a, b) >= aire - AireNégligeable
                && AirePolygone(b) > aire + AireNégligeable;
    m_dans.insert(clef, r);
    return r;
}

bool TronçonsMurs::passeAvant(int pièce, int autre) const
{
    if (dans(pièce, autre))
        return true;
    if (dans(autre, pièce))
        return false;
    return pièce < autre;
}

QList<PièceSurPièce> TronçonsMurs::recouvrements(int mur) const
{
    duMur(mur);
    return m_recouvrements.value(mur);
}

QList<QPointF> TronçonsMurs::contour(int pièce) const
{
    if (pièce == m_pièceDonnée)
        return m_contourDonné;
    if (const auto lu = m_contours.constFind(pièce); lu != m_contours.cend())
        return *lu;
    if (!m_plan.estObjet(pièce))
        return {};
    return SommetsPièce(m_plan.ObjetX1[pièce].texte(), m_plan.ObjetY1[pièce].texte());
}

void TronçonsMurs::piècesPrès(double xMin, double yMin, double xMax, double yMax, const RappelPièce& rappel) const
{
    for (int i : m_cases.près(xMin, yMin, xMax, yMax))
        rappel(m_pièces[i], contour(m_pièces[i]));
}

QList<QList<double>> RépartitBaies(const QList<TronçonMur>& tronçons, double longueurMur, const QList<double>& nombres,
                                   QList<double>* horsDesPièces)
{
    QList<QList<double>> parts(tronçons.size(), QList<double>(nombres.size(), 0.0));
    if (horsDesPièces)
        *horsDesPièces = QList<double>(nombres.size(), 0.0);
    // Les marques de chaque type : autant que son nombre entier, une au moins ; elles se
    // suivent dans l'ordre des types (la marque m, de 1 à total, à m / (total + 1)).
    QList<double> marques, premières;
    double total = 0;
    for (double n : nombres) {
        const double m = n > 0 ? std::max(1.0, double(ArrondiPair(n))) : 0.0;
        premières << total + 1;
        marques << m;
        total += m;
    }
    if (total == 0 || !(longueurMur > 0) || !std::isfinite(total))
        return parts;

    // Le rang de la dernière marque posée avant `place` (ou dessus, à l'écart près).
    const auto rangJusquÀ = [&](double place) {
        return std::clamp(std::floor((place + ÉcartPlace) / longueurMur * (total + 1)), 0.0, total);
    };
    for (int face : {1, -1}) {
        QList<int> surLaFace;
        for (int i = 0; i < tronçons.size(); ++i)
            if (tronçons[i].face == face && tronçons[i].fin - tronçons[i].début > ÉcartPlace)
                surLaFace << i;
        if (surLaFace.isEmpty())
            continue;
        // Les marques de chaque type que la face porte.
        QList<double> portées(nombres.size(), 0.0);
        std::optional<double> hautPrécédent;
        for (const Zone& z : ZonesDeLaFace(tronçons, surLaFace)) {
            // Les marques m de la zone : bas < place(m) ≤ haut ; une zone qui ne suit pas
            // la précédente prend aussi une marque posée juste sur son début.
            const bool suit = hautPrécédent && std::fabs(*hautPrécédent - z.bas) <= ÉcartPlace;
            hautPrécédent = z.haut;
            const double de = rangJusquÀ(suit ? z.bas : z.bas - 2 * ÉcartPlace) + 1, à = rangJusquÀ(z.haut);
            if (à < de)
                continue;
            for (int t = 0; t < nombres.size(); ++t) {
                if (marques[t] == 0)
                    continue;
                const double dedans = std::min(à, premières[t] + marques[t] - 1) - std::max(de, premières[t]) + 1;
                if (dedans <= 0)
                    continue;
                portées[t] += dedans;
                for (int i : z.tronçons)
                    parts[i][t] += nombres[t] * dedans / marques[t];
            }
        }
        if (horsDesPièces)
            for (int t = 0; t < nombres.size(); ++t)
                if (marques[t] > 0)
                    (*horsDesPièces)[t] += nombres[t] * (marques[t] - portées[t]) / marques[t];
    }
    return parts;
}

// --- Pièces ---------------------------------------------------------------------------------

bool CôtéSurUnMur(const IndexParois& index, QPointF a, QPointF b, ParoiAuPoint* auMilieu)
{
    std::optional<ParoiLeLong> premier;
    bool milieuLeLong = false;
    const QPointF milieu = (a + b) / 2.0;
    const ParoiAuPoint auPoint = index.chercheAuPoint(milieu.x(), milieu.y());
    index.paroisLeLong(a, b, [&](const ParoiLeLong& p) {
        if (!premier)
            premier = p;
        if (auPoint.genre != GenresParoi::Vide && p.indice == auPoint.indice)
            milieuLeLong = true;
    });
    if (auMilieu) {
        if (milieuLeLong)
            *auMilieu = auPoint;
        else if (premier)
            *auMilieu = {premier->type == TypeMurExtérieur ? GenresParoi::Extérieure : GenresParoi::Intérieure,
                         premier->indice};
        else
            *auMilieu = auPoint;
    }
    return premier.has_value();
}

QList<CôtéPrèsDUnMur> CôtésPrèsDesMurs(const IndexParois& index, const QList<QPointF>& sommets)
{
    QList<CôtéPrèsDUnMur> r;
    const qsizetype n = sommets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = sommets[i], b = sommets[(i + 1) % n];
        if (CôtéSurUnMur(index, a, b))
            continue;
        if (const std::optional<IndexParois::MurPrès> m = index.murPrès(a, b))
            r.append({int(i), *m});
    }
    return r;
}

PièceEtMurs PlacePièce(const IndexParois& index, const QList<QPointF>& sommets, QList<CôtéPrèsDUnMur>* près)
{
    if (près)
        près->clear();
    const qsizetype n = sommets.size();
    for (qsizetype i = 0; i < n; ++i)
        if (CôtéSurUnMur(index, sommets[i], sommets[(i + 1) % n]))
            return PièceEtMurs::SurDesMurs;
    const QList<CôtéPrèsDUnMur> côtés = CôtésPrèsDesMurs(index, sommets);
    if (côtés.isEmpty())
        return PièceEtMurs::LoinDesMurs;
    if (près)
        *près = côtés;
    return PièceEtMurs::PrèsDesMurs;
}

std::optional<double> HauteurMoyennePièce(const ModèlePlan& plan, const IndexParois& index,
                                          const QList<QPointF>& sommets, const HauteurDuMur& hauteur)
{
    double somme = 0;
    int nombre = 0;
    const qsizetype n = sommets.size();
    for (qsizetype i = 0; i < n; ++i) {
        ParoiAuPoint p;
        if (!CôtéSurUnMur(index, sommets[i], sommets[(i + 1) % n], &p))
            continue;
        // Un mur qui ne compte pas dans les pertes (une hauteur nulle) ne compte pas dans la
        // hauteur de la pièce, donc dans son volume et l'air qu'il donne.
        const std::optional<double> h = hauteur(plan.ObjetParoi[p.indice]);
        if (!h)
            continue;
        somme += *h;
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

QHash<int, QString> NomsDistinctsDesPièces(const ModèlePlan& plan)
{
    QList<std::pair<int, QString>> pièces;
    QHash<QString, int> nombre;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        if (plan.ObjetType.at(k).texte() != QStringLiteral("Surface") || plan.ObjetPièce.at(k).isEmpty())
            continue;
        QString nom, température;
        LectureNomTempératurePièce(plan, k, nom, température);
        pièces.append({k, nom});
        ++nombre[nom];
    }
    QHash<int, QString> noms;
    QHash<QString, int> rang;
    for (const auto& [k, nom] : pièces) {
        const int r = ++rang[nom];
        if (nombre.value(nom) < 2 || nom.isEmpty())
            noms.insert(k, nom);
        else
            noms.insert(k, r == 1 ? QStringLiteral("%1 (1re de ce nom)").arg(nom)
                                  : QStringLiteral("%1 (%2e de ce nom)").arg(nom).arg(r));
    }
    return noms;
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

#include "core/compte_cotes.h"

#include "core/aire_commune.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using Intervalle = std::pair<double, double>;

// La distance du point m à la droite (p, q) ; celle de m à p quand p = q.
double DistanceÀLaDroite(QPointF m, QPointF p, QPointF q)
{
    const QPointF d = q - p;
    const double l = std::hypot(d.x(), d.y());
    if (!(l > 0))
        return std::hypot(m.x() - p.x(), m.y() - p.y());
    return std::fabs((m.x() - p.x()) * d.y() - (m.y() - p.y()) * d.x()) / l;
}

// La distance du point m au segment (p, q).
double DistanceAuSegment(QPointF m, QPointF p, QPointF q)
{
    const QPointF d = q - p;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    const double t = l2 > 0 ? std::clamp(((m.x() - p.x()) * d.x() + (m.y() - p.y()) * d.y()) / l2, 0.0, 1.0) : 0.0;
    const QPointF h = p + d * t;
    return std::hypot(m.x() - h.x(), m.y() - h.y());
}

// La place de m sur le côté (a, b), unités du plan depuis a, `u` la direction unitaire du
// côté.
double Place(QPointF m, QPointF a, QPointF u)
{
    return (m.x() - a.x()) * u.x() + (m.y() - a.y()) * u.y();
}

// Ce que les intervalles `couverts` laissent de [0, longueur], sans les parties
// négligeables.
QList<Intervalle> Découverts(QList<Intervalle> couverts, double longueur)
{
    std::sort(couverts.begin(), couverts.end());
    QList<Intervalle> r;
    double jusquÀ = 0;
    for (const Intervalle& c : couverts) {
        if (c.first - jusquÀ >= TolerancesParois::PartieNégligeable)
            r.append({jusquÀ, c.first});
        jusquÀ = std::max(jusquÀ, c.second);
    }
    if (longueur - jusquÀ >= TolerancesParois::PartieNégligeable)
        r.append({jusquÀ, longueur});
    return r;
}

double DistanceAuContour(QPointF m, const QList<QPointF>& s)
{
    double d = std::numeric_limits<double>::infinity();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i)
        d = std::min(d, DistanceAuSegment(m, s[i], s[(i + 1) % n]));
    return d;
}

double Vectoriel(QPointF u, QPointF v)
{
    return u.x() * v.y() - u.y() * v.x();
}

// La place t (de 0 à 1 sur (p, q)) où le segment (p, q) coupe le segment (c, d) ; rien quand
// ils ne se coupent pas ou sont parallèles.
std::optional<double> Coupe(QPointF p, QPointF q, QPointF c, QPointF d)
{
    const QPointF r = q - p, s = d - c;
    const double den = Vectoriel(r, s);
    if (den == 0)
        return std::nullopt;
    const double t = Vectoriel(c - p, s) / den, u = Vectoriel(c - p, r) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return std::nullopt;
    return t;
}

// Les parties du côté (a, b) le long des côtés des autres pièces ; `quelles` reçoit, quand il est
// donné, la pièce de chacune.
void CouvertsParLesPièces(const TronçonsMurs& pièces, int pièce, QPointF a, QPointF b, QList<Intervalle>& couverts,
                          QList<int>* quelles = nullptr)
{
    using TolerancesParois::Bande;
    const double longueur = std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF u = (b - a) / longueur;
    pièces.piècesPrès(std::min(a.x(), b.x()) - Bande, std::min(a.y(), b.y()) - Bande, std::max(a.x(), b.x()) + Bande,
                      std::max(a.y(), b.y()) + Bande, [&](int autre, const QList<QPointF>& contour) {
                          if (autre == pièce)
                              return;
                          const qsizetype n = contour.size();
                          for (qsizetype j = 0; j < n; ++j) {
                              const QPointF c = contour[j], d = contour[(j + 1) % n];
                              if (DistanceÀLaDroite(c, a, b) > Bande || DistanceÀLaDroite(d, a, b) > Bande)
                                  continue;
                              if (!LongueurCommune(a, b, c, d))
                                  continue;
                              const double tc = Place(c, a, u), td = Place(d, a, u);
                              const double de = std::clamp(std::min(tc, td), 0.0, longueur);
                              const double à = std::clamp(std::max(tc, td), 0.0, longueur);
                              if (à > de) {
                                  couverts.append({de, à});
                                  if (quelles)
                                      quelles->append(autre);
                              }
                          }
                      });
}

// Le mur (p, q) près des parties `parties` du côté (a, b) : en face d'elles, parallèle à
// elles à `ParallèleÀNommer` près et à `VoisinageÀNommer` au plus ; ou dans leur
// prolongement, sur la droite du côté, son bout à `VoisinageÀNommer` au plus.
std::optional<MurPrèsDuCôté> MurPrèsDesParties(qint16 indice, QPointF p, QPointF q, QPointF a, QPointF b,
                                               const QList<Intervalle>& parties)
{
    using namespace TolerancesParois;
    const QPointF côté = b - a, mur = q - p;
    const double lc = std::hypot(côté.x(), côté.y()), lm = std::hypot(mur.x(), mur.y());
    if (!(lc > 0) || !(lm > 0) || !std::isfinite(lm))
        return std::nullopt;
    if (std::fabs(Vectoriel(côté, mur)) / (lc * lm) > ParallèleÀNommer)
        return std::nullopt;
    const QPointF u = côté / lc;
    const double tp = Place(p, a, u), tq = Place(q, a, u);
    const double bas = std::min(tp, tq), haut = std::max(tp, tq);
    std::optional<MurPrèsDuCôté> r;
    const auto retient = [&](double de, double à, bool prolongement, bool avant, bool après) {
        if (!r) {
            r = MurPrèsDuCôté{indice, de, à, prolongement};
        } else {
            r->de = std::min(r->de, de);
            r->à = std::max(r->à, à);
            r->prolongement = r->prolongement && prolongement;
        }
        r->avant = r->avant || avant;
        r->après = r->après || après;
    };
    const bool surLaDroite = DistanceÀLaDroite(p, a, b) <= Bande && DistanceÀLaDroite(q, a, b) <= Bande;
    for (const Intervalle& partie : parties) {
        const double de = std::max(partie.first, bas), à = std::min(partie.second, haut);
        if (à - de >= PartieNégligeable) {
            const double d1 = DistanceÀLaDroite(a + u * de, p, q), d2 = DistanceÀLaDroite(a + u * à, p, q);
            if (std::min(d1, d2) <= VoisinageÀNommer)
                retient(std::min(d1, d2), std::max(d1, d2), false, false, false);
        } else if (surLaDroite) {
            // Le mur au-delà du bout de la partie, ou avant son début.
            const bool après = bas >= partie.second - PartieNégligeable;
            const double écart = après ? bas - partie.second : partie.first - haut;
            if (écart >= -PartieNégligeable && écart <= VoisinageÀNommer)
                retient(std::max(écart, 0.0), std::max(écart, 0.0), true, !après, après);
        }
    }
    return r;
}

// Le point m est-il au bout d'un mur autre que `mur` ?
bool AuBoutDUnAutreMur(const IndexParois& parois, qint16 mur, QPointF m)
{
    const double e = TolerancesParois::PartieNégligeable;
    bool trouvé = false;
    parois.traitsPrès(m.x() - e, m.y() - e, m.x() + e, m.y() + e, [&](qint16 indice, QPointF p, QPointF q, bool) {
        if (indice != mur
            && (std::hypot(p.x() - m.x(), p.y() - m.y()) < e || std::hypot(q.x() - m.x(), q.y() - m.y()) < e))
            trouvé = true;
    });
    return trouvé;
}

// Un coin du côté (a, b) est-il hors de la droite du mur (p, q) d'indice `mur`, au bout d'un
// autre mur ?
bool CoinAuBoutDUnAutreMur(const IndexParois& parois, qint16 mur, QPointF p, QPointF q, QPointF a, QPointF b)
{
    for (const QPointF c : {a, b})
        if (DistanceÀLaDroite(c, p, q) > TolerancesParois::Bande && AuBoutDUnAutreMur(parois, mur, c))
            return true;
    return false;
}

// Le mur (p, q) dans la pièce de contour `s` : la longueur de ses parties dedans (hors de
// la bande de ses côtés), et s'il la traverse, une partie dedans allant d'un côté à un autre.
std::pair<double, bool> DansLaPièce(QPointF p, QPointF q, const QList<QPointF>& s)
{
    using TolerancesParois::Bande;
    QList<double> places{0.0, 1.0};
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i)
        if (const std::optional<double> t = Coupe(p, q, s[i], s[(i + 1) % n]))
            places << *t;
    std::sort(places.begin(), places.end());
    const double lm = std::hypot(q.x() - p.x(), q.y() - p.y());
    double dedans = 0;
    bool traverse = false;
    for (qsizetype i = 0; i + 1 < places.size(); ++i) {
        const double t0 = places[i], t1 = places[i + 1];
        if ((t1 - t0) * lm < TolerancesParois::PartieNégligeable)
            continue;
        const QPointF m = p + (q - p) * ((t0 + t1) / 2);
        if (!PointDansLePolygone(m, s) || DistanceAuContour(m, s) <= Bande)
            continue;
        dedans += (t1 - t0) * lm;
        if (DistanceAuContour(p + (q - p) * t0, s) <= Bande && DistanceAuContour(p + (q - p) * t1, s) <= Bande)
            traverse = true;
    }
    return {dedans, traverse};
}

} // namespace

CompteCôtés CompteLesCôtés(const IndexParois& parois, const TronçonsMurs& pièces, int pièce,
                           const QList<QPointF>& sommets)
{
    using namespace TolerancesParois;
    CompteCôtés r;
    const qsizetype n = sommets.size();
    if (n < 2)
        return r;
    QSet<qint16> leLong;
    // Les murs le long de chaque côté relevé, et la partie du côté qu'ils longent.
    QHash<int, QList<std::pair<qint16, Intervalle>>> mursDuCôté;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = sommets[i], b = sommets[(i + 1) % n];
        const double longueur = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!(longueur > 0) || !std::isfinite(longueur))
            continue;
        QList<Intervalle> couverts;
        QList<std::pair<qint16, Intervalle>> siens;
        parois.paroisLeLong(a, b, [&](const ParoiLeLong& p) {
            couverts.append({p.surCôtéDe, p.surCôtéÀ});
            siens.append({p.indice, {p.surCôtéDe, p.surCôtéÀ}});
            leLong.insert(p.indice);
        });
        const QList<Intervalle> sansMur = Découverts(couverts, longueur);
        if (sansMur.isEmpty())
            continue;
        const qsizetype murs = couverts.size();
        QList<int> autres;
        CouvertsParLesPièces(pièces, pièce, a, b, couverts, &autres);
        const QList<Intervalle> parties = Découverts(couverts, longueur);
        mursDuCôté.insert(int(i), siens);
        if (!parties.isEmpty()) {
            CôtéHorsMur h{int(i), 0, parties, {}};
            for (const Intervalle& p : parties)
                h.longueur += p.second - p.first;
            r.horsMur.append(h);
        }
        // Ce qui, sans mur, est le long d'autres pièces : les parties sans mur hors des
        // parties hors de tout.
        CôtéHorsMur o{int(i), 0, {}, {}};
        for (const Intervalle& x : sansMur) {
            QList<Intervalle> restes{x};
            for (const Intervalle& p : parties) {
                QList<Intervalle> suite;
                for (const Intervalle& y : restes) {
                    if (p.second <= y.first || p.first >= y.second) {
                        suite.append(y);
                        continue;
                    }
                    if (p.first > y.first)
                        suite.append({y.first, p.first});
                    if (p.second < y.second)
                        suite.append({p.second, y.second});
                }
                restes = suite;
            }
            for (const Intervalle& y : restes)
                if (y.second - y.first >= TolerancesParois::PartieNégligeable) {
                    o.parties.append(y);
                    o.longueur += y.second - y.first;
                    for (qsizetype j = murs; j < couverts.size(); ++j) {
                        const int autre = autres.at(j - murs);
                        const double de = std::max(y.first, couverts[j].first), à = std::min(y.second, couverts[j].second);
                        if (à - de >= TolerancesParois::PartieNégligeable && !o.pièces.contains(autre))
                            o.pièces.append(autre);
                    }
                }
        }
        if (!o.parties.isEmpty()) {
            std::sort(o.pièces.begin(), o.pièces.end());
            r.ouverts.append(o);
        }
    }
    r.surUnMur = !leLong.isEmpty();
    r.murs = QList<qint16>(leLong.cbegin(), leLong.cend());
    std::sort(r.murs.begin(), r.murs.end());

    // Les murs près des parties hors mur, et des parties ouvertes : ni ceux qui longent la
    // pièce.
    QSet<qint16> près;
    QList<CôtéHorsMur*> àNommer;
    for (CôtéHorsMur& h : r.horsMur)
        àNommer.append(&h);
    for (CôtéHorsMur& h : r.ouverts)
        àNommer.append(&h);
    for (CôtéHorsMur* ph : àNommer) {
        CôtéHorsMur& h = *ph;
        const QPointF a = sommets[h.côté], b = sommets[(h.côté + 1) % n];
        parois.traitsPrès(std::min(a.x(), b.x()) - VoisinageÀNommer, std::min(a.y(), b.y()) - VoisinageÀNommer,
                          std::max(a.x(), b.x()) + VoisinageÀNommer, std::max(a.y(), b.y()) + VoisinageÀNommer,
                          [&](qint16 indice, QPointF p, QPointF q, bool) {
                              if (leLong.contains(indice))
                                  return;
                              if (std::optional<MurPrèsDuCôté> m = MurPrèsDesParties(indice, p, q, a, b, h.parties)) {
                                  m->dansLaPièce = !m->prolongement && n >= 3
                                                   && DansLaPièce(p, q, sommets).first >= EntréeNégligeable;
                                  m->coinAccrochéAilleurs =
                                      !m->prolongement && CoinAuBoutDUnAutreMur(parois, indice, p, q, a, b);
                                  h.murs.append(*m);
                                  près.insert(indice);
                              }
                          });
        // Aucun mur en face des parties hors mur : un mur qui longe une autre partie du même
        // côté et s'arrête avant elles (un mur coupé, raccourci) est dans leur prolongement.
        const bool enFace = std::any_of(h.murs.cbegin(), h.murs.cend(), [](const MurPrèsDuCôté& m) { return !m.prolongement; });
        if (!enFace)
            for (const auto& [indice, sur] : mursDuCôté.value(h.côté)) {
                // L'écart à la partie la plus proche, et où le mur est le long du côté par
                // rapport à elle (aux deux, à égale distance).
                std::optional<double> écart;
                bool avant = false, après = false;
                for (const Intervalle& partie : h.parties) {
                    const bool estAvant = sur.second <= partie.first + PartieNégligeable;
                    const double e = estAvant ? partie.first - sur.second : sur.first - partie.second;
                    if (e < -PartieNégligeable || e > VoisinageÀNommer)
                        continue;
                    const double ici = std::max(e, 0.0);
                    if (écart && ici > *écart + PartieNégligeable)
                        continue;
                    if (!écart || ici < *écart - PartieNégligeable) {
                        avant = false;
                        après = false;
                    }
                    écart = std::min(écart.value_or(ici), ici);
                    (estAvant ? avant : après) = true;
                }
                if (écart && std::none_of(h.murs.cbegin(), h.murs.cend(),
                                          [indice = indice](const MurPrèsDuCôté& m) { return m.indice == indice; })) {
                    MurPrèsDuCôté m{indice, *écart, *écart, true};
                    m.avant = avant;
                    m.après = après;
                    h.murs.append(m);
                }
            }
        std::sort(h.murs.begin(), h.murs.end(),
                  [](const MurPrèsDuCôté& x, const MurPrèsDuCôté& y) { return x.indice < y.indice; });
    }

    // Les murs dans la pièce.
    double xMin = sommets[0].x(), yMin = sommets[0].y(), xMax = xMin, yMax = yMin;
    for (const QPointF& s : sommets)
        xMin = std::min(xMin, s.x()), yMin = std::min(yMin, s.y()), xMax = std::max(xMax, s.x()),
        yMax = std::max(yMax, s.y());
    if (n >= 3 && std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax))
        parois.traitsPrès(xMin, yMin, xMax, yMax, [&](qint16 indice, QPointF p, QPointF q, bool extérieur) {
            if (près.contains(indice))
                return;
            const auto [dedans, traverse] = DansLaPièce(p, q, sommets);
            if (extérieur ? dedans >= EntréeNégligeable : traverse)
                r.traversants.append({indice, dedans, extérieur});
        });
    return r;
}

bool CôtéHorsMur::murEnFace() const
{
    return std::any_of(murs.cbegin(), murs.cend(), [](const MurPrèsDuCôté& m) { return !m.prolongement; });
}

bool CoinAccrochéAilleurs(const IndexParois& parois, const QList<QPointF>& sommets, const QList<CôtéPrèsDUnMur>& près)
{
    using TolerancesParois::Voisinage;
    const qsizetype n = sommets.size();
    for (const CôtéPrèsDUnMur& c : près) {
        if (c.côté < 0 || c.côté >= n)
            continue;
        const QPointF a = sommets[c.côté], b = sommets[(c.côté + 1) % n];
        bool trouvé = false;
        parois.traitsPrès(std::min(a.x(), b.x()) - Voisinage, std::min(a.y(), b.y()) - Voisinage,
                          std::max(a.x(), b.x()) + Voisinage, std::max(a.y(), b.y()) + Voisinage,
                          [&](qint16 indice, QPointF p, QPointF q, bool) {
                              if (indice == c.mur.indice && CoinAuBoutDUnAutreMur(parois, indice, p, q, a, b))
                                  trouvé = true;
                          });
        if (trouvé)
            return true;
    }
    return false;
}

const CompteCôtés& ComptesCôtés::de(int pièce) const
{
    auto c = m_comptes.find(pièce);
    if (c == m_comptes.end())
        c = m_comptes.emplace(pièce, CompteLesCôtés(m_parois, m_pièces, pièce, m_pièces.contour(pièce))).first;
    return c->second;
}

std::optional<DéfautContour> DéfautDuContour(const QList<QPointF>& sommets)
{
    const qsizetype n = sommets.size();
    if (n < 3)
        return DéfautContour::Plat;
    // Deux côtés qui ne se suivent pas et se touchent.
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const QPointF a = sommets[i], b = sommets[(i + 1) % n], c = sommets[j], d = sommets[(j + 1) % n];
            if (Coupe(a, b, c, d) || DistanceAuSegment(a, c, d) < TolerancesParois::PartieNégligeable
                || DistanceAuSegment(b, c, d) < TolerancesParois::PartieNégligeable)
                return DéfautContour::Croisé;
        }
    double aire = 0, tour = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = sommets[i] - sommets[0], b = sommets[(i + 1) % n] - sommets[0];
        aire += Vectoriel(a, b) / 2;
        tour += std::hypot(b.x() - a.x(), b.y() - a.y());
    }
    if (std::fabs(aire) < tour * TolerancesParois::PartieNégligeable)
        return DéfautContour::Plat;
    return std::nullopt;
}

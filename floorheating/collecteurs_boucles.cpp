/*
 * Assigns each tube to the collector nearest to either of its two ends, then numbers the tubes
 * within each collector. Collectors are gathered first, in plan order, and known from then on by
 * their 1-based position in that list, not by their object index. The result has one entry per
 * tube, in the order given.
 */
#include "floorheating/collecteurs_boucles.h"

#include "core/contour_piece.h"
#include "core/genres_objets.h"
#include "core/plan_model.h"

#include <QHash>
#include <QLineF>

#include <algorithm>
#include <limits>

namespace {

// Les côtés d'un collecteur : un trait (ses deux bouts), ou une polyligne.
QList<QLineF> CôtésCollecteur(const ModèlePlan& plan, int k)
{
    QList<QLineF> côtés;
    if (plan.ObjetPrimitive.at(k).texte() == Primitives::Ligne) {
        côtés << QLineF(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre(), plan.ObjetX2.at(k).nombre(),
                        plan.ObjetY2.at(k).nombre());
        return côtés;
    }
    for (const CôtéPièce& c : CôtésObjet(plan, k))
        côtés << QLineF(c.début, c.fin);
    return côtés;
}

// Projects the point on the side and clamps to its ends: from (7,4) to the side (0,0)-(4,0), u is
// 28/16, cut to 1, so the distance is 5. A zero-length side counts as its first point.
double Distance(QPointF p, const QLineF& côté)
{
    const QPointF d = côté.p2() - côté.p1();
    const double l2 = d.x() * d.x() + d.y() * d.y();
    const double u = l2 > 0 ? std::clamp(QPointF::dotProduct(p - côté.p1(), d) / l2, 0.0, 1.0) : 0.0;
    return QLineF(p, côté.p1() + d * u).length();
}

} // namespace

QList<CollecteurBoucle> CollecteursDesBoucles(const ModèlePlan& plan, const QList<int>& tubes)
{
    QList<QList<QLineF>> collecteurs;
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        if (plan.ObjetType.at(k).texte() == TypesObjets::Collecteur)
            collecteurs << CôtésCollecteur(plan, k);
    }
    QList<CollecteurBoucle> r;
    QHash<int, int> boucles; // par collecteur
    for (int tube : tubes) {
        CollecteurBoucle c;
        const QList<CôtéPièce> côtés = CôtésObjet(plan, tube);
        double plusProche = std::numeric_limits<double>::infinity();
        for (int i = 0; i < collecteurs.size(); ++i) {
            for (const QLineF& côté : collecteurs[i]) {
                if (côtés.isEmpty())
                    continue;
                const double d = std::min(Distance(côtés.first().début, côté), Distance(côtés.last().fin, côté));
                // Strict comparison: on a tie the earlier collector keeps the tube.
                if (d < plusProche) {
                    plusProche = d;
                    c.collecteur = i + 1;
                }
            }
        }
        // Un tube sans point, dans un plan qui a des collecteurs : le premier.
        if (c.collecteur == 0 && !collecteurs.isEmpty())
            c.collecteur = 1;
        // A missing key starts at 0, so ranks begin at 1: tubes going to collectors 2, 1, 2 get
        // ranks 1, 1, 2.
        if (c.collecteur != 0)
            c.rang = ++boucles[c.collecteur];
        r << c;
    }
    return r;
}

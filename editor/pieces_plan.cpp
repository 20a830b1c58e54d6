/*
 * Finds which room of the plan lies under a canvas point. Room outlines are kept in plan units
 * with their bounding box and area, and are read again only when the plan's object lists have
 * changed. Each query refreshes that cache first, then converts the corners to the canvas with the
 * current view, so zooming or scrolling needs no new reading.
 */
#include "editor/pieces_plan.h"

#include "core/aire_commune.h"
#include "core/conversion_entier.h"
#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/region_polygone.h"

#include <cmath>

void PiècesDuPlan::relit(const ModèlePlan& plan)
{
    m_pièces.clear();
    // Objects start at index 1, and the upper bound also stays inside the allocated slots.
    const int dernier = std::min<int>(plan.IndiceObjetEnCours(), plan.nombreEmplacements() - 1);
    for (int k = 1; k <= dernier; ++k) {
        if (plan.ObjetPrimitive.at(k).texte() != Primitives::PolyLigne
            || plan.ObjetType.at(k).texte() != TypesObjets::Surface)
            continue;
        const QList<double> xs = LitListeCoordonnées(plan.ObjetX1.at(k).texte());
        const QList<double> ys = LitListeCoordonnées(plan.ObjetY1.at(k).texte());
        Pièce p;
        p.indice = k;
        // Lists of unequal length are cut to the shorter one, so each corner has both coordinates.
        for (qsizetype i = 0; i < std::min(xs.size(), ys.size()); ++i)
            p.sommets.append(QPointF(xs[i], ys[i]));
        if (p.sommets.size() < 3)
            continue; // pas de région
        double x0 = p.sommets[0].x(), x1 = x0, y0 = p.sommets[0].y(), y1 = y0;
        for (const QPointF& s : p.sommets) {
            x0 = std::min(x0, s.x()), x1 = std::max(x1, s.x());
            y0 = std::min(y0, s.y()), y1 = std::max(y1, s.y());
        }
        p.boîte = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        p.aire = AirePolygone(p.sommets);
        m_pièces.append(p);
    }
    // These copies share their data with the plan's lists. Holding them forces a later write in
    // the plan to detach, which is what `relitSiChangé` detects without comparing contents.
    m_x1 = plan.ObjetX1;
    m_y1 = plan.ObjetY1;
    m_primitive = plan.ObjetPrimitive;
    m_type = plan.ObjetType;
    m_lu = true;
}

void PiècesDuPlan::relitSiChangé(const ModèlePlan& plan)
{
    // A write that leaves the same values still detaches the list and causes a new reading, which
    // costs time but not correctness.
    if (!m_lu || !m_x1.isSharedWith(plan.ObjetX1) || !m_y1.isSharedWith(plan.ObjetY1)
        || !m_primitive.isSharedWith(plan.ObjetPrimitive) || !m_type.isSharedWith(plan.ObjetType))
        relit(plan);
}

bool PiècesDuPlan::contient(const ModèlePlan& plan, const Pièce& p, double x, double y) const
{
    const VuePlan& vue = plan.vue;
    const auto entier = [](double v) { return EnEntierBorné<int>(v); };
    // Le point dans le plan, à une unité du canevas près, pour écarter les pièces loin de lui.
    const double marge = 2.0 / vue.Zoom();
    const QPointF dansLePlan(vue.planX(x), vue.planY(y));
    // This cheap test comes before any corner is converted; the margin keeps points near the edge,
    // where rounding to whole canvas units may shift the outline.
    if (!p.boîte.adjusted(-marge, -marge, marge, marge).contains(dansLePlan))
        return false;
    QList<QPoint> région;
    région.reserve(p.sommets.size());
    // Corners and point go through the same integer conversion, so the region test compares them
    // on one grid.
    for (const QPointF& s : p.sommets)
        région.append(QPoint(entier(vue.canevasX(s.x())), entier(vue.canevasY(s.y()))));
    return PointDansRégion(région, QPoint(entier(x), entier(y)));
}

int PiècesDuPlan::pièceSous(const ModèlePlan& plan, double x, double y)
{
    relitSiChangé(plan);
    // Une pièce tracée dans une autre (un placard dans la chambre) est celle que la
    // personne voit sous le pointeur : la plus petite qui contient le point, la première
    // tracée entre deux d'une même aire.
    const Pièce* choisie = nullptr;
    // The strict comparison keeps the first of two equal areas. It also runs before the
    // containment test: once a closet of area 2 is chosen, a bedroom of area 12 is skipped
    // untested.
    for (const Pièce& p : m_pièces)
        if ((!choisie || p.aire < choisie->aire) && contient(plan, p, x, y))
            choisie = &p;
    // 0 can stand for no room because stored indices start at 1.
    return choisie ? choisie->indice : 0;
}

bool PiècesDuPlan::contient(const ModèlePlan& plan, int k, double x, double y)
{
    relitSiChangé(plan);
    for (const Pièce& p : m_pièces)
        if (p.indice == k)
            return contient(plan, p, x, y);
    // Also the answer when k is not a surface or has fewer than three corners, since neither is
    // stored.
    return false;
}

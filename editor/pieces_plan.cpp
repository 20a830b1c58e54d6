#include "editor/pieces_plan.h"

#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/region_polygone.h"

#include <cmath>

void PiècesDuPlan::relit(const ModèlePlan& plan)
{
    m_pièces.clear();
    const int dernier = std::min<int>(plan.IndiceObjetEnCours(), plan.nombreEmplacements() - 1);
    for (int k = 1; k <= dernier; ++k) {
        if (plan.ObjetPrimitive.at(k).texte() != Primitives::PolyLigne
            || plan.ObjetType.at(k).texte() != TypesObjets::Surface)
            continue;
        const QList<double> xs = LitListeCoordonnées(plan.ObjetX1.at(k).texte());
        const QList<double> ys = LitListeCoordonnées(plan.ObjetY1.at(k).texte());
        Pièce p;
        p.indice = k;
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
        m_pièces.append(p);
    }
    m_x1 = plan.ObjetX1;
    m_y1 = plan.ObjetY1;
    m_primitive = plan.ObjetPrimitive;
    m_type = plan.ObjetType;
    m_lu = true;
}

int PiècesDuPlan::pièceSous(const ModèlePlan& plan, double x, double y)
{
    if (!m_lu || !m_x1.isSharedWith(plan.ObjetX1) || !m_y1.isSharedWith(plan.ObjetY1)
        || !m_primitive.isSharedWith(plan.ObjetPrimitive) || !m_type.isSharedWith(plan.ObjetType))
        relit(plan);
    const VuePlan& vue = plan.vue;
    const auto entier = [](double v) { return int(ArrondiPair(v)); };
    const QPoint point(entier(x), entier(y));
    // Le point dans le plan, à une unité du canevas près, pour écarter les pièces loin de lui.
    const double marge = 2.0 / vue.Zoom();
    const QPointF dansLePlan(vue.planX(x), vue.planY(y));
    QList<QPoint> région;
    for (const Pièce& p : m_pièces) {
        if (!p.boîte.adjusted(-marge, -marge, marge, marge).contains(dansLePlan))
            continue;
        région.clear();
        for (const QPointF& s : p.sommets)
            région.append(QPoint(entier(vue.canevasX(s.x())), entier(vue.canevasY(s.y()))));
        if (PointDansRégion(région, point))
            return p.indice;
    }
    return 0;
}

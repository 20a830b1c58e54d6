#include "floorheating/parcours_tube.h"

#include "core/contour_piece.h"
#include "core/plan_model.h"
#include "floorheating/locaux_boucles.h"

#include <QLineF>

#include <algorithm>

namespace {

// Paramètre minimal d'une coupe depuis un bout du segment, en unités du canevas : en deçà,
// la coupe tombe sur le bout lui-même.
constexpr double ÉcartMinimal = 1e-3;

struct Bout {
    QPointF début, fin; // unités du plan
    int segment = 0;    // segment du tube dont il vient
    int local = 0;      // 0 : hors de toute pièce
    double départTracé = 0; // m
};

} // namespace

QList<MorceauTube> ParcoursTube(const LocauxPlan& locaux, int indiceTube, double rayonCourbure)
{
    const ModèlePlan& plan = locaux.plan();
    const VuePlan& vue = plan.vue;
    const QList<CôtéPièce> segments = CôtésObjet(plan, indiceTube);
    const auto canevas = [&](QPointF p) { return QPointF(float(vue.canevasX(p.x())), float(vue.canevasY(p.y()))); };

    // 1. Les bouts, chacun dans sa pièce (ou hors de toute pièce).
    QList<Bout> bouts;
    double tracé = 0; // m, du premier point du tube au début du segment
    for (int s = 0; s < segments.size(); ++s) {
        const QPointF P = segments[s].début, Q = segments[s].fin;
        const QPointF p = canevas(P), q = canevas(Q);
        const QPointF d = q - p;
        const double l2 = d.x() * d.x() + d.y() * d.y();
        const double longueur = QLineF(P, Q).length() / 100;
        QList<double> coupes{0.0, 1.0};
        if (l2 > 0) {
            const QRectF boîte = QRectF(p, q).normalized();
            const double écart = ÉcartMinimal / std::sqrt(l2);
            for (const LocauxPlan::CôtéCanevas& c : locaux.côtés()) {
                if (c.boîte.right() < boîte.left() || c.boîte.left() > boîte.right() || c.boîte.bottom() < boîte.top()
                    || c.boîte.top() > boîte.bottom())
                    continue;
                const std::optional<QPointF> i = IntersectionTronçons(p, q, c.a, c.b);
                if (!i)
                    continue;
                const QPointF v = *i - p;
                const double u = (v.x() * d.x() + v.y() * d.y()) / l2;
                if (u > écart && u < 1 - écart)
                    coupes << u;
            }
        }
        std::sort(coupes.begin(), coupes.end());
        for (int k = 0; k + 1 < coupes.size(); ++k) {
            const double u1 = coupes[k], u2 = coupes[k + 1];
            if (u2 <= u1 && l2 > 0)
                continue;
            const QPointF a = P + (Q - P) * u1, b = P + (Q - P) * u2;
            const QPointF milieu = canevas((a + b) / 2);
            int local = locaux.PointDansSurface(milieu);
            // Un bout tracé sur le contour d'une pièce est à elle (à celle où le tube est
            // déjà, quand il longe le côté commun de deux pièces).
            if (local == 0)
                local = locaux.PièceAuBord(milieu, bouts.isEmpty() ? 0 : bouts.last().local);
            // Deux bouts voisins du même segment au même endroit n'en font qu'un.
            if (!bouts.isEmpty() && bouts.last().segment == s && bouts.last().local == local) {
                bouts.last().fin = b;
                continue;
            }
            bouts << Bout{a, b, s, local, tracé + longueur * u1};
        }
        tracé += longueur;
    }

    // 2. Les morceaux : une suite de bouts dans une même pièce, ou hors de toute pièce.
    QList<MorceauTube> morceaux;
    QList<CôtéPièce> courant;
    QList<int> segmentsCourants;
    int indice = -1;
    double départ = 0;
    const auto mesure = [&] {
        const QString nom = locaux.nom(indice);
        const MesureTronçonRésultat m = MesureTronçon(courant, rayonCourbure, nom, indice);
        morceaux << MorceauTube{nom, indice, m.longueur, m.lignes, segmentsCourants, départ};
        courant.clear();
        segmentsCourants.clear();
    };
    for (const Bout& b : bouts) {
        if (b.local != indice) {
            if (!courant.isEmpty())
                mesure();
            indice = b.local;
            départ = b.départTracé;
        }
        courant << CôtéPièce{b.début, b.fin};
        segmentsCourants << b.segment;
    }
    if (indice < 0)
        indice = 0;
    if (!courant.isEmpty() || morceaux.isEmpty())
        mesure();
    return morceaux;
}

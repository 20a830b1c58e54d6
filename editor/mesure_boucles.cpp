/*
 * Measures the tube of a heating loop from four coordinate lists. The lists become segments, each
 * junction shortens its two neighbours and adds an arc, and a final check on the whole path
 * decides whether the length may be shown. Measuring an object of the plan goes through the same
 * calculation, with the radius taken from the plan's settings.
 */
#include "editor/mesure_boucles.h"

#include "core/coude_jonction.h"
#include "core/geometrie.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/segments_plan.h"

#include <cmath>

MesureBoucle MesureListes(const QString& x1, const QString& y1, const QString& x2, const QString& y2, double rayonM)
{
    const QList<QLineF> segments = SegmentsDesListes(x1, y1, x2, y2);
    MesureBoucle m;
    // Leaving here also protects `segments.last()` further down, which needs at least one segment.
    if (segments.isEmpty()) {
        m.tronçons = 1;
        return m;
    }
    const float r = float(rayonM);
    const auto longueur = [](const QLineF& s) {
        return float(Distance2Points(s.x1(), s.x2(), s.y1(), s.y2()) / 100.0);
    };
    // With two 3 m segments at a right angle and r = 0.2, the junction adds 3 - 0 - 0.2 + 0.314,
    // then the last segment adds 3 - 0.2, giving about 5.914 m.
    float déduit = 0; // part du segment courant prise par le congé de la jonction précédente
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            const QLineF& a = segments[i - 1];
            const QLineF& b = segments[i];
            const CoudeJonction j = CoudeEntre(a.p1(), b.p1(), b.p2(), r);
            if (j.compté)
                ++m.coudes;
            const float coupé = j.coupe, arc = j.arc;
            m.longueur += longueur(a) - déduit - coupé + arc;
            ++m.tronçons;
            déduit = coupé;
        }
        if (i == segments.size() - 1) {
            // No junction has counted a segment yet, so this is the single one and it keeps its
            // full length.
            if (m.tronçons == 0) {
                m.longueur += longueur(segments[i]);
                m.tronçons = 1;
            } else {
                m.longueur += longueur(segments[i]) - déduit;
                ++m.tronçons;
            }
        }
    }
    QList<QPointF> points;
    for (const QLineF& s : segments)
        points << s.p1();
    points << segments.last().p2();
    // The corners are in plan units, so the radius goes back from metres to hundredths. A negative
    // length means the bends take more than the segments offer.
    m.posable = m.longueur >= 0 && !CoudeQuiRepartEnArrière(points, float(rayonM * 100));
    return m;
}

QString LongueurMontrée(const MesureBoucle& mesure, const QString& masque)
{
    return mesure.posable ? FormatMasque(double(mesure.longueur), masque) : QStringLiteral("non calculable");
}

MesureBoucle MesureBoucles(const ModèlePlan& plan, int A)
{
    // An index out of range is measured as empty lists, so the caller still gets a valid result.
    if (A < 0 || A >= plan.nombreEmplacements())
        return MesureListes({}, {}, {}, {}, 0);
    return MesureListes(plan.ObjetX1.at(A).texte(), plan.ObjetY1.at(A).texte(), plan.ObjetX2.at(A).texte(),
                        plan.ObjetY2.at(A).texte(), plan.communs.RayonCourbure / 100.0);
}

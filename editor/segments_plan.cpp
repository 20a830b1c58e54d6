/*
 * Turns the four coordinate texts of a polyline into segments in plan units, from given lists or
 * from an object of the plan.
 */
#include "editor/segments_plan.h"

#include "core/liste_coordonnees.h"
#include "core/plan_model.h"

QList<QLineF> SegmentsDesListes(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
{
    const QList<double> ax = LitListeCoordonnées(x1), ay = LitListeCoordonnées(y1);
    const QList<double> bx = LitListeCoordonnées(x2), by = LitListeCoordonnées(y2);
    // With two values in x1 but only one in y2, the second segment ends at y 0.
    const auto valeur = [](const QList<double>& l, qsizetype i) { return i < l.size() ? l[i] : 0.0; };
    QList<QLineF> segments;
    segments.reserve(ax.size());
    for (qsizetype i = 0; i < ax.size(); ++i)
        segments.append(QLineF(ax[i], valeur(ay, i), valeur(bx, i), valeur(by, i)));
    return segments;
}

QList<QLineF> SegmentsPolyligne(const ModèlePlan& plan, int k)
{
    // Checked first, because at() needs a valid index.
    if (k < 0 || k >= plan.nombreEmplacements())
        return {};
    return SegmentsDesListes(plan.ObjetX1.at(k).texte(), plan.ObjetY1.at(k).texte(), plan.ObjetX2.at(k).texte(),
                             plan.ObjetY2.at(k).texte());
}

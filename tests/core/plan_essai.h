#pragma once
// Un plan d'essai fait à la main : des traits (« Line ») et des pièces (« Surface »), objets
// 1, 2… dans l'ordre donné.

#include "core/liste_coordonnees.h"
#include "core/plan_model.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace PlanEssai {

struct Objet {
    QString type;
    QList<QPointF> points; // deux bouts d'un trait, ou les sommets d'une pièce
};

// Un plan de traits et de pièces (le type « Surface » fait une pièce), objets 1, 2… dans
// l'ordre.
inline ModèlePlan Plan(const QList<Objet>& objets)
{
    ModèlePlan plan;
    plan.dimensionnePourChargement(int(objets.size()));
    for (int i = 0; i < objets.size(); ++i) {
        const Objet& o = objets[i];
        ObjetPlan p;
        p.Type = Valeur(o.type);
        if (o.type == QStringLiteral("Surface")) {
            QList<double> x1, y1, x2, y2;
            for (qsizetype j = 0; j < o.points.size(); ++j) {
                const QPointF& s = o.points[(j + 1) % o.points.size()];
                x1 << o.points[j].x(), y1 << o.points[j].y(), x2 << s.x(), y2 << s.y();
            }
            p.Primitive = Valeur(QStringLiteral("PolyLine"));
            p.X1 = ÉcritListeCoordonnées(x1), p.Y1 = ÉcritListeCoordonnées(y1);
            p.X2 = ÉcritListeCoordonnées(x2), p.Y2 = ÉcritListeCoordonnées(y2);
        } else {
            p.Primitive = Valeur(QStringLiteral("Line"));
            p.X1 = o.points[0].x(), p.Y1 = o.points[0].y(), p.X2 = o.points[1].x(), p.Y2 = o.points[1].y();
        }
        plan.pose(i + 1, p);
    }
    return plan;
}

// Les sommets d'une pièce rectangulaire, dans le sens où on la trace d'un coin à l'autre.
inline QList<QPointF> Rectangle(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

} // namespace PlanEssai

#include "editor/mesure_boucles.h"

#include "core/geometrie.h"
#include "core/plan_model.h"
#include "editor/segments_plan.h"

#include <cmath>

namespace {

// Un segment qui repart sur le précédent à moins de ce nombre de degrés fait demi-tour
// (l'angle au sommet d'un repli exact ne tombe pas juste sur 0 : un côté nul compte pour
// 0.001).
constexpr float AngleDemiTour = 0.01f;

} // namespace

MesureBoucle MesureListes(const QString& x1, const QString& y1, const QString& x2, const QString& y2, double rayonM)
{
    const QList<QLineF> segments = SegmentsDesListes(x1, y1, x2, y2);
    MesureBoucle m;
    if (segments.isEmpty()) {
        m.tronçons = 1;
        return m;
    }
    const float r = float(rayonM);
    const float pi = float(Pi);
    const auto longueur = [](const QLineF& s) {
        return float(Distance2Points(s.x1(), s.x2(), s.y1(), s.y2()) / 100.0);
    };
    float déduit = 0; // part du segment courant prise par le congé de la jonction précédente
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            const QLineF& a = segments[i - 1];
            const QLineF& b = segments[i];
            const float sommet = float(AngleSommet(a.x1(), a.y1(), b.x1(), b.y1(), b.x2(), b.y2()));
            const float déviation = 180.0f - sommet;
            // Le facteur de conversion de l'angle au sommet (57.295564) le rend un peu
            // petit : une déviation de 5° tout juste se lit à quelques dix-millièmes de
            // degré près, au centième de degré.
            if (std::round(déviation * 100.0f) > 500.0f)
                ++m.coudes;
            float coupé = 0, arc = 0;
            if (sommet < AngleDemiTour) {
                // Demi-tour : un demi-cercle de rayon r (la tangente du demi-angle serait
                // infinie).
                coupé = r;
                arc = pi * r;
            } else {
                coupé = r * std::tan(déviation / 2.0f * pi / 180.0f);
                arc = 2.0f * pi * r * déviation / 360.0f;
            }
            m.longueur += longueur(a) - déduit - coupé + arc;
            ++m.tronçons;
            déduit = coupé;
        }
        if (i == segments.size() - 1) {
            if (m.tronçons == 0) {
                m.longueur += longueur(segments[i]);
                m.tronçons = 1;
            } else {
                m.longueur += longueur(segments[i]) - déduit;
                ++m.tronçons;
            }
        }
    }
    return m;
}

MesureBoucle MesureBoucles(const ModèlePlan& plan, int A)
{
    if (A < 0 || A >= plan.nombreEmplacements())
        return MesureListes({}, {}, {}, {}, 0);
    return MesureListes(plan.ObjetX1.at(A).texte(), plan.ObjetY1.at(A).texte(), plan.ObjetX2.at(A).texte(),
                        plan.ObjetY2.at(A).texte(), plan.communs.RayonCourbure / 100.0);
}

#include "editor/marques_baies.h"

#include "core/plan_model.h"
#include "editor/geometrie_rendu.h"

#include <cmath>

void RedessineFenêtres(const ModèlePlan& plan, int a, double v1, double v2, double v3, double v4,
                       SurfaceDessin& canevas, BaiesDeParoi& baies)
{
    const QString liste = a >= 0 && a < plan.ObjetBaies.size() ? plan.ObjetBaies.at(a) : QString();
    const BaiesComptées comptées = CompteBaies(liste);
    RetientBaies(comptées, a == plan.ObjetSélectionné, baies);
    DessineMarquesBaies(comptées, v1, v2, v3, v4, canevas);
}

void RetientBaies(const BaiesComptées& comptées, bool sélectionné, BaiesDeParoi& baies)
{
    baies.NbBaiesParoi = comptées.nombre;
    if (sélectionné && !comptées.désignations.isEmpty()) {
        baies.ListeBaiesParoi = comptées.désignations;
        baies.NombreBaiesParoi = QString::number(comptées.désignations.size());
    }
}

void DessineMarquesBaies(const BaiesComptées& comptées, double v1, double v2, double v3, double v4,
                         SurfaceDessin& canevas)
{
    if (comptées.horsPortée || comptées.nombre <= 0)
        return;

    // Pas et direction : les murs parallèles aux axes avancent exactement le long de l'axe.
    const int n = comptées.nombre;
    const double longueur = GéoRendu::Distance({v1, v2}, {v3, v4});
    const double pas = longueur / (n + 1);
    const double degrés = GéoRendu::AngleSegment({v1, v2}, {v3, v4});
    double dx, dy;
    if (degrés == 0) {
        dx = pas, dy = 0;
    } else if (degrés == 90) {
        dx = 0, dy = -pas;
    } else if (degrés == 180) {
        dx = -pas, dy = 0;
    } else if (degrés == 270) {
        dx = 0, dy = pas;
    } else {
        const double radians = GéoRendu::DegresEnRadians(degrés);
        dx = pas * std::cos(radians);
        dy = -pas * std::sin(radians);
    }
    double x = v1, y = v2;
    for (int i = 0; i < n; ++i) {
        x += dx;
        y += dy;
        canevas.cercle(x, y, RayonMarqueBaie, CouleurMarqueBaie);
    }
}

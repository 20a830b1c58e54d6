/*
 * Counts the openings of a wall once from its text list, then uses that count twice: to update the
 * values kept for the caller and to draw one circle per opening along the wall. Either half can
 * also be called alone with a count already made.
 */
#include "editor/marques_baies.h"

#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "editor/geometrie_rendu.h"

#include <cmath>

void RedessineFenêtres(const ModèlePlan& plan, int a, double v1, double v2, double v3, double v4,
                       SurfaceDessin& canevas, BaiesDeParoi& baies)
{
    // The bounds are tested before `at`, so an index outside the list reads as a wall with an
    // empty list.
    const QString liste = a >= 0 && a < plan.ObjetBaies.size() ? plan.ObjetBaies.at(a) : QString();
    const BaiesComptées comptées = CompteBaies(liste);
    RetientBaies(comptées, a == plan.ObjetSélectionné, baies);
    DessineMarquesBaies(comptées, v1, v2, v3, v4, canevas);
}

void RetientBaies(const BaiesComptées& comptées, bool sélectionné, BaiesDeParoi& baies)
{
    baies.NbBaiesParoi = comptées.nombre;
    // The total above changes for whichever wall is handled; these two change together, and keep
    // their earlier values when the selected wall has no designation.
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

    // Direction : les murs parallèles aux axes avancent exactement le long de l'axe.
    const int n = comptées.nombre;
    const double longueur = GéoRendu::Distance({v1, v2}, {v3, v4});
    const double degrés = GéoRendu::AngleSegment({v1, v2}, {v3, v4});
    double ux, uy;
    if (degrés == 0) {
        ux = 1, uy = 0;
    } else if (degrés == 90) {
        // Canvas y grows downwards, so 90° points to negative y. The exact values avoid the tiny x
        // drift that cos(90°) leaves in floating point.
        ux = 0, uy = -1;
    } else if (degrés == 180) {
        ux = -1, uy = 0;
    } else if (degrés == 270) {
        ux = 0, uy = 1;
    } else {
        const double radians = GéoRendu::DegresEnRadians(degrés);
        ux = std::cos(radians);
        uy = -std::sin(radians);
    }
    // La place de chaque marque est celle où le calcul des pertes compte sa baie.
    for (int i = 1; i <= n; ++i) {
        // The place is a fraction of the wall length, so it is scaled before being applied to the
        // unit direction.
        const double d = longueur * PlaceMarqueBaie(i, n);
        canevas.cercle(v1 + d * ux, v2 + d * uy, RayonMarqueBaie, CouleurMarqueBaie);
    }
}

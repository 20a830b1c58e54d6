#include "editor/marques_baies.h"

#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/geometrie_rendu.h"

#include <cmath>

namespace {
constexpr QChar Livre{u'£'};
}

void RedessineFenêtres(const ModèlePlan& plan, int a, double v1, double v2, double v3, double v4,
                       SurfaceDessin& canevas, BaiesDeParoi& baies)
{
    const QString liste = a >= 0 && a < plan.ObjetBaies.size() ? plan.ObjetBaies[a] : QString();
    const bool sélectionné = a == plan.ObjetSélectionné;

    // Lecture : « désignation £ nombre £ » tant que le « £ » suivant n'ouvre pas la liste.
    qint64 total = 0;
    bool horsPortée = false;
    int m = 0;
    baies.NbBaiesParoi = 0;
    qsizetype p = 0;
    for (qsizetype fin = liste.indexOf(Livre, p); fin >= 1; fin = liste.indexOf(Livre, p)) {
        if (sélectionné) {
            ++m;
            baies.ListeBaiesParoi.resize(m);
            baies.ListeBaiesParoi[m - 1] = liste.mid(p, fin - p);
            baies.NombreBaiesParoi = QString::number(m);
        }
        p = fin + 1;
        const qsizetype finNombre = liste.indexOf(Livre, p);
        const QString nombre = finNombre < 0 ? liste.mid(p) : liste.mid(p, finNombre - p);
        total = ArrondiPair(double(total) + ValeurNumérique(nombre));
        if (total < -32768 || total > 32767) {
            horsPortée = true;
            break;
        }
        baies.NbBaiesParoi = qint16(total);
        if (finNombre < 0)
            break;
        p = finNombre + 1;
    }
    if (horsPortée || baies.NbBaiesParoi <= 0)
        return;

    // Pas et direction : les murs parallèles aux axes avancent exactement le long de l'axe.
    const int n = baies.NbBaiesParoi;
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

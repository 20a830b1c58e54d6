#include "editor/marques_baies.h"

#include "core/enregistrements.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/geometrie_rendu.h"

#include <cmath>

void RedessineFenêtres(const ModèlePlan& plan, int a, double v1, double v2, double v3, double v4,
                       SurfaceDessin& canevas, BaiesDeParoi& baies)
{
    const QString liste = a >= 0 && a < plan.ObjetBaies.size() ? plan.ObjetBaies[a] : QString();
    const bool sélectionné = a == plan.ObjetSélectionné;

    // Lecture : « désignation £ nombre £ » par paires de champs, sauf quand la liste
    // s'ouvre sur un « £ » ; un dernier nombre sans « £ » compte encore.
    qint64 total = 0;
    bool horsPortée = false;
    baies.NbBaiesParoi = 0;
    QString reste;
    const QStringList champs = liste.startsWith(SéparateurParties)
        ? QStringList()
        : ChampsTerminés(liste, SéparateurParties, &reste);
    for (qsizetype i = 0; i < champs.size(); i += 2) {
        if (sélectionné) {
            const int m = int(i / 2) + 1;
            baies.ListeBaiesParoi.resize(m);
            baies.ListeBaiesParoi[m - 1] = champs[i];
            baies.NombreBaiesParoi = QString::number(m);
        }
        const QString& nombre = i + 1 < champs.size() ? champs[i + 1] : reste;
        total = ArrondiPair(double(total) + ValeurNumérique(nombre));
        if (total < -32768 || total > 32767) {
            horsPortée = true;
            break;
        }
        baies.NbBaiesParoi = qint16(total);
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

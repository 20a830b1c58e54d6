/*
 * Each segment is closed only once its successor is known, because the bend between them decides
 * how much is cut from its end; the last one closes without a cut or arc.
 */
#include "floorheating/mesure_troncon.h"

#include "core/coude_jonction.h"
#include "core/geometrie.h"

MesureTronçonRésultat MesureTronçon(const QList<CôtéPièce>& segments, double rayonCourbure, const QString& local,
                                    int indiceLocal)
{
    MesureTronçonRésultat m;
    const float rayon = float(rayonCourbure / 100.0);
    const auto longueur = [](const CôtéPièce& s) {
        return float(Distance2Points(s.début.x(), s.fin.x(), s.début.y(), s.fin.y()) / 100.0);
    };
    const auto ligne = [&](float l, float c, float t, float a) {
        m.lignes << LigneSegment{local, l, c, t, a, m.longueur, m.tronçons, indiceLocal};
    };
    float coupe = 0; // coupe portée au début du segment courant
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0) {
            const CôtéPièce& a = segments[i - 1];
            const CôtéPièce& b = segments[i];
            const CoudeJonction j = CoudeEntre(a.début, b.début, b.fin, rayon);
            if (j.compté)
                ++m.coudes;
            const float l = longueur(a);
            // With l = 3, coupe = 0.1, j.coupe = 0.1 and j.arc = 0.16, this segment adds 2.96 m:
            // its start was cut by the bend before it, its end by this one.
            m.longueur += l - coupe - j.coupe + j.arc;
            ++m.tronçons;
            // Must follow the two updates above: `ligne` reads the running totals from `m`, and
            // they have to include this segment.
            ligne(l, coupe, j.coupe, j.arc);
            coupe = j.coupe;
        }
        if (i == segments.size() - 1) {
            const float l = longueur(segments[i]);
            m.longueur += l - coupe;
            ++m.tronçons;
            ligne(l, coupe, 0, 0);
        }
    }
    if (m.tronçons == 0)
        m.tronçons = 1;
    return m;
}

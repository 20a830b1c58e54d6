#include "core/region_polygone.h"

bool PointDansRégion(const QList<QPoint>& sommets, QPoint p)
{
    const qsizetype n = sommets.size();
    if (n < 3)
        return false;
    // Tout est doublé : le centre du pixel (2x + 1, 2y + 1) n'a jamais l'ordonnée d'un
    // sommet (paire), si bien qu'aucun côté horizontal ni aucun sommet n'est à départager.
    const qint64 cx = 2 * qint64(p.x()) + 1;
    const qint64 cy = 2 * qint64(p.y()) + 1;
    bool dedans = false;
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const qint64 ax = 2 * qint64(sommets.at(j).x()), ay = 2 * qint64(sommets.at(j).y());
        const qint64 bx = 2 * qint64(sommets.at(i).x()), by = 2 * qint64(sommets.at(i).y());
        if ((ay > cy) == (by > cy))
            continue;
        // Le côté croise l'horizontale du centre ; le croisement est-il strictement à
        // droite du centre ? x = ax + (cy − ay)·(bx − ax)/(by − ay) > cx.
        const __int128 numérateur = __int128(ax - cx) * (by - ay) + __int128(cy - ay) * (bx - ax);
        const bool àDroite = (by > ay) ? numérateur > 0 : numérateur < 0;
        if (àDroite)
            dedans = !dedans;
    }
    return dedans;
}

/*
 * Groups the loops that count by the main room they heat, then ranks those rooms as candidates for
 * the reference room. Crossings are looked for only once the groups are complete, since a loop of
 * the room's own group must not mark it as crossed. The ranking returns indices into the list it
 * receives and needs at least one loop in each group.
 */
#include "floorheating/reference_boucles.h"

#include "floorheating/feuille_boucle.h"

#include <algorithm>
#include <limits>
#include <tuple>

using namespace FeuilleBoucle;

QList<PiècePrincipale> PiècesPrincipales(const QList<Grille>& feuilles, const QList<bool>& comptent)
{
    QList<PiècePrincipale> pièces;
    for (int i = 0; i < feuilles.size(); ++i) {
        if (!comptent.value(i, false))
            continue;
        const int pièce = IndicePièceprincipale(feuilles[i]);
        // Room 0 never matches, so main rooms 5, 0, 5, 0 give three groups: loops 0 and 2
        // together, 1 alone and 3 alone.
        const auto p = std::find_if(pièces.begin(), pièces.end(),
                                    [pièce](const PiècePrincipale& q) { return pièce != 0 && q.pièce == pièce; });
        if (p != pièces.end())
            p->boucles << i;
        else
            pièces << PiècePrincipale{pièce, {i}};
    }
    for (PiècePrincipale& p : pièces) {
        for (int j = 0; j < feuilles.size() && p.pièce != 0 && !p.traversée; ++j) {
            if (!comptent.value(j, false) || p.boucles.contains(j))
                continue;
            const Grille& f = feuilles[j];
            // The first row with an empty room cell ends the sections.
            for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColPièce).isEmpty(); ++l)
                p.traversée = p.traversée || IndicePièce(f, l) == p.pièce;
        }
    }
    std::stable_sort(pièces.begin(), pièces.end(),
                     [](const PiècePrincipale& a, const PiècePrincipale& b) { return a.pièce < b.pièce; });
    return pièces;
}

QList<int> RéférencesParOrdre(const QList<Grille>& feuilles, const QList<PiècePrincipale>& pièces)
{
    // Ce qui classe une pièce, du premier critère au dernier : seule et chargée d'abord, puis
    // la charge et les déperditions (leurs opposés, pour que la plus grande vienne en tête),
    // puis l'objet du plan.
    using Rang = std::tuple<int, double, double, int>;
    QList<std::pair<Rang, int>> rangs;
    for (int p = 0; p < pièces.size(); ++p) {
        const Grille& f = feuilles[pièces[p].boucles.first()];
        const double surface = NombreCase(f, LigneSurface, ColonneValeur);
        const double pertes = NombreCase(f, LigneDéperditions, ColonneValeur);
        // La charge telle que le calcul l'a toujours prise, en simple précision.
        const float charge = surface > 0 ? float(pertes) / float(surface) : 0.0f;
        const int groupe = charge > 0 && !pièces[p].traversée ? 0 : 1;
        // With 1000 W over 20 m² the key is -50, ahead of -40 for a lighter load. Without a
        // surface the load is 0, which puts the room in group 1, and the infinite key sends it to
        // the end.
        const double clé = surface > 0 ? -double(charge) : std::numeric_limits<double>::infinity();
        rangs << std::pair(Rang{groupe, clé, -pertes, pièces[p].pièce}, p);
    }
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> ordre;
    for (const auto& r : rangs)
        ordre << r.second;
    return ordre;
}

/*
 * Spreads the drop from Ta to Te over the wall in proportion to resistance, from the inner face
 * outwards. A first pass totals the resistances; a second derives the temperature, saturation
 * pressure and vapour term at each interface, which DessineParoi then plots.
 */
#include "condensation/profil_paroi.h"

#include "condensation/air_humide.h"
#include "core/nombres.h"

std::optional<ProfilParoi> CalculeProfil(const ParoiCondensation& paroi, double Ta, double Te)
{
    const int n = int(paroi.couches.size());
    // Somme de l'intérieur vers l'extérieur : Rsi, les couches, Rse.
    double RT = ValeurNumérique(paroi.résistanceEntrée);
    for (int i = n - 1; i >= 0; --i)
        RT += ValeurNumérique(paroi.couches[i].résistance);
    RT += ValeurNumérique(paroi.résistanceSortie);

    const double ΔT = Ta - Te;
    if (ΔT == 0)
        return std::nullopt;

    ProfilParoi p;
    // Slot 1 is the inner face, slot k + 1 the outer side of the k-th layer from inside; slot 0
    // stays zero.
    p.TempératuresInterfaces.fill(0.0f, n + 3);
    p.PressionsSaturantesInterfaces.fill(0.0f, n + 3);
    p.SdCouches.fill(0.0f, n + 3);

    // Une résistance totale nulle ne fait baisser aucune température.
    const auto chute = [&](double R) { return RT != 0 ? R * ΔT / RT : 0.0; };

    // With resistances 0.1, 1.8 and 0.1, Ta = 20 and Te = 0, T becomes 19 here, then 1 after the
    // layer.
    double T = Ta - chute(ValeurNumérique(paroi.résistanceEntrée));
    int k = 1;
    p.TempératuresInterfaces[1] = float(T);
    p.PressionsSaturantesInterfaces[1] = float(Psat(T));
    p.TSi = FormatMasque(T, QStringLiteral("##0.00"));

    // Les couches de l'intérieur vers l'extérieur.
    for (int i = n - 1; i >= 0; --i) {
        const CoucheParoi& c = paroi.couches[i];
        const double d = ValeurNumérique(c.épaisseur);
        // The partial profile keeps complet false and TSe unassigned, yet RT already counts the
        // layers left out.
        if (!(d > 0))
            return p;
        T -= chute(ValeurNumérique(c.résistance));
        ++k;
        p.TempératuresInterfaces[k] = float(T);
        double µ = 0;
        if (!FacteurVapeur(c.donnéesMatériau, &µ))
            p.couchesSansFacteurVapeur.append(i);
        p.SdCouches[k] = float(d * µ);
        p.SdTotal += p.SdCouches[k];
        p.PressionsSaturantesInterfaces[k] = float(Psat(T));
        p.Epaisseur += d;
        ++p.couchesCalculées;
    }
    p.complet = true;
    p.TSe = FormatMasque(T, QStringLiteral("##0.00"));
    return p;
}

/*
 * Turns the typed texts of the old bay sheet into areas and lengths, formatted as text.
 */
#include "openings/feuille_baie_ancienne.h"

#include "core/nombres.h"

RésultatsBaieAncienne CalculFeuilleBaie(const SaisiesBaieAncienne& s)
{
    const double n = ValeurSaisie(s.vantaux), L = ValeurSaisie(s.largeur), H = ValeurSaisie(s.hauteur);
    const double hc = ValeurSaisie(s.coffre), hl = ValeurSaisie(s.linteau), ha = ValeurSaisie(s.allège);
    const double b = ValeurSaisie(s.montants), hs = ValeurSaisie(s.appui);
    const double Wg = (L - 2 * b) - 1.5 * b * (n - 1);
    const double Hg = (H - b) - hs;
    const QString trois = QStringLiteral("##0.000");
    RésultatsBaieAncienne r;
    double menuiserie = L * (H - hc) - Wg * Hg;
    // One extra bar as wide as the glass is counted, once even when both heights are present.
    if (hl + ha > 0)
        menuiserie += Wg * b;
    r.menuiserie = FormatMasque(menuiserie, trois);
    // The frame area must be written first, since its rounded text is read back here.
    r.vitrage = FormatMasque((L * H - ValeurSaisie(r.menuiserie)) - Wg * (hl + ha), QStringLiteral("##0.00"));
    // With the default entries this gives 2·1.06 + 2·1.18 = 4.480.
    r.joint = FormatMasque(2 * ((L - 2 * b) - 2 * b * (n - 1)) + 2 * n * Hg, trois);
    r.coffre = FormatMasque(L * hc, trois);
    r.panneaux = FormatMasque(Wg * (hl + ha), trois);
    return r;
}

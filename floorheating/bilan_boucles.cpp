/*
 * Works out the heat balance of each solved loop's main room from figures already in the sheets.
 * The upward emission in that room is summed over the solved sheets, with the loop's own share
 * kept apart from the others. The sums read section rows while the results go to header cells, so
 * the order of the sheets does not matter.
 */
#include "floorheating/bilan_boucles.h"

#include "floorheating/feuille_boucle.h"

using namespace FeuilleBoucle;

namespace {

// Les watts se montrent entiers, les milliers groupés, 0 écrit.
constexpr const char* MasqueBilan = "###,##0";

} // namespace

double ÉmissionHauteDansLaPièce(const Grille& f, int pièce)
{
    double émission = 0;
    if (pièce == 0)
        return émission;
    // The first row without a room ends the sections.
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColPièce).isEmpty(); ++l) {
        if (IndicePièce(f, l) == pièce)
            émission += NombreCase(f, l, ColÉmHaute);
    }
    return émission;
}

void ÉcritBilansPièces(QList<Grille>& feuilles, const QList<bool>& résolues)
{
    const int N = int(feuilles.size());
    for (int i = 0; i < N; ++i) {
        Grille& f = feuilles[i];
        if (!résolues.value(i, false)) {
            for (int ligne : {LigneÉmissionPlancher, LigneDéficit})
                f.fixeTexte(ligne, ColonneValeur, QStringLiteral("  "));
            continue;
        }
        const int pièce = IndicePièceprincipale(f);
        double autres = 0;
        for (int j = 0; j < N; ++j) {
            if (j != i && résolues.value(j, false))
                autres += ÉmissionHauteDansLaPièce(feuilles[j], pièce);
        }
        const double part = ÉmissionHauteDansLaPièce(f, pièce);
        // With losses of 1000 W, 100 from the ceiling, 300 from other loops and 500 from this one,
        // 100 W are still missing; a negative result is an excess.
        const double déficit = NombreCase(f, LigneDéperditions, ColonneValeur)
            - NombreCase(f, LigneApportsPlafond, ColonneValeur) - autres - part;
        for (int c : {ColonneValeur, ColonneValeur + 1})
            f.fixeTexte(LigneApportsTubes, c, TexteMasque(autres, MasqueBilan));
        f.fixeTexte(LigneÉmissionPlancher, ColonneValeur, TexteMasque(part, MasqueBilan));
        f.fixeTexte(LigneDéficit, ColonneValeur, TexteMasque(déficit, MasqueBilan));
    }
}

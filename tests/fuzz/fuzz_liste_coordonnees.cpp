// Les listes de coordonnées d'une « PolyLine » : entrées comptées et lues une à une comme
// en entier ; une liste réécrite puis relue se réécrit à l'identique.

#include "fuzz_commun.h"

#include "core/cp1252.h"
#include "core/liste_coordonnees.h"

#include <algorithm>
#include <cstring>

namespace {

bool MêmesBits(double a, double b)
{
    // Comparing bytes lets a NaN equal an identical NaN, which == would refuse, and tells 0.0 from
    // -0.0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QString liste = DécodeTexteFichier(Octets(données, taille));
    const QList<double> valeurs = LitListeCoordonnées(liste);
    Exige(valeurs.size() == NombreEntrées(liste), "une valeur par entrée");
    // Entries count from 1 and the list from 0, hence i - 1; the cap of 64 bounds the work on long
    // lists.
    for (int i = 1; i <= std::min<int>(int(valeurs.size()), 64); ++i)
        Exige(MêmesBits(EntréeCoordonnée(liste, i), valeurs.at(i - 1)), "entrée lue seule comme en entier");
    // With three entries, positions 0 and 4 must both give 0.
    Exige(EntréeCoordonnée(liste, 0) == 0 && EntréeCoordonnée(liste, int(valeurs.size()) + 1) == 0,
          "entrée hors de la liste");

    const QString écrite = ÉcritListeCoordonnées(valeurs);
    const QList<double> relues = LitListeCoordonnées(écrite);
    Exige(relues.size() == valeurs.size(), "liste réécrite, autant d'entrées");
    // Only the count and the rewritten text must match; the reread values themselves are not
    // compared with the first ones.
    Exige(ÉcritListeCoordonnées(relues) == écrite, "la seconde écriture est la première");
    QString allongée = écrite;
    // constLast() requires a non-empty list, so an empty one gets 1.5 and must then count one
    // entry.
    AjouteCoordonnée(allongée, valeurs.isEmpty() ? 1.5 : valeurs.constLast());
    Exige(NombreEntrées(allongée) == valeurs.size() + 1, "une entrée ajoutée");
    return 0;
}

/*
 * Reads the selection key as five numbers and, only when all five are present, draws a handle
 * square around each end of the segment.
 */
#include "core/poignees.h"

#include <array>

namespace {

// Les cinq nombres de la clé, séparés par « - » ; un « - » en tête d'un champ est le
// signe du nombre.
bool LitClé(const QString& clé, std::array<double, 5>& champs)
{
    qsizetype i = 0;
    const qsizetype n = clé.size();
    for (int k = 0; k < 5; ++k) {
        if (k > 0) {
            if (i >= n || clé.at(i) != u'-')
                return false;
            ++i;
        }
        const qsizetype début = i;
        // A dash here is a sign, since the separator was already skipped: in « 3--100-5-8-9 » the
        // second field starts at the second dash and reads as -100.
        if (i < n && clé.at(i) == u'-')
            ++i;
        while (i < n && clé.at(i) != u'-')
            ++i;
        bool ok = false;
        champs[k] = clé.mid(début, i - début).toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

void DessinePoignees(SurfaceDessin& canevas, const QString& Sélection, int Etape)
{
    // « 3-PolyLine » stops here; « 12-PolyLine » passes this test, then fails in LitClé because
    // its second field is not a number.
    if (Sélection.isEmpty() || Sélection.mid(2, 8) == QStringLiteral("PolyLine") || Etape > 0)
        return;
    std::array<double, 5> champs{};
    if (!LitClé(Sélection, champs))
        return;
    const double x1 = champs[1], y1 = champs[2], x2 = champs[3], y2 = champs[4];
    canevas.styleRemplissage = StyleRemplissage::Plein;
    canevas.styleTrait = StyleTrait::Plein;
    canevas.épaisseur = 1;
    const double d = DemiCôtéPoignée;
    canevas.boîte(x1 - d, y1 - d, x1 + d, y1 + d, CouleurPoignée);
    canevas.boîte(x2 - d, y2 - d, x2 + d, y2 + d, CouleurPoignée);
}

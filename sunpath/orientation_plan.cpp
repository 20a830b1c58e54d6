/*
 * Keeps plan orientations, in tenths of a degree, within the bar's range. A value read from a
 * drawing is rounded, tested against the range, then wrapped if it sits exactly on either end.
 */
#include "sunpath/orientation_plan.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

namespace OrientationPlan {

int Ramenée(int valeur)
{
    if (valeur == Maximum)
        return 0;
    if (valeur == Minimum)
        return 3600;
    return valeur;
}

int PlusProchePas(int valeur)
{
    // 130 gives 2.6, so 3 steps and 150; 125 gives 2.5, so 2 steps and 100.
    return EnEntierBorné<int>(valeur / double(PetitPas)) * PetitPas;
}

bool DansLaPlage(qint64 valeur)
{
    return valeur >= Minimum && valeur <= Maximum;
}

QString MessageHorsPlage(double valeur, int ligne)
{
    return QStringLiteral("L'orientation du plan (ligne %1 du fichier) vaut %2 dixièmes de degré, hors de la course "
                          "de sa barre (%3 à %4) : le plan prend l'orientation par défaut, %5, le Nord en haut.")
        .arg(QString::number(ligne), NombreEnTexte(valeur), QString::number(Minimum), QString::number(Maximum),
             QString::number(ParDéfaut));
}

std::optional<qint16> Lue(double valeur)
{
    // Bornée à la portée d'un entier, une valeur démesurée (1e308) reste hors de la plage.
    const qint64 arrondie = ArrondiPair(valeur);
    // The test comes before the narrowing to 16 bits, so the value always fits; 3650.4 rounds to
    // 3650, passes and becomes 0.
    if (!DansLaPlage(arrondie))
        return std::nullopt;
    return qint16(Ramenée(int(arrondie)));
}

} // namespace OrientationPlan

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
    return EnEntierBorné<int>(valeur / double(PetitPas)) * PetitPas;
}

bool DansLaPlage(qint64 valeur)
{
    return valeur >= Minimum && valeur <= Maximum;
}

QString MessageHorsPlage(qint64 valeur)
{
    return QStringLiteral("L'orientation du plan lue dans le dessin (%1 dixièmes de degré) n'est pas comprise "
                          "entre %2 et %3 : le plan reprend l'orientation par défaut, le Nord en haut.")
        .arg(valeur)
        .arg(Minimum)
        .arg(Maximum);
}

qint16 Lue(qint64 valeur, QString* avertissement)
{
    if (DansLaPlage(valeur))
        return qint16(Ramenée(int(valeur)));
    if (avertissement)
        *avertissement = MessageHorsPlage(valeur);
    return ParDéfaut;
}

} // namespace OrientationPlan

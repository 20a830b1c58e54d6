#include "heatloss/champs_paroi.h"

namespace ChampsParoi {

ChampNombre Hauteur(int boîte)
{
    const QString où = boîte == 0   ? QStringLiteral("en XY1")
                       : boîte == 1 ? QStringLiteral("moyenne")
                                    : QStringLiteral("en XY2");
    // Une hauteur nulle ôte le mur du calcul des pertes sans un mot ; 30 m couvre les halls
    // et les ateliers les plus hauts. La partie du mur garde ses hauteurs au centimètre
    // (« #0.00 ») : une troisième décimale est refusée à la saisie plutôt qu'arrondie
    // ensuite (0.004 ne devient pas une hauteur nulle, 2.125 pas 2.13).
    return ChampNombre::Positif(QStringLiteral("Hauteur sous plafond (m) ") + où, QStringLiteral("une hauteur"), 30,
                                QStringLiteral("m"))
        .décimales(2);
}

ChampNombre Tau()
{
    // Gardé à deux décimales (« 0.00 ») dans la partie du mur, comme la hauteur.
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau"), QStringLiteral("un coefficient Tau"), 0, 1)
        .décimales(2);
}

} // namespace ChampsParoi

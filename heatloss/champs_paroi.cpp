#include "heatloss/champs_paroi.h"

namespace ChampsParoi {

ChampNombre Hauteur(int boîte)
{
    const QString où = boîte == 0   ? QStringLiteral("en XY1")
                       : boîte == 1 ? QStringLiteral("moyenne")
                                    : QStringLiteral("en XY2");
    // Une hauteur nulle ôte le mur du calcul des pertes sans un mot ; 30 m couvre les halls
    // et les ateliers les plus hauts.
    return ChampNombre::Positif(QStringLiteral("Hauteur sous plafond (m) ") + où, QStringLiteral("une hauteur"), 30,
                                QStringLiteral("m"));
}

ChampNombre Tau()
{
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau"), QStringLiteral("un coefficient Tau"), 0, 1);
}

} // namespace ChampsParoi

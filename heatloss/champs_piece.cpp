#include "heatloss/champs_piece.h"

#include "core/pas_pose.h"

namespace ChampsPièce {

ChampNombre Température()
{
    return ChampNombre::Entre(QStringLiteral("Température (°C)"), QStringLiteral("une température ambiante"), 0, 30,
                              QStringLiteral("°C"));
}

ChampNombre Pertes()
{
    // La validation du dialogue refuse une perte vide ou nulle dans une pièce sur aucun mur :
    // la boîte les refuse dès la saisie, dans les mêmes mots. La perte tapée se garde et se
    // montre comme le calcul écrit les pertes, ses milliers groupés (« 1 250 ») : la grille des
    // propriétés, les boucles et la récapitulation montrent ainsi toutes les pertes d'une seule
    // façon.
    return ChampNombre::Positif(QStringLiteral("Dideveraviva (W)"), QStringLiteral("une perte de chaleur"), 1e7,
                                QStringLiteral("W"))
        .milliers();
}

ChampNombre PasPose()
{
    // La plage du pas de pose des tubes (0.10 à 0.40 m, celle du paramétrage et celle que le
    // calcul des boucles prend), gardé à deux décimales : la boîte refuse dès la saisie ce que
    // la pièce ne garderait pas ou que le calcul ne prendrait pas.
    return ChampNombre::Entre(QStringLiteral("Pas de la grille (m)"), QStringLiteral("un pas de pose"),
                              PasDePoseMinimal, PasDePoseMaximal, QStringLiteral("m"))
        .décimales(2);
}

ChampNombre DistanceTube()
{
    // Gardée à deux décimales dans l'enregistrement de la pièce, sous 10 m ; une distance
    // nulle y veut dire « celle du mur sous le côté » et reviendrait à la réouverture
    // remplacée par elle : elle n'est pas acceptée.
    return ChampNombre::Positif(QStringLiteral("Distance tube paroi (m)"), QStringLiteral("une distance"), 9.99,
                                QStringLiteral("m"))
        .décimales(2);
}

ChampNombre TauPlancher()
{
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau du plancher"), QStringLiteral("un coefficient Tau"), 0, 1);
}

ChampNombre TauPlafond()
{
    return ChampNombre::Entre(QStringLiteral("Coefficient Tau du plafond"), QStringLiteral("un coefficient Tau"), 0, 1);
}

ChampNombre DébitAir()
{
    return ChampNombre::Entre(QStringLiteral("Total d'air renouvelé (m³/h)"), QStringLiteral("un débit d'air"), 0, 1e6,
                              QStringLiteral("m³/h"));
}

ChampNombre Ponts()
{
    return ChampNombre::Entre(QStringLiteral("Taux de ponts thermiques (%)"), QStringLiteral("un pourcentage"), 0, 100,
                              QStringLiteral("%"));
}

} // namespace ChampsPièce

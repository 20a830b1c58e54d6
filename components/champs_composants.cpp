/*
 * Builds the rules that decide which numbers each input box accepts, with its name, bounds and
 * unit. The five rules for a component's values pass through one helper, which takes the name from
 * the catalogue's own legends, so both stay the same text. Those five can also be looked up by box
 * index. The other rules carry their name as literal text.
 */
#include "components/champs_composants.h"

#include "components/catalogue_composants.h"

#include <array>

namespace {

ChampNombre légende(int c, const QString& genre, double minimum, double maximum, const QString& unité, bool exclu)
{
    // Le nom du champ est sa légende, sans le « : » qui la suit.
    QString nom = LégendesComposant().at(c);
    // Three characters are cut off whatever they are, so a legend used here must end with “ : ” or
    // its name loses letters.
    nom.chop(QStringLiteral(" : ").size());
    ChampNombre champ = ChampNombre::Entre(nom, genre, minimum, maximum, unité);
    // When true, the minimum itself is refused: a density of 0 fails, while a vapour factor of
    // exactly 1 passes.
    champ.minimumExclu = exclu;
    return champ;
}

const QString Inconnue = QStringLiteral("la valeur n'est pas connue");

} // namespace

namespace ChampsComposant {

ChampNombre MasseVolumique()
{
    return légende(CaseComposant::MasseVolumique, QStringLiteral("une masse volumique"), 0, 30000,
                   QStringLiteral("kg/m³"), true)
        .fourchettes()
        .vide(Inconnue);
}

ChampNombre Conductivité()
{
    // Le calcul de la feuille divise par λ : une valeur est toujours donnée.
    return légende(CaseComposant::Conductivité, QStringLiteral("une conductivité thermique"), 0, 500,
                   QStringLiteral("W/(m.K)"), true);
}

ChampNombre CapacitéThermique()
{
    return légende(CaseComposant::CapacitéThermique, QStringLiteral("une capacité thermique"), 0, 10000,
                   QStringLiteral("J/(kg.K)"), true)
        .vide(Inconnue);
}

ChampNombre FacteurVapeurSec()
{
    return légende(CaseComposant::FacteurVapeurSec, QStringLiteral("un facteur de résistance à la vapeur"), 1, 1e7, {},
                   false)
        .vide(Inconnue);
}

ChampNombre FacteurVapeurHumide()
{
    return légende(CaseComposant::FacteurVapeurHumide, QStringLiteral("un facteur de résistance à la vapeur"), 1, 1e7,
                   {}, false)
        .vide(Inconnue);
}

const ChampNombre* DeLaCase(int c)
{
    // Built once, at the first call, so the returned pointers stay valid and the caller must not
    // free them. The order must follow box indexes 4 to 8.
    static const std::array<ChampNombre, 5> champs = {MasseVolumique(), Conductivité(), CapacitéThermique(),
                                                      FacteurVapeurSec(), FacteurVapeurHumide()};
    // Tested before the subtraction: box 5 gives index 1, the conductivity, while 3 and 9 give
    // null.
    if (c < CaseComposant::MasseVolumique || c > CaseComposant::FacteurVapeurHumide)
        return nullptr;
    return &champs.at(std::size_t(c - CaseComposant::MasseVolumique));
}

} // namespace ChampsComposant

namespace ChampsRésistance {

ChampNombre TempératureMoyenne()
{
    return ChampNombre::Entre(QStringLiteral("Tm, température moyenne (°C)"), QStringLiteral("une température"), -50,
                              60, QStringLiteral("°C"));
}

ChampNombre Émissivité()
{
    return ChampNombre::Entre(QStringLiteral("ε, émissivité hémisphérique"), QStringLiteral("une émissivité"), 0, 1);
}

ChampNombre VitesseVent()
{
    return ChampNombre::Entre(QStringLiteral("v, vitesse du vent (m/s)"), QStringLiteral("une vitesse"), 0, 50,
                              QStringLiteral("m/s"));
}

} // namespace ChampsRésistance

ChampNombre ChampÉpaisseurLameAir()
{
    // The bound is in metres, so 16 typed for 16 mm is refused.
    return ChampNombre::Positif(QStringLiteral("Epaisseur (m)"), QStringLiteral("une épaisseur de lame d'air"), 0.3,
                                QStringLiteral("m"));
}

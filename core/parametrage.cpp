#include "core/parametrage.h"

Paramétrage::Paramétrage()
    : FeuilleValeursParDéfaut(50, 2, 1, 1)
    , FeuilleLocaux(2, 2, 1, 0)
    , distances(DistancesInitiales())
{
    FeuilleValeursParDéfaut.fixeTexte(0, 0, QStringLiteral("Désignation"));
    FeuilleValeursParDéfaut.fixeTexte(0, 1, QStringLiteral("Valeur"));
    FeuilleLocaux.fixeTexte(0, 0, QStringLiteral("Désignation"));
    FeuilleLocaux.fixeTexte(0, 1, QStringLiteral("°C"));
}

void Paramétrage::nouveauDessin()
{
    // Les trois premières distances sont celles que le fichier de dessin porte.
    for (std::size_t i = 0; i < 3; ++i)
        distances[i] = DistancesInitiales()[i];
    matièreTube = 0;
}

const QStringList& Paramétrage::MatièresTube()
{
    static const QStringList matières = {
        QStringLiteral("Polyéthylène avec BAO."),
        QStringLiteral("Cuivre nu."),
        QStringLiteral("Cuivre gainé."),
        QStringLiteral("Acier noir."),
    };
    return matières;
}

const std::array<QString, 4>& Paramétrage::DistancesInitiales()
{
    static const std::array<QString, 4> initiales = {
        QStringLiteral("0.30"), QStringLiteral("0.10"), QStringLiteral("0.10"), QStringLiteral("0.60")};
    return initiales;
}

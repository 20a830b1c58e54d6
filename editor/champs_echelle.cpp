#include "editor/champs_echelle.h"

namespace ChampsÉchelle {

namespace {

// Une longueur du dessin : au-dessus de 0, jusqu'à 100 km.
ChampNombre Longueur(const QString& nom)
{
    return ChampNombre::Positif(nom, QStringLiteral("une longueur"), 100000, QStringLiteral("m"));
}

} // namespace

ChampNombre Mesurée()
{
    return Longueur(QStringLiteral("Dimension mesurée"));
}

ChampNombre Adaptée()
{
    return Longueur(QStringLiteral("Dimension adaptée"));
}

} // namespace ChampsÉchelle

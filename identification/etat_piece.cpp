/*
 * Swaps a name's hyphens for en dashes when recorded, and back when shown.
 */
#include "identification/etat_piece.h"

namespace {
constexpr QChar TiretDemiCadratin{0x2013};
} // namespace

QString NomEnregistré(const QString& nom)
{
    QString n = nom;
    n.replace(u'-', TiretDemiCadratin);
    return n;
}

QString NomMontré(const QString& champ)
{
    QString n = champ;
    // An en dash typed by the user also becomes a hyphen.
    n.replace(TiretDemiCadratin, u'-');
    return n;
}

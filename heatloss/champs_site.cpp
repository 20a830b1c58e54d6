/*
 * Builds the input rules for the site fields and for the number cells of the heat-loss sheet. The
 * site ranges are fixed, while a sheet row is named after its own label and borrows the room
 * dialog's rule when it holds the room temperature.
 */
#include "heatloss/champs_site.h"

#include "heatloss/champs_piece.h"

#include "core/grille.h"
#include "heatloss/feuille_deperditions.h"

namespace ChampsSite {

ChampNombre Altitude()
{
    return ChampNombre::Entre(QStringLiteral("Altitude (m)"), QStringLiteral("une altitude"), -500, 9000,
                              QStringLiteral("m"));
}

ChampNombre TempératureExtérieure()
{
    return ChampNombre::Entre(QStringLiteral("Température extérieure corrigée"),
                              QStringLiteral("une température de base"), -60, 20, QStringLiteral("°C"));
}

ChampNombre DistanceMer()
{
    return ChampNombre::Entre(QStringLiteral("Distance de la mer, à vol d'oiseau (km)"), QStringLiteral("une distance"),
                              0, 1000, QStringLiteral("km"));
}

ChampNombre LigneFeuille(const Grille& feuille, int ligne)
{
    using namespace DispositionPertes;
    QString nom = feuille.texte(ligne, 0).trimmed();
    // Trailing colons go one at a time with the spaces before them: « Surface : » gives « Surface
    // », and a label made only of colons ends up empty and takes the numbered name below.
    while (nom.endsWith(u':'))
        nom = nom.chopped(1).trimmed();
    if (nom.isEmpty())
        nom = QStringLiteral("Ligne %1 de la feuille").arg(ligne);
    // La température de la pièce montrée : la plage de son dialogue, sous le nom de la ligne.
    if (ligne == LigneTempératureLocal) {
        ChampNombre température = ChampsPièce::Température();
        température.nom = nom;
        return température;
    }
    return ChampNombre::Entre(nom, QStringLiteral("une quantité"), 0, 1e9);
}

} // namespace ChampsSite

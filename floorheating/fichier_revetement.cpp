/*
 * Converts layer rows to the bytes of a covering file and back, one line per row. Reading goes
 * through the raw lines first, then splits each into cells.
 */
#include "floorheating/fichier_revetement.h"

#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "floorheating/feuille_couches_plancher.h"

QByteArray ÉcritFichierRevêtement(const QList<QStringList>& lignes)
{
    ÉcritureSéquentielle e;
    for (const QStringList& textes : lignes)
        e.ligneTexte(LigneTabulée(textes));
    return e.octets();
}

QStringList LignesBrutesRevêtement(const QByteArray& octets)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList lignes;
    ÉlémentLu e;
    // The count is tested first, so nothing is read beyond the eleventh line.
    while (lignes.size() < FeuilleCouches::NombreLignesCouches && lecture.élément(&e))
        lignes << e.texte;
    return lignes;
}

QList<QStringList> LitFichierRevêtement(const QByteArray& octets)
{
    QList<QStringList> lignes;
    for (const QString& brute : LignesBrutesRevêtement(octets))
        lignes << CellulesLigneTabulée(brute, FeuilleCouches::Colonnes);
    return lignes;
}

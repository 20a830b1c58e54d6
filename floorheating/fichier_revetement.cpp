#include "floorheating/fichier_revetement.h"

#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "floorheating/feuille_couches_plancher.h"

QByteArray EcritFichierRevêtement(const QList<QStringList>& lignes)
{
    EcritureSequentielle e;
    for (const QStringList& textes : lignes)
        e.ligneTexte(LigneTabulée(textes));
    return e.octets();
}

QStringList LignesBrutesRevêtement(const QByteArray& octets)
{
    LectureSequentielle lecture = LectureSequentielle::depuisOctets(octets);
    QStringList lignes;
    ElementLu e;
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

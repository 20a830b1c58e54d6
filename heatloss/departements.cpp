/*
 * Finds a department's base outdoor temperature by scanning tab-separated rows. The file-based
 * entry point only loads the text and delegates to the in-memory search, which can thus run on any
 * string. Each failure returns early with a message and no value.
 */
#include "heatloss/departements.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"

#include <QStringList>

TempératureBase TempératureBaseDansContenu(const QString& contenu, int numéro, const QString& nomFichier)
{
    LectureSéquentielle lecture(contenu);
    ÉlémentLu élément;
    lecture.élément(&élément); // en-tête
    // La dernière ligne de la clé compte.
    QStringList trouvée;
    while (lecture.élément(&élément)) {
        if (élément.texte.trimmed().isEmpty())
            continue;
        const QStringList champs = élément.texte.split(u'\t');
        // Keys compare as numbers, so "01" matches 1; the scan goes on after a match so that a
        // later duplicate replaces it.
        if (ValeurNumérique(champs.at(0)) == numéro)
            trouvée = champs;
    }
    TempératureBase r;
    if (trouvée.isEmpty()) {
        r.erreur = QStringLiteral("Le département %1 ne figure pas dans le fichier « %2 ».").arg(numéro).arg(nomFichier);
        return r;
    }
    // This check must precede the indexed read below: with at least 11 fields, index 8 exists.
    if (trouvée.size() < Départements::ChampsMinimum) {
        r.erreur = QStringLiteral("Le fichier « %1 » est endommagé : la ligne du département %2 a %3 champs "
                                  "au lieu de %4 au moins.")
                       .arg(nomFichier)
                       .arg(numéro)
                       .arg(trouvée.size())
                       .arg(Départements::ChampsMinimum);
        return r;
    }
    // Field numbers count from 1 and the list from 0, so field 9 is read at index 8.
    const QString texte = trouvée.at(Départements::ChampTempératureBase - 1);
    double valeur = 0;
    if (!EstNombre(texte, &valeur)) {
        r.erreur = QStringLiteral("Le fichier « %1 » est endommagé : la température de base du département %2 "
                                  "n'est pas un nombre (« %3 »).")
                       .arg(nomFichier)
                       .arg(numéro)
                       .arg(texte);
        return r;
    }
    r.valeur = valeur;
    return r;
}

TempératureBase TempératureBaseDuDépartement(int numéro)
{
    QString contenu;
    QString erreur;
    // The reader's own message is passed on unchanged.
    if (!LitFichierTexte(DossierProgramme::chemin(Départements::NomFichier), &contenu, &erreur)) {
        TempératureBase r;
        r.erreur = erreur;
        return r;
    }
    return TempératureBaseDansContenu(contenu, numéro, Départements::NomFichier);
}

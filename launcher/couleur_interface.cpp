/*
 * Takes the interface colour from the first element of a text file, which must parse as a number;
 * whatever follows it is ignored, and each failed step gives the default.
 */
#include "launcher/couleur_interface.h"

#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"

Couleur LitCouleurInterfaceLanceur(const QString& chemin)
{
    QString contenu;
    if (!LitFichierTexte(chemin, &contenu))
        return CouleurInterfaceLanceurParDéfaut;
    LectureSéquentielle lecture(contenu);
    ÉlémentLu élément;
    double valeur = 0;
    if (!lecture.élément(&élément) || !EstNombre(élément.texte, &valeur))
        return CouleurInterfaceLanceurParDéfaut;
    return CouleurDeNombre(valeur).value_or(CouleurInterfaceLanceurParDéfaut);
}

/*
 * Bundles the sheet's current state for the condensation check.
 */
#include "walls/condensation_feuille_u.h"

#include "walls/feuille_u.h"

FeuilleCondensation FeuillePourCondensation(FeuilleU& feuille, qint16 altitudeSite)
{
    // Order matters: values are matched by position; the flag's address requires the sheet to
    // outlive the result.
    return {feuille.grille,           feuille.LigneCourante, feuille.LigneDébutBloc,      feuille.LigneFinBloc,
            feuille.CouleurInterface, feuille.CouleurSaisie, &feuille.ListeTypeOuverte, altitudeSite};
}

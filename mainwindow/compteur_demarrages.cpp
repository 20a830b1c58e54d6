/*
 * Advances the start counter by one step, calling the welcome window only from zero.
 */
#include "mainwindow/compteur_demarrages.h"

#include <limits>

qint16 AppliqueCompteurDémarrages(qint16 compteur, const std::function<bool()>& montreAccueil)
{
    if (compteur > 0) {
        // Tested before adding, because 32767 + 1 does not fit in qint16.
        if (compteur == std::numeric_limits<qint16>::max())
            return 0;
        const qint16 suivant = qint16(compteur + 1);
        return suivant == 10 ? qint16(0) : suivant;
    }
    if (compteur == 0) {
        const bool nePlusAfficher = montreAccueil ? montreAccueil() : false;
        return nePlusAfficher ? CompteurAccueilDésactivé : qint16(1);
    }
    return compteur;
}

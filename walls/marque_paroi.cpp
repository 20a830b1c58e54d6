/*
 * The cell's background is itself the record of the choice: what `MarqueParoi` paints,
 * `EstParoiChoisie` reads back, and the toggle relies on both.
 */
#include "walls/marque_paroi.h"

#include "walls/feuille_u.h"

bool EstParoiChoisie(const Grille& grille, int ligne)
{
    // The bounds test comes first: a row outside the grid counts as not chosen.
    return grille.contient(ligne, ColonneU::Paroi) && grille.format(ligne, ColonneU::Paroi).couleurFond == FondParoiChoisie;
}

void MarqueParoi(FeuilleU& feuille, int ligne, bool choisie)
{
    feuille.fixeFond(ligne, ColonneU::Paroi, choisie ? FondParoiChoisie : feuille.CouleurSaisie);
    feuille.fixeCouleurTexte(ligne, ColonneU::Paroi, choisie ? TexteParoiChoisie : Couleurs::Noir);
}

void BasculeMarqueParoi(FeuilleU& feuille, int ligne)
{
    const bool nommée = !feuille.estBlanche(ligne, ColonneU::Paroi);
    MarqueParoi(feuille, ligne, nommée && !EstParoiChoisie(feuille.grille, ligne));
}

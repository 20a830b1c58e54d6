/*
 * Computes the launcher's layout from the window size and the help text height, starting from the
 * help area at the bottom and deriving the tabs and page frames from it.
 */
#include "launcher/disposition_lanceur.h"

#include <algorithm>

namespace {

int Positif(int v)
{
    return std::max(v, 0);
}

} // namespace

DispositionLanceur DisposeLanceur(int largeur, int hauteur, int hauteurTexteAide)
{
    DispositionLanceur d;
    const int largeurAide = Positif(largeur - 150);
    const int hauteurAide = Positif(hauteurTexteAide) + 330;
    d.aide = QRect(30, hauteur - hauteurAide - 500, largeurAide, hauteurAide);
    // Tabs end 30 twips above the help area: height 12000 with text 600 puts the help top at 10570
    // and the tabs' end at 10540.
    d.onglets = QRect(d.aide.left(), 0, largeurAide, Positif(hauteur - hauteurAide - 530));
    d.fond = QRect(60, HautFond, Positif(d.onglets.width() - 120), Positif(d.onglets.height() - 480));
    d.hautRecherche = d.onglets.height() - HauteurCadreRecherche - 130;
    d.hautRechercheFichiers = d.onglets.height() - HauteurCadreRechercheFichiers - 130;
    d.hautFiltre = d.hautRechercheFichiers - HauteurCadreFiltre - 100;
    d.hauteurDossiers = Positif(d.hautFiltre - 830);
    d.hauteurFichiers = Positif(d.onglets.height() - 580);
    d.hautBoutonsLignes = d.hautRecherche + 80;
    d.hauteurGrille = Positif(d.hautRecherche - 580);
    return d;
}

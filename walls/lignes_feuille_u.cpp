#include "walls/lignes_feuille_u.h"

#include "core/drapeaux_traitement.h"
#include "walls/feuille_u.h"

void MnuInsertionLigne_Click(FeuilleU& feuille, DrapeauxTraitement& drapeaux)
{
    if (feuille.LigneCourante <= FeuilleU::LignesFixes - 1)
        return;
    Grille& g = feuille.grille;
    const bool redessin = g.redessin;
    g.redessin = false;
    const int départ = g.ligneCourante();
    g.fixeLignes(g.lignes() + 1);
    for (int i = g.lignes() - 1; i > départ; --i) {
        for (int j = 0; j < g.colonnes(); ++j) {
            g.fixeTexte(i, j, g.texte(i - 1, j));
            g.fixeTexte(i - 1, j, QString());
            const FormatCellule haut = g.format(i - 1, j);
            FormatCellule& bas = g.format(i, j);
            bas.couleurFond = haut.couleurFond;
            bas.alignement = haut.alignement;
            bas.couleurTexte = haut.couleurTexte;
            bas.gras = haut.gras;
            g.format(i - 1, j).couleurFond = Couleurs::SystèmeFenêtre;
        }
        g.fixeHauteurLigne(i, g.hauteurLigne(i - 1));
    }
    const int l = feuille.LigneCourante;
    g.fixeCellule(l, feuille.ColonneCouranteU);
    for (int c = 0; c < g.colonnes(); ++c) {
        if (c == ColonneU::Composant)
            feuille.fixeFond(l, c, feuille.CouleurSaisie);
        else if (c != ColonneU::Épaisseur && c != ColonneU::Conductivité)
            feuille.fixeFond(l, c, feuille.CouleurInterface);
    }
    drapeaux.IgnoreEvénement = 0;
    g.fixeColonneCourante(feuille.ColonneCouranteU);
    feuille.LigneCourante = g.ligneCourante();
    if (!feuille.estSaisie(g.ligneCourante(), g.colonneCourante()))
        RechercheCelluleSuivanteBas(feuille);
    g.fixeCellule(g.ligneCourante(), g.colonneCourante());
    g.redessin = redessin;
}

void RechercheCelluleSuivanteBas(FeuilleU& feuille)
{
    Grille& g = feuille.grille;
    const int dernièreColonne = g.colonnes() - 1;
    for (int l = g.ligneCourante(); l < g.lignes(); ++l) {
        for (int c = 1; c <= dernièreColonne; ++c) {
            if (feuille.estSaisie(l, c)) {
                g.fixeCellule(l, c);
                return;
            }
        }
    }
    g.fixeCellule(g.lignes() - 1, dernièreColonne);
}

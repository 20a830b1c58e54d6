/*
 * Rebuilds the sheet from the project's grid: it empties the sheet, copies texts and formats below
 * the title rows, then applies the library layout and puts the current cell on the first data row.
 */
#include "walls/bibliotheque_projet.h"

#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <algorithm>

void RemplitFeuilleDuProjet(FeuilleU& feuille, const Grille& projet)
{
    feuille.vide();
    Grille& g = feuille.grille;
    int dernière = projet.lignes() - 1;
    // If all rows are blank, this ends at -1 and no row is copied.
    while (dernière >= 0 && projet.ligneTextes(dernière).join(QString()).trimmed().isEmpty())
        --dernière;
    constexpr int LignesLibres = 2;
    const int données = dernière + 1;
    // With three title rows, 40 data rows need 3 + 40 + 2 = 45 rows, unless LignesVide is larger.
    g.fixeLignes(std::max(FeuilleU::LignesVide, FeuilleU::LignesFixes + données + LignesLibres));
    const int colonnes = std::min(projet.colonnes(), g.colonnes());
    for (int r = 0; r < données; ++r) {
        const int ligne = FeuilleU::LignesFixes + r;
        for (int c = 0; c < colonnes; ++c) {
            g.fixeFormat(ligne, c, projet.format(r, c));
            g.fixeTexte(ligne, c, projet.texte(r, c));
        }
        // La ligne de résultat d'une fenêtre montre ses cinq textes égaux en une cellule,
        // comme à la lecture de la bibliothèque générale.
        if (g.texte(ligne, ColonneU::Composant).startsWith(LibelléBloc::Fenêtre)) {
            g.modeFusion = FusionCellules::Libre;
            g.fixeFusionLigne(ligne, true);
        }
    }
    MiseEnPageBibliothèque(feuille);
    g.fixeCellule(FeuilleU::LignesFixes, ColonneU::Paroi);
}

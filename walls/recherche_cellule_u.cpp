/*
 * Moves the grid's current cell step by step until it lands on an input cell. Each search starts
 * from the grid's own position and leaves its result there, returning nothing. The upward search
 * falls back on the downward one.
 */
#include "walls/recherche_cellule_u.h"

#include "walls/feuille_u.h"

namespace {

// Visite la cellule : elle devient courante ; vrai quand c'est une cellule de saisie.
bool visite(FeuilleU& f, int ligne, int colonne)
{
    f.grille.fixeCellule(ligne, colonne);
    return f.estSaisie(ligne, colonne);
}

} // namespace

// Starts at column 1 of the current row, so it can stop on the current cell or to its left.
void RechercheCelluleSuivanteBas(FeuilleU& f)
{
    Grille& g = f.grille;
    const DessinSuspendu suspendu(g);
    const int dernièreColonne = g.colonnes() - 1;
    for (int l = g.ligneCourante(); l < g.lignes(); ++l)
        for (int c = 1; c <= dernièreColonne; ++c)
            if (visite(f, l, c))
                return;
    g.fixeCellule(g.lignes() - 1, dernièreColonne);
}

void RechercheCelluleSuivanteDroite(FeuilleU& f)
{
    Grille& g = f.grille;
    const DessinSuspendu suspendu(g);
    const int départ = g.ligneCourante();
    int colonne = g.colonneCourante();
    for (int l = départ; l < g.lignes(); ++l) {
        // The current cell is tested first: if it is an input cell, the search stays on it. From a
        // column beyond `ColonneDépart`, this loop is skipped and the search goes on to the next
        // row.
        for (int c = colonne; c <= ColonneDépart; ++c)
            if (visite(f, l, c))
                return;
        g.fixeCellule(l, 1);
        colonne = 1;
    }
}

void RechercheCelluleSuivanteGauche(FeuilleU& f)
{
    Grille& g = f.grille;
    const DessinSuspendu suspendu(g);
    int colonne = g.colonneCourante();
    for (int l = g.ligneCourante(); l >= 1; --l) {
        for (int c = colonne; c >= 1; --c)
            if (visite(f, l, c))
                return;
        g.fixeCellule(l, ColonneDépart);
        colonne = ColonneDépart;
    }
}

void RechercheCelluleSuivanteHaut(FeuilleU& f)
{
    Grille& g = f.grille;
    {
        const DessinSuspendu suspendu(g);
        // Stops one row below the first non-fixed row, whereas the leftward search goes up to row
        // 1. If the start is already higher, the loop does not run and the downward search begins
        // from there.
        const int premièreLigne = g.lignesFixes() + 1;
        for (int l = g.ligneCourante(); l >= premièreLigne; --l) {
            g.fixeCellule(l, ColonneDépart);
            for (int c = ColonneDépart; c >= 1; --c)
                if (visite(f, l, c))
                    return;
        }
    }
    RechercheCelluleSuivanteBas(f);
}

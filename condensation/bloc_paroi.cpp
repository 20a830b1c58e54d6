/*
 * Cuts one wall block out of the U sheet and copies its rows into a ParoiCondensation. The upward
 * search finds the first row, and the downward search starts from there rather than from the
 * current row, so the rows of one block lead to the same wall. Cell texts are copied unconverted;
 * FacteurVapeur reads the vapour factor out of a layer's material data.
 */
#include "condensation/bloc_paroi.h"

#include "core/nombres.h"

#include <algorithm>

namespace {

bool Commence(const Grille& g, int ligne, const QString& libellé)
{
    return g.texte(ligne, ColonneFeuilleU::Libellé).startsWith(libellé);
}

} // namespace

int ChercheLigneDébut(const Grille& FeuilleU, int LigneCourante)
{
    int ligne = LigneCourante;
    // Row 2 is returned without being tested, and a starting row smaller than 2 comes back
    // unchanged.
    while (ligne > 2 && !Commence(FeuilleU, ligne, LibelléRésistanceSortie))
        --ligne;
    return ligne;
}

int ChercheLigneFin(const Grille& FeuilleU, int LigneDébut)
{
    int ligne = LigneDébut;
    while (ligne < FeuilleU.lignes() - 1 && !Commence(FeuilleU, ligne, LibelléRésistanceEntrée))
        ++ligne;
    return ligne;
}

ParoiCondensation ExtraitParoi(const Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc)
{
    ParoiCondensation p;
    p.LigneDébutBloc = LigneDébutBloc;
    p.LigneFinBloc = LigneFinBloc;
    p.résistanceEntrée = FeuilleU.texte(LigneFinBloc, ColonneFeuilleU::Résistance);
    // Un bloc réduit à une ligne ne compte sa résistance qu'une fois.
    if (LigneDébutBloc < LigneFinBloc)
        p.résistanceSortie = FeuilleU.texte(LigneDébutBloc, ColonneFeuilleU::Résistance);
    // Both boundary rows are left out: for a block from 12 to 16, the layers are rows 13, 14 and
    // 15.
    for (int l = LigneDébutBloc + 1; l < LigneFinBloc; ++l) {
        CoucheParoi c;
        c.ligne = l;
        c.désignation = FeuilleU.texte(l, ColonneFeuilleU::Libellé);
        c.épaisseur = FeuilleU.texte(l, ColonneFeuilleU::Épaisseur);
        c.résistance = FeuilleU.texte(l, ColonneFeuilleU::Résistance);
        c.donnéesMatériau = FeuilleU.texte(l, ColonneFeuilleU::DonnéesMatériau);
        p.couches.append(c);
    }
    return p;
}

ParoiCondensation ParoiDuBlocCourant(const Grille& FeuilleU, int LigneCourante)
{
    const int début = ChercheLigneDébut(FeuilleU, LigneCourante);
    return ExtraitParoi(FeuilleU, début, ChercheLigneFin(FeuilleU, début));
}

bool FacteurVapeur(const QString& donnéesMatériau, double* µ)
{
    QString t = donnéesMatériau;
    t.remove(QLatin1Char(' '));
    // « 1800£1000£10£ » splits into four fields, the last one empty, and gives 10. When the
    // function returns false, *µ is left untouched.
    const QStringList champs = t.split(QStringLiteral("£"));
    // « ρ£c£µ£ » : le troisième champ, qu'il soit suivi de son « £ » ou non.
    if (champs.size() < 3 || champs[2].isEmpty())
        return false;
    *µ = ValeurNumérique(champs[2]);
    return true;
}

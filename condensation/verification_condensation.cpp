/*
 * Decides from the sheet's cell texts whether a wall block goes to the condensation check.
 */
#include "condensation/verification_condensation.h"

#include "condensation/bloc_paroi.h"
#include "core/nombres.h"

bool ParoiÀVérifier(const Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc)
{
    // Both ends are skipped: 10 and 14 read rows 11 to 13.
    for (int l = LigneDébutBloc + 1; l < LigneFinBloc; ++l)
        if (ValeurNumérique(FeuilleU.texte(l, ColonneFeuilleU::Épaisseur)) == 0)
            return false;
    return !FeuilleU.texte(LigneDébutBloc, ColonneFeuilleU::Désignation).startsWith(QStringLiteral("Plan. TP,"));
}

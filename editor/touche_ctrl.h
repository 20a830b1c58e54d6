#pragma once
// La touche Ctrl et le rectangle d'une surface : une seule règle pour le canevas et pour la
// boîte flottante, qui reçoivent l'une ou l'autre les touches pendant un tracé.
//
// Ctrl frappée avant le premier coin d'une surface arme le rectangle ; tant que la surface n'a
// aucun côté, Ctrl frappée de nouveau, ou tenue (le clavier la répète pendant que la personne
// la garde enfoncée en cliquant), le garde armé, où que soit le clavier : le clic droit au
// coin opposé le ferme, le premier. Toute autre touche après le premier coin le désarme, comme
// Ctrl quand la surface a déjà un côté (elle se trace alors point par point).

#include "core/codes_evenements.h"

#include <QtGlobal>

// La touche que la commande garde (`ToucheEnfoncée`) après la touche `code`, à l'étape
// `étapeSaisie` ; `surfaceSansCôté` : la commande trace une surface qui n'a encore aucun côté.
inline qint16 ToucheGardée(int code, int étapeSaisie, bool surfaceSansCôté)
{
    if (étapeSaisie == 0)
        return qint16(code);
    return code == Code(CodeTouche::Ctrl) && surfaceSansCôté ? qint16(code) : qint16(0);
}

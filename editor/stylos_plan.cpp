/*
 * Looks up the pen width and dash style of an object family in a single switch and sets them on a
 * canvas; the text overloads convert the name with FamilleDeTexte, then take the same path.
 */
#include "editor/stylos_plan.h"

std::optional<PlumeFamille> PlumeDeFamille(FamilleForme famille)
{
    switch (famille) {
    case FamilleForme::Mur: return PlumeFamille{4, StyleTrait::Tirets};
    case FamilleForme::Cloison: return PlumeFamille{2, StyleTrait::Tirets};
    case FamilleForme::Tube: return PlumeFamille{3, StyleTrait::Tirets};
    case FamilleForme::Surface: return PlumeFamille{1, StyleTrait::TiretPoint};
    case FamilleForme::Épure: return PlumeFamille{1, StyleTrait::Points};
    case FamilleForme::Collecteur: return PlumeFamille{6, StyleTrait::Tirets};
    // No pen here, so SélectionTrait keeps the width set beforehand, such as the 2 that the move
    // preview gives to DeuxTubes.
    case FamilleForme::DeuxTubes:
    case FamilleForme::Autre: break;
    }
    return std::nullopt;
}

std::optional<PlumeFamille> PlumeDeFamille(const QString& famille)
{
    return PlumeDeFamille(FamilleDeTexte(famille));
}

void SélectionTrait(SurfaceDessin& canevas, FamilleForme famille)
{
    if (const auto plume = PlumeDeFamille(famille)) {
        canevas.épaisseur = plume->épaisseur;
        canevas.styleTrait = plume->style;
    }
}

void SélectionTrait(SurfaceDessin& canevas, const QString& famille)
{
    SélectionTrait(canevas, FamilleDeTexte(famille));
}

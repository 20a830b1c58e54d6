#include "editor/stylos_plan.h"

std::optional<PlumeFamille> PlumeDeFamille(const QString& famille)
{
    if (famille == u"Mur")
        return PlumeFamille{4, StyleTrait::Tirets};
    if (famille == u"Cloison")
        return PlumeFamille{2, StyleTrait::Tirets};
    if (famille == u"Tube")
        return PlumeFamille{3, StyleTrait::Tirets};
    if (famille == u"Surface")
        return PlumeFamille{1, StyleTrait::TiretPoint};
    if (famille == u"Epure")
        return PlumeFamille{1, StyleTrait::Points};
    if (famille == u"Collecteur")
        return PlumeFamille{6, StyleTrait::Tirets};
    return std::nullopt;
}

void SélectionTrait(SurfaceDessin& canevas, const QString& famille)
{
    if (const auto plume = PlumeDeFamille(famille)) {
        canevas.épaisseur = plume->épaisseur;
        canevas.styleTrait = plume->style;
    }
}

/*
 * Turns a line into display elements: a dashed line alone, or a solid one with, on request, a
 * filled triangle at its first end and two open strokes at its second. Everything is computed from
 * the rounded ends, so the heads line up with the line as drawn.
 */
#include "sunpath/trace_fleche.h"

#include "core/nombres.h"

#include <cmath>

Couleur CouleurDepuisARGB(quint32 argb)
{
    // The alpha byte is dropped: 0xFF0000FF gives RVB(0, 0, 255).
    return RVB(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF));
}

QList<ÉlémentAffiché> TracéFlèche(double HauteurFlèche, double LargeurFlèche, double X1, double Y1,
                                  double X2, double Y2, quint32 couleurARGB, double Epaisseur,
                                  bool FlècheDébut, bool FlècheFin, StyleTraitFlèche StyleTrait)
{
    const PointDessin a{double(ArrondiPair(X1)), double(ArrondiPair(Y1))};
    const PointDessin b{double(ArrondiPair(X2)), double(ArrondiPair(Y2))};
    const double longueur = std::hypot(b.x - a.x, b.y - a.y);
    // Ends that round to the same point draw nothing, which also keeps the divisions by longueur
    // below from dividing by zero.
    if (longueur == 0)
        return {};

    if (StyleTrait != StyleTraitFlèche::Plein) {
        const AllureTrait allure =
            StyleTrait == StyleTraitFlèche::TiretsLongs ? AllureTrait::TiretsLongs : AllureTrait::TiretCourtLong;
        // The colour, thickness and arrowhead arguments have no effect on a dashed line.
        return {TraitAffiché{a, b, Couleurs::Bleu, 1, allure, BoutTrait::Plat}};
    }

    const Couleur couleur = CouleurDepuisARGB(couleurARGB);
    QList<ÉlémentAffiché> éléments{TraitAffiché{a, b, couleur, Epaisseur, AllureTrait::Plein, BoutTrait::Plat}};
    // Direction du trait et sa normale.
    const double ux = (b.x - a.x) / longueur;
    const double uy = (b.y - a.y) / longueur;
    const double nx = -uy;
    const double ny = ux;
    // Heads grow with the thickness: 20, 10 and a thickness of 2 give a length of 40 and a
    // half-width of 10.
    const double longueurPointe = HauteurFlèche * Epaisseur;
    const double demiLargeur = LargeurFlèche * Epaisseur / 2;
    if (FlècheDébut) {
        // The tip stays on a and the head lies back over the line: from (0, 0) towards (100, 0),
        // with those sizes, its base corners are (40, 10) and (40, −10).
        const PointDessin base{a.x + longueurPointe * ux, a.y + longueurPointe * uy};
        const PointDessin gauche{base.x + demiLargeur * nx, base.y + demiLargeur * ny};
        const PointDessin droite{base.x - demiLargeur * nx, base.y - demiLargeur * ny};
        éléments.append(PolygoneAffiché{{a, gauche, droite}, couleur});
    }
    if (FlècheFin) {
        const PointDessin base{b.x - longueurPointe * ux, b.y - longueurPointe * uy};
        const PointDessin gauche{base.x + demiLargeur * nx, base.y + demiLargeur * ny};
        const PointDessin droite{base.x - demiLargeur * nx, base.y - demiLargeur * ny};
        éléments.append(TraitAffiché{b, gauche, couleur, Epaisseur, AllureTrait::Plein, BoutTrait::Plat});
        éléments.append(TraitAffiché{b, droite, couleur, Epaisseur, AllureTrait::Plein, BoutTrait::Plat});
    }
    return éléments;
}

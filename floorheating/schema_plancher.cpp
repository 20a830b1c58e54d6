/*
 * Draws the cross-section of a floor: the tube axis at mid-height, then one pass upwards and one
 * downwards, where each layer with a thickness becomes a band sized by HauteurSchéma and coloured
 * by its rank from the axis.
 */
#include "floorheating/schema_plancher.h"

#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/resistances_plancher.h"

using namespace FeuilleCouches;

double HauteurSchéma(double épaisseur)
{
    return 0.05 * épaisseur * 56692.91338583;
}

Couleur CouleurCoucheSchéma(int k, bool dessus)
{
    static const Couleur haut[] = {RVB(169, 169, 169), RVB(128, 128, 128), RVB(240, 230, 140)};
    static const Couleur bas[] = {RVB(169, 169, 169), RVB(245, 245, 220), RVB(255, 255, 0)};
    // The rank is clamped to the three colours, so a fifth layer takes the third one.
    const int i = std::clamp(k, 1, 3) - 1;
    return dessus ? haut[i] : bas[i];
}

void DessineSchémaPlancher(const Grille& feuille, SurfaceDessin& surface)
{
    const double H = surface.hauteurTwips();
    const double W = surface.largeurTwips();
    const double milieu = H / 2;
    surface.styleTrait = StyleTrait::TiretPoint;
    surface.ligne(0, milieu, W, milieu, RVB(0, 0, 255));

    // Une passe de chaque côté, en s'éloignant de l'axe ; une ligne sans épaisseur est
    // sautée sans compter parmi les couches dessinées.
    for (const bool dessus : {true, false}) {
        double profondeur = 0;
        // bord is the outer edge of the last band drawn, so neighbouring bands touch: above the
        // axis, layers of 0.05 m then 0.02 m bring profondeur to about 142 then 198 twips, and the
        // second band fills the space between.
        double bord = milieu;
        int k = 0;
        const int pas = dessus ? -1 : 1;
        for (int l = LigneAxe + pas; l >= PremièreCouche && l <= DernièreCouche; l += pas) {
            const double e = ValeurCouche(feuille.texte(l, ColonneÉpaisseur));
            if (!(e > 0))
                continue;
            ++k;
            profondeur += HauteurSchéma(e);
            const Couleur couleur = CouleurCoucheSchéma(k, dessus);
            if (dessus) {
                surface.boîte(-10, milieu - profondeur, W, bord, couleur, true);
                bord = milieu - profondeur;
            } else {
                surface.boîte(-10, bord, W, milieu + profondeur, couleur, true);
                bord = milieu + profondeur;
            }
        }
    }
}

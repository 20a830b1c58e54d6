/*
 * Converts a size in points and an angle in degrees into a logical font, and prints with it only
 * if both fit.
 */
#include "core/texte_sur_dessin.h"

#include "core/conversion_entier.h"
#include "core/nombres.h"

std::optional<PoliceLogique> CréePoliceLogique(const PoliceTexte& police, double twipsParPixelVertical)
{
    const int taille20 = int(police.Taille) * 20;
    const int angle10 = int(police.Angle) * 10;
    // The products are int, so nothing wraps before this test: size 1638 gives 32760 and passes,
    // 1639 gives 32780 and is refused.
    if (taille20 < -32768 || taille20 > 32767 || angle10 < -32768 || angle10 > 32767)
        return std::nullopt;
    PoliceLogique p;
    p.hauteur = EnEntierBorné<int>(-(taille20 / twipsParPixelVertical));
    p.largeur = 0;
    p.échappement = angle10;
    p.orientation = 0;
    p.poids = police.Gras ? 700 : 400;
    p.italique = police.Italique;
    p.souligné = police.Souligné;
    p.nom = police.Nom.left(31);
    return p;
}

bool EcritTexteSurDessin(SurfaceDessin& cible, const QString& texte, const PoliceTexte& police)
{
    const std::optional<PoliceLogique> p = CréePoliceLogique(police);
    if (!p)
        return false;
    cible.imprimeAvecPolice(texte, *p);
    return true;
}

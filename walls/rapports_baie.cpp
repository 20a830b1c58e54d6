/*
 * Computes two ratios of a window opening and writes them into the label of its glazing row. The
 * label is written in stages, so an early exit keeps the stages already done.
 */
#include "walls/rapports_baie.h"

#include "core/nombres.h"
#include "walls/feuille_u.h"

void ExtraitRCLROV(FeuilleU& feuille, const QString& SurfaceBaie, int LigneMémoire, int LigneMémoire1,
                   QString& RCL, double VitrageSurf, double MenuiserieSurf, double CoffreSurf)
{
    if (ValeurSaisie(SurfaceBaie) == 0)
        return;
    // Cutting to 24 characters keeps « Surface de vitrage (m²) » with its final space and drops
    // ratios from an earlier run, so they do not pile up.
    QString libellé = feuille.texte(LigneMémoire, ColonneU::Composant).left(24);
    feuille.fixeTexte(LigneMémoire, ColonneU::Composant, libellé);
    const double somme = VitrageSurf + MenuiserieSurf + CoffreSurf;
    if (somme == 0)
        return;
    const QString rcl = FormatMasque(VitrageSurf / somme, QStringLiteral("#0.00"));
    libellé += QStringLiteral(", (Rcl = ") + rcl + u')';
    feuille.fixeTexte(LigneMémoire, ColonneU::Composant, libellé);

    const qsizetype x = SurfaceBaie.indexOf(QStringLiteral(" x"));
    const qsizetype h = SurfaceBaie.indexOf(u'H');
    if (x < 0 || h < 0)
        return;
    const QString texteHauteur = SurfaceBaie.mid(h + 2);
    // Keeps the length passed to `left` below from going negative. « 1.25) : » loses its last
    // three characters and gives 1.25.
    if (texteHauteur.size() < 3)
        return;
    const double largeur = ValeurSaisie(SurfaceBaie.left(x));
    const double hauteur = ValeurSaisie(texteHauteur.left(texteHauteur.size() - 3));
    const double aire = largeur * hauteur;
    if (aire == 0)
        return;
    const double ouvrants = feuille.valeur(LigneMémoire1 + 4, ColonneU::Cachée);
    // With 0.93 m² of opening parts in a 1.20 x 1.25 bay, 1 - 0.93 / 1.5 gives 0.38.
    libellé += QStringLiteral(", (Rfix = ") + FormatMasque(1 - ouvrants / aire, QStringLiteral("##0.00"))
        + QStringLiteral(") :");
    feuille.fixeTexte(LigneMémoire, ColonneU::Composant, libellé);
    RCL = rcl;
}

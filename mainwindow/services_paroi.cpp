/*
 * Answers the wall dialogue's requests, mostly by forwarding them to the main window, whose
 * settings are read again at each call. The two libraries are reached through callbacks connected
 * from outside: until then, one request does nothing and the other returns an empty string. Only
 * the point marker draws here itself, on the main window's canvas, from the wall coordinates held
 * in the plan.
 */
#include "mainwindow/services_paroi.h"

#include "core/conversion_entier.h"
#include "core/surface_dessin.h"
#include "editor/aide_selection.h"
#include "editor/marques_baies.h"
#include "heatloss/recueil_parois.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"

#include <algorithm>
#include <utility>

namespace {

// Demi-côtés des marques, en unités du canevas.
constexpr double DemiCôtéEffacement = 100;
constexpr double DemiCôtéMarque = 50;
constexpr Couleur CouleurMarque = 128; // rouge sombre

} // namespace

ServicesParoiFenêtre::ServicesParoiFenêtre(FenêtrePrincipale& fenêtre)
    : m_fenêtre(fenêtre)
{
}

Messages& ServicesParoiFenêtre::messages()
{
    return m_fenêtre.messages();
}

QString ServicesParoiFenêtre::défautHauteurPlafond() const
{
    return m_fenêtre.défautsParamétrage().DéfautHauteurPlafond;
}

QString ServicesParoiFenêtre::défautTau(const QString& nature) const
{
    const DéfautsParamétrage& d = m_fenêtre.défautsParamétrage();
    if (nature == NaturesParoi::MurExtérieur)
        return d.DéfautTauMurExt;
    if (nature == NaturesParoi::MurIntérieur)
        return d.DéfautTauMurInt;
    // Any other nature has no default here and gives an empty string.
    return {};
}

void ServicesParoiFenêtre::montreBibliothèque(ModeBibliothèque mode)
{
    if (m_bibliothèque)
        m_bibliothèque(mode);
}

QString ServicesParoiFenêtre::choisitPontThermique()
{
    return m_pontsThermiques ? m_pontsThermiques() : QString();
}

void ServicesParoiFenêtre::recalculeToutesPièces()
{
    m_fenêtre.RecalculeToutesPièces();
}

// The index is ignored: the same redraw is asked for whichever wall is meant.
void ServicesParoiFenêtre::SélectionTrait(int)
{
    m_fenêtre.Redessine();
}

void ServicesParoiFenêtre::cacheCommandesParoi()
{
    m_fenêtre.montreBoutonPropriétés(false);
    m_fenêtre.montreBarrePartiesParoi(false);
}

void ServicesParoiFenêtre::montreAideParoi(int k)
{
    m_fenêtre.écritAide(AideParoiSélectionnée(m_fenêtre.étude.plan, k));
}

void ServicesParoiFenêtre::marquePointParoi(int k, int boîte)
{
    SurfaceDessin* canevas = m_fenêtre.canevas();
    const ModèlePlan& plan = m_fenêtre.étude.plan;
    // Slot 0 is refused like an index past the end, and nothing is drawn without a canvas.
    if (!canevas || k < 1 || k >= plan.nombreEmplacements())
        return;
    const VuePlan& vue = plan.vue;
    const double x1 = vue.canevasX(plan.ObjetX1.at(k).nombre()), y1 = vue.canevasY(plan.ObjetY1.at(k).nombre());
    const double x2 = vue.canevasX(plan.ObjetX2.at(k).nombre()), y2 = vue.canevasY(plan.ObjetY2.at(k).nombre());
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    LotTracés lot(*canevas);
    // La plume de la marque rendue après elle : les textes du plan, qui s'écrivent ensuite
    // sur ce canevas, ne prennent pas la couleur du fond.
    const PlumeGardée plume(*canevas);
    // Les marques précédentes effacées dans la couleur du fond.
    canevas->couleurAvant = canevas->couleurFond;
    // Both ends and the middle are wiped, since the previous mark may be on any of them. The
    // wiping half-side is twice the mark's: a mark centred on 3000 covers 2950 to 3050, and the
    // wipe 2900 to 3100.
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{xm, ym}})
        canevas->boîte(x - DemiCôtéEffacement, y - DemiCôtéEffacement, x + DemiCôtéEffacement,
                       y + DemiCôtéEffacement, canevas->couleurFond, true);
    // Wiping also cut into the wall, so its line is drawn again, then its openings. The thickness
    // is truncated, then raised to at least 1: 2.7 gives 2, and 0.8 gives 0, hence 1.
    canevas->épaisseur = std::max(1, EnEntierBorné<int>(plan.ObjetEpaisseur.at(k).nombre(), Arrondi::VersZéro));
    canevas->ligne(x1, y1, x2, y2, Couleur(plan.ObjetCouleur.at(k).nombre()));
    if (!plan.ObjetBaies.at(k).isEmpty()) {
        BaiesDeParoi baies;
        RedessineFenêtres(plan, k, x1, y1, x2, y2, *canevas, baies);
    }
    // 0 is the first end, 1 the middle, and any other value the second end.
    const double x = boîte == 0 ? x1 : boîte == 1 ? xm : x2;
    const double y = boîte == 0 ? y1 : boîte == 1 ? ym : y2;
    canevas->boîte(x - DemiCôtéMarque, y - DemiCôtéMarque, x + DemiCôtéMarque, y + DemiCôtéMarque, CouleurMarque, true);
}

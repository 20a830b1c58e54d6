// Activation des boutons de commande, annulation de la commande en cours, déplacement de
// la vue et barres de défilement.

#include "mainwindow/fenetre_principale.h"

#include "core/drapeaux_traitement.h"
#include "mainwindow/etude.h"
#include "core/nombres.h"

#include <initializer_list>

namespace {

// Writes the given state to the listed buttons and leaves the others as they were, so callers can
// layer several calls, the last one winning for a button listed twice.
void active(DrapeauxBarre& boutons, std::initializer_list<BoutonBarre> liste, bool actif)
{
    for (BoutonBarre b : liste)
        boutons[b] = actif;
}

} // namespace

// Starts from everything off, then turns back on what the running command can be used with. A
// button missing from the switch leaves the whole bar and the file buttons off.
void FenêtrePrincipale::GestionCommandesEteint(BoutonBarre bouton)
{
    using enum BoutonBarre;
    état.boutonsBarreActifs.fixeTous(false);
    état.boutonsFichierActifs.fill(false);
    const std::initializer_list<BoutonBarre> vueEtAimants = {VidéoAide, ZoomPlus, ZoomMoins, AimantExtrémité,
                                                            AimantCentre, AimantPerpendiculaire, AimantQuelconque,
                                                            AimantIntersection, DéplacementVue};
    switch (bouton) {
    case MurExtérieur:
    case Cloison:
    case Surface:
    case Épure:
    case DeuxTubes:
        active(état.boutonsBarreActifs, vueEtAimants, true);
        break;
    // Drawing a tube keeps one more button than the wall and surface commands: TubeDansLocal can
    // be reached from here without stopping first.
    case Tube:
        active(état.boutonsBarreActifs, vueEtAimants, true);
        active(état.boutonsBarreActifs, {TubeDansLocal}, true);
        break;
    case TubeDansLocal:
        active(état.boutonsBarreActifs, {VidéoAide, ZoomPlus, ZoomMoins}, true);
        break;
    default:
        break;
    }
}

// Works the opposite way to GestionCommandesEteint: everything on, then each rule takes buttons
// away. The blanket step must stay first, or it would undo the rules below it.
void FenêtrePrincipale::GestionCommandesAllume(int)
{
    using enum BoutonBarre;
    état.boutonsBarreActifs.fixeTous(true);
    état.boutonsFichierActifs.fill(true);
    if (!état.PlancherChauffantCoché)
        active(état.boutonsBarreActifs, {Tube, CalculPlancher, TubeDansLocal, Collecteur, Imprimer}, false);
    if (état.RadiateurCoché)
        active(état.boutonsBarreActifs, {DeuxTubes, DeuxTubes30, Bouton31}, false);
    active(état.boutonsBarreActifs, {Gommer}, false);
    // Applies even when floor heating is ticked: with zero loops CalculPlancher stays off, while
    // Tube remains available to draw the first one.
    if (étude.plan.NombreBoucles == 0)
        active(état.boutonsBarreActifs, {CalculPlancher}, false);
    // Le fond de plan ne se met aux dimensions et ne s'efface que quand il y en a un.
    état.boutonsBarreActifs[ÉchelleFond] = !étude.plan.CheminImageFond.isEmpty();
    état.boutonsBarreActifs[EffacerImage] = !étude.plan.CheminImageFond.isEmpty();
}

void FenêtrePrincipale::ArrêteCommande()
{
    ModèlePlan& plan = étude.plan;
    // In state 1 nothing is cancelled or reset, so callers such as ValideParamétrage cannot count
    // on the command being stopped on return.
    if (plan.drapeaux.EtatTraitement == 1)
        return;
    éditeur.annuleCommande();
    étude.FeuillePropriétés.videTextes();
    plan.drapeaux.EtatTraitement = 0;
    plan.drapeaux.IgnoreEvénement = 0;
    plan.communs.ModeTexteMultiple = 0;
    écritAide(AideRepos());
    // The button states are recomputed from the plan as it stands after the cancellation.
    GestionCommandesAllume(2);
}

void FenêtrePrincipale::DessinDeCollecteur()
{
    état.texteAide = TextesAide::Collecteur();
}

void FenêtrePrincipale::BarreDéfilementChangée(bool horizontale, int valeur)
{
    VuePlan& vue = étude.plan.vue;
    // The bound named Max is passed as the lower limit, so it must not exceed Min. Clamping comes
    // before the narrowing: 40000 cast first to qint16 would wrap to -25536.
    if (horizontale)
        vue.DéfilementH = qint16(std::clamp(valeur, VuePlan::DéfilementHMax, VuePlan::DéfilementHMin));
    else
        vue.DéfilementV = qint16(std::clamp(valeur, VuePlan::DéfilementVMax, VuePlan::DéfilementVMin));
    // In state 1 the editor is not told of the move, but the scroll is kept and the plan redrawn.
    if (étude.plan.drapeaux.EtatTraitement != 1)
        éditeur.vueChangée();
    Redessine();
}

void FenêtrePrincipale::LabelOrtho_Click()
{
    éditeur.basculeOrtho();
}

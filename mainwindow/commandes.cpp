// Activation des boutons de commande, annulation de la commande en cours, déplacement de
// la vue et barres de défilement.

#include "mainwindow/fenetre_principale.h"

#include "core/drapeaux_traitement.h"
#include "core/etude.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"

#include <initializer_list>

namespace {

void active(std::array<bool, 32>& boutons, std::initializer_list<int> indices, bool actif)
{
    for (int i : indices)
        boutons[std::size_t(i)] = actif;
}

} // namespace

void FenêtrePrincipale::GestionCommandesEteint(int index)
{
    using namespace BarreOutils;
    état.boutonsBarreActifs.fill(false);
    état.boutonsFichierActifs.fill(false);
    const std::initializer_list<int> vueEtAimants = {VidéoAide, ZoomPlus, ZoomMoins, AimantExtrémité, AimantCentre,
                                                    AimantPerpendiculaire, AimantQuelconque, AimantIntersection,
                                                    DéplacementVue};
    switch (index) {
    case MurExtérieur:
    case Cloison:
    case Surface:
    case Épure:
    case DeuxTubes:
        active(état.boutonsBarreActifs, vueEtAimants, true);
        break;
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

void FenêtrePrincipale::GestionCommandesAllume(int)
{
    using namespace BarreOutils;
    état.boutonsBarreActifs.fill(true);
    état.boutonsFichierActifs.fill(true);
    if (!état.PlancherChauffantCoché)
        active(état.boutonsBarreActifs, {Tube, CalculPlancher, TubeDansLocal, Collecteur, Imprimer}, false);
    if (état.RadiateurCoché)
        active(état.boutonsBarreActifs, {DeuxTubes, DeuxTubes30, Bouton31}, false);
    active(état.boutonsBarreActifs, {Gommer}, false);
    if (étude.plan.NombreBoucles == 0)
        active(état.boutonsBarreActifs, {CalculPlancher}, false);
    état.boutonsBarreActifs[ÉchelleFond] = !étude.plan.CheminImageFond.isEmpty();
}

void FenêtrePrincipale::ArrêteCommande()
{
    ModèlePlan& plan = étude.plan;
    if (plan.drapeaux.EtatTraitement == 1)
        return;
    état.saisieFlottanteVisible = false;

    ÉtatÉditeur& éd = état.éditeur;
    éd.PrimitiveCourante.clear();
    éd.SélectionCourante.clear();
    éd.EtapeSaisie = 0;
    éd.EtapeDéplacement = 0;
    éd.ModeCopie = 0;
    éd.EtapeCoupeEtend = 0;
    éd.EtapeRotation = 0;
    éd.ValidationRotation = 0;
    éd.IndiceObjetPointé = -1;
    éd.IndiceObjetChoisi = 0;
    éd.IndicePremierClic = 0;
    éd.SélectionArmée = 0;
    éd.ModeCurseur = 0;
    éd.SuiviSouris = 0;
    éd.PoseCollecteur = 0;
    éd.ToucheEnfoncée = 0;
    éd.SurfaceSélectionnée = -1;

    // Emplacement du patron vidé.
    const int k = plan.IndiceObjetEnCours();
    const Valeur texteVide{QString()};
    plan.ObjetX1[k] = plan.ObjetY1[k] = plan.ObjetX2[k] = plan.ObjetY2[k] = texteVide;
    plan.ObjetCouleur[k] = plan.ObjetPrimitive[k] = plan.ObjetType[k] = texteVide;
    plan.ObjetEpaisseur[k] = Valeur(1);
    plan.ObjetFamille[k].clear();
    plan.ObjetPièce[k].clear();
    plan.ObjetPièceDonnées[k].clear();
    plan.ObjetPlancher[k].clear();
    plan.ObjetPlafond[k].clear();
    plan.ObjetBaies[k].clear();
    plan.ObjetBoucle[k].clear();
    plan.ObjetParoi[k].clear();

    étude.FeuillePropriétés.videTextes();
    plan.drapeaux.EtatTraitement = 0;
    plan.drapeaux.IgnoreEvénement = 0;
    plan.communs.ModeTexteMultiple = 0;
    état.texteAide = TextesAide::Repos();
    GestionCommandesAllume(2);
}

bool FenêtrePrincipale::DéplacementDessin(double xm, double ym, double x, double y)
{
    VuePlan& vue = étude.plan.vue;
    GardeDrapeau traitement(étude.plan.drapeaux.EtatTraitement, 1, 0);
    const double h = vue.DéfilementH + (x - xm) / vue.Zoom();
    const double v = vue.DéfilementV + (y - ym) / vue.Zoom();
    // Les barres vont d'un minimum plus grand à un maximum plus petit.
    if (h > VuePlan::DéfilementHMin || h < VuePlan::DéfilementHMax || v > VuePlan::DéfilementVMin || v < VuePlan::DéfilementVMax)
        return false;
    vue.DéfilementH = qint16(ArrondiPair(h));
    vue.DéfilementV = qint16(ArrondiPair(v));
    return true;
}

void FenêtrePrincipale::DessinDeCollecteur()
{
    état.texteAide = TextesAide::Collecteur();
}

void FenêtrePrincipale::BarreDéfilementChangée(bool horizontale, int valeur)
{
    VuePlan& vue = étude.plan.vue;
    if (horizontale)
        vue.DéfilementH = qint16(std::clamp(valeur, VuePlan::DéfilementHMax, VuePlan::DéfilementHMin));
    else
        vue.DéfilementV = qint16(std::clamp(valeur, VuePlan::DéfilementVMax, VuePlan::DéfilementVMin));
    if (étude.plan.drapeaux.EtatTraitement != 1)
        état.éditeur.SélectionCourante.clear();
    if (Redessine)
        Redessine();
}

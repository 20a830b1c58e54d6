// Le type de chauffage : les cases « Plancher chauffant » et « Radiateur » du panneau
// latéral.

#include "mainwindow/fenetre_principale.h"

#include "mainwindow/etude.h"

void FenêtrePrincipale::Check1_Click(bool coché)
{
    ChoisitTypeChauffage(coché);
}

void FenêtrePrincipale::Check2_Click(bool coché)
{
    // Unticking one box therefore selects the other type: after either click, exactly one of the
    // two is recorded as ticked.
    ChoisitTypeChauffage(!coché);
}

void FenêtrePrincipale::ChoisitTypeChauffage(bool plancherChauffant)
{
    using enum BoutonBarre;
    état.PlancherChauffantCoché = plancherChauffant;
    état.RadiateurCoché = !plancherChauffant;
    DrapeauxBarre& boutons = état.boutonsBarreActifs;
    for (BoutonBarre b : {Tube, TubeDansLocal, Collecteur, Imprimer})
        boutons[b] = plancherChauffant;
    // Floor heating alone is not enough here: with 0 loops in the plan, the calculation button
    // stays disabled.
    boutons[CalculPlancher] = plancherChauffant && étude.plan.NombreBoucles != 0;
    for (BoutonBarre b : {DeuxTubes, DeuxTubes30, Bouton31})
        boutons[b] = !état.RadiateurCoché;
    Redessine();
}

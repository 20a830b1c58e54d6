// Bouton « Paramétrage » et validation de la fenêtre de paramétrage.

#include "mainwindow/fenetre_principale.h"

#include "mainwindow/etude.h"
#include "mainwindow/reglages.h"

void FenêtrePrincipale::Command3_Click()
{
    assureParamétrage();
    PrépareAffichageParamétrage(étude.paramétrage);
    annexes().montreParamétrage();
    état.texteAide = TextesAide::Paramétrage();
    LitDistancesInstallation();
}

void FenêtrePrincipale::ValideParamétrage()
{
    assureParamétrage();
    ValideEtÉcritParamétrage(étude.paramétrage, messages());
    ArrêteCommande();
}

void FenêtrePrincipale::LitDistancesInstallation()
{
    assureParamétrage();
    ValeursCommunes& communs = étude.plan.communs;
    communs.DistanceParoiExt = DistanceInstallation(étude.paramétrage, 0);
    communs.DistanceParoiInt = DistanceInstallation(étude.paramétrage, 1);
    communs.RayonCourbure = DistanceInstallation(étude.paramétrage, 2) * 100;
}

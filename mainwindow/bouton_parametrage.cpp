// Bouton « Paramétrage », validation de la fenêtre de paramétrage et ce qui en suit.

#include "mainwindow/fenetre_principale.h"

#include "heatloss/debits_air.h"
#include "heatloss/moteur_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/reglages.h"

#include <functional>

void FenêtrePrincipale::Command3_Click()
{
    assureParamétrage();
    // La fenêtre montre ce que le paramétrage général tient maintenant.
    suitLeParamétrageGénéral([this] { m_paramétrageGénéral.suitLesFichiers(étude.paramétrage); });
    PrépareAffichageParamétrage(étude.paramétrage);
    annexes().montreParamétrage();
    état.texteAide = TextesAide::Paramétrage();
    LitDistancesInstallation();
}

void FenêtrePrincipale::ValideParamétrage(const Paramétrage& àLOuverture)
{
    assureParamétrage();
    suitLeParamétrageGénéral([&] {
        ValideEtÉcritParamétrage(étude.paramétrage, àLOuverture, m_paramétrageGénéral, messages());
    });
    ArrêteCommande();
}

void FenêtrePrincipale::suitLeParamétrageGénéral(const std::function<void()>& geste)
{
    const bool inchangé = m_paramétrageGénéral.changéSurLeDisque() && !dessinModifié();
    geste();
    // La récupération du double flux compte dans la perte des pièces qui en ont un : leurs
    // chiffres et leur liste de ventilation la disent aussitôt.
    if (ÉcritRécupérationVentilations())
        RecalculeToutesPièces();
    if (inchangé)
        m_suivi.marque(étude);
}

bool FenêtrePrincipale::ÉcritRécupérationVentilations()
{
    ListeChoix& ventilations = étude.identification.ventilations;
    const QStringList entrées = EntréesVentilation(PourcentageRécupération(étude.paramétrage));
    if (ventilations.entrées == entrées)
        return false;
    const int choix = ventilations.sélection;
    ventilations.entrées = entrées;
    ventilations.choisit(choix);
    return true;
}

void FenêtrePrincipale::LitDistancesInstallation()
{
    assureParamétrage();
    ValeursCommunes& communs = étude.plan.communs;
    communs.DistanceParoiExt = DistanceInstallation(étude.paramétrage, 0);
    communs.DistanceParoiInt = DistanceInstallation(étude.paramétrage, 1);
    communs.RayonCourbure = DistanceInstallation(étude.paramétrage, 2) * 100;
}

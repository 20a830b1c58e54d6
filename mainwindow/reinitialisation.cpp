// Remise à zéro d'un nouveau dessin (`Init`) et chargement des valeurs par défaut
// (`ValeursParDéfaut`).

#include "mainwindow/fenetre_principale.h"

#include "mainwindow/etude.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/surface_dessin.h"
#include "heatloss/debits_air.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/reglages.h"

void FenêtrePrincipale::Init()
{
    ModèlePlan& plan = étude.plan;

    // Type de chauffage : « Radiateur » coché, « Plancher chauffant » non ; les deux cases
    // restent offertes à l'utilisateur.
    état.PlancherChauffantCoché = false;
    état.RadiateurCoché = true;
    état.PlancherChauffantActif = true;
    état.RadiateurActif = true;

    // Liste de ventilation, avec le pourcentage de récupération (septième élément du
    // fichier des valeurs par défaut ; vide quand il manque).
    const QStringList valeurs = LitTextesFichier(FichiersRéglages::ParamétrageDépers).value_or(QStringList());
    const QString pourcentage = valeurs.size() >= 7 ? valeurs.at(6) : QString();
    ListeChoix& ventilations = étude.identification.ventilations;
    ventilations.vide();
    ventilations.entrées = EntréesVentilation(pourcentage);
    ventilations.choisit(1);

    // La grille des baies du dialogue des parois, mise en page dès le dessin neuf : ses
    // titres ne dépendent pas d'un dialogue déjà montré.
    étude.déperditions.parois.prépareGrilleBaies(plan.communs.couleurInterface(), plan.communs.couleurSaisie());

    // Emplacement du patron de l'objet suivant.
    plan.RedimensionneVariables(messages());

    état.titre = TitreProgramme();
    état.barresDéfilementVisibles = false;
    état.diviseurPoliceMesure = QStringLiteral("1");
    état.diviseurPoliceMesureVisible = false;
    état.texteMesureVisible = false;
    plan.vue.DéfilementH = qint16(ArrondiPair(VuePlan::DéfilementHMin / 2.0));
    plan.vue.DéfilementV = qint16(ArrondiPair(VuePlan::DéfilementVMax / 2.0));

    éditeur.nouveauDessin(m_canevas ? m_canevas->couleurFond : Couleurs::Blanc);
    plan.communs.CouleurCourante = 0;
    état.intervalleMinuterie = 100;

    // Grille des propriétés.
    {
        using namespace DispositionPrincipale;
        Grille& g = étude.FeuillePropriétés;
        const Couleur interface = plan.communs.couleurInterface();
        g.fixeLignes(50);
        g.barresDéfilement = 2; // verticale seule : les deux colonnes tiennent dans la largeur
        g.couleurFond = interface;
        g.couleurSélection = interface;
        g.fixeLargeurColonne(0, LargeurColonne0Propriétés);
        g.fixeLargeurColonne(1, LargeurColonne1Propriétés);
        for (int l = 0; l < g.lignes(); ++l) {
            g.fixeHauteurLigne(l, HauteurLignePropriétés);
            for (int c = 0; c < g.colonnes(); ++c)
                g.format(l, c).couleurFond = interface;
        }
        for (int l = 1; l < g.lignes(); ++l)
            for (int c = 0; c <= 1; ++c)
                g.format(l, c).alignement = AlignementCellule::DroiteCentre;
    }

    plan.vue.fixeZoom(VuePlan::ZoomInitial);
    état.boutonPropriétésVisible = false;
    état.barrePartiesParoiVisible = false;

    annexes().réinitialiseCalqueHachures();

    plan.ObjetSélectionné = 0;

    état.texteAide = TextesAide::NouveauDessin();
    état.fondSaisieFlottante = 14480885;
    état.encreSaisieFlottante = 255;

    LitDistancesInstallation();
    annexes().fermeDialoguesNouveauDessin();
}

void FenêtrePrincipale::ValeursParDéfaut()
{
    const auto valeurs = m_paramétrageGénéral.litValeurs();
    if (!valeurs)
        SignaleFichierAbsent(messages(), FichiersRéglages::ParamétrageDépers);
    else if (valeurs->size() < ValeursDéfaut::Nombre)
        SignaleFichierIncomplet(messages(), FichiersRéglages::ParamétrageDépers);
    ChargeValeursParDéfaut(étude.paramétrage, valeurs.value_or(QStringList()), étude.plan.communs.CouleurInterface);
}

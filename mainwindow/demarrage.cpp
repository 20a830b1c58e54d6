// Démarrage du programme et suite de démarrage, reprise à chaque nouveau dessin.

#include "mainwindow/fenetre_principale.h"

#include "mainwindow/nombres_dessin.h"

#include <QScopedValueRollback>

#include <utility>

#include "core/drapeaux_traitement.h"
#include "mainwindow/etude.h"
#include "core/parametrage.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/site.h"
#include "mainwindow/compteur_demarrages.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/ouverture_ligne_commande.h"
#include "sunpath/masques_lointains.h"

void FenêtrePrincipale::démarre(const QString& ligneCommande)
{
    // Le plan d'un programme qui démarre n'a pas encore d'emplacement : la remise à
    // zéro ouvre celui du patron.
    étude.plan.vide();
    // Les masques lointains par défaut, une fois par lancement et avant le dessin de la
    // ligne de commande, qui les remplace ; un nouveau dessin les garde.
    MasquesLointains::RemplitDepuisDossierProgramme(étude.solaire.FeuilleMasquesLointains);
    Form_Load(ligneCommande, true);
}

void FenêtrePrincipale::Form_Load(const QString& ligneCommande, bool démarrageProgramme)
{
    ValeursCommunes& communs = étude.plan.communs;
    communs.CouleurInterface = LitCouleurInterface(messages());
    communs.CouleurSaisie = ValeursCommunes::BlancSaisie;
    {
        // Aucun recalcul pendant que la suite remplit les listes et les grilles.
        GardeDrapeau remplissage(étude.plan.drapeaux.RemplissageEnCours, 1, 0);

        Init();
        ConstruitFeuilleDéperditions(étude.déperditions);

        // Le dernier site et le compteur des démarrages.
        étude.déperditions.fixeTitre(DispositionPertes::TitreDémarrage());
        switch (m_dernierSite.lit(étude)) {
        case LectureDernierSite::Lu:
            // Le dernier site d'une version ancienne, sans la position de sa commune : reprise
            // de sa fiche météo, comme à l'ouverture d'un dessin.
            AccordeDonnéesSite(étude.déperditions);
            break;
        case LectureDernierSite::Absent:
            SignaleFichierAbsent(messages(), FichiersRéglages::Dideveraviva);
            break;
        case LectureDernierSite::Incomplet:
            SignaleFichierIncomplet(messages(), FichiersRéglages::Dideveraviva);
            break;
        }
        communs.CompteurDémarrages =
            AppliqueCompteurDémarrages(communs.CompteurDémarrages, [this] { return annexes().montreAccueil(); });

        ValeursParDéfaut();
        annexes().replaceCalqueHachures();

        // Liste des matières du dialogue des tubes, la matière du paramétrage choisie.
        ListeChoix& matières = étude.éditeur.matièresTube;
        matières.vide();
        matières.entrées = Paramétrage::MatièresTube();
        matières.choisit(étude.paramétrage.matièreTube);
    }
    GestionCommandesAllume(0);
    état.HeureDernièreSauvegarde = maintenant();
    état.NomFichierCourant = NomDessinSansFichier();
    état.barrePartiesParoiVisible = false;

    if (démarrageProgramme)
        litDessinLigneCommande(ligneCommande);
    annexes().créeRoseDesVents();
    dessinOuvert();
}

void FenêtrePrincipale::litDessinLigneCommande(const QString& ligneCommande)
{
    // Toute la ligne de commande, guillemets ôtés, est un seul nom de fichier.
    const QString nom = CheminDessinLigneCommande(ligneCommande);
    if (!nom.isEmpty())
        fichier().OuvreSuiteDoubleClic(nom);
}

void FenêtrePrincipale::ouvreDessinLigneCommande(const QString& ligneCommande)
{
    if (CheminDessinLigneCommande(ligneCommande).isEmpty())
        return;
    litDessinLigneCommande(ligneCommande);
    dessinOuvert();
}

void FenêtrePrincipale::dessinOuvert()
{
    // La liste de ventilation dit la récupération du paramétrage, celle du dessin ouvert.
    ÉcritRécupérationVentilations();
    m_suivi.marque(étude);
    // Le site du dessin ouvert (ou du fichier, pour un dessin neuf) n'est pas un site que la
    // personne a choisi : fermer la fenêtre des déperditions ne l'écrit pas.
    m_dernierSite.retient(étude);
    // Les nombres tapés, relus comme ils se montrent, avant le recalcul de l'ouverture ; ceux
    // qui ne sont pas des nombres, et les valeurs du paramétrage du dessin remplacées,
    // nommés en un seul message.
    const NombresRelus relus = RelitNombresDuDessin(étude);
    const QStringList paramétrage = std::exchange(m_paramétrageRemplacé, QStringList());
    if (!relus.illisibles.isEmpty() || !paramétrage.isEmpty())
        m_messages.information(MessageNombresIllisibles(relus.illisibles, paramétrage), IcôneMessage::Exclamation,
                               QStringLiteral("Vestrane."));
    const QScopedValueRollback<bool> dits(étude.déperditions.nombresIllisiblesDits, !relus.illisibles.isEmpty());
    // Le dessin ouvert se recalcule et dit ce qui ne compte pas dans ses pertes (un côté de
    // pièce près d'un mur sans être sur lui…) comme dans un programme qu'on vient de lancer,
    // même quand il est le dessin déjà ouvert : rien de ce qu'a vu le dessin d'avant ne
    // compte.
    étude.déperditions.avertissementsMontrés.clear();
    étude.déperditions.avertissementsDeLaPièce.clear();
    étude.déperditions.relevéBaies = {};
    m_planRecalculé = {};
    pertesÀJour();
}

// Commandes du fichier de dessin vues de la fenêtre, « Nouveau dessin », minuterie,
// demande de fermeture et « Quitter ».
//
// Aucun dessin modifié n'est perdu sans question : « Nouveau dessin », « Charger un
// dessin », « Quitter » et la fermeture de la fenêtre demandent s'il faut l'enregistrer
// quand il a changé depuis son ouverture ou son enregistrement, et seulement alors : rien
// n'est à perdre d'un dessin qu'on vient d'enregistrer ou d'ouvrir.
// « Annuler », une boîte d'enregistrement abandonnée ou un enregistrement en échec
// laissent le programme et le dessin tels quels.
// Un dessin laissé sans avoir tout le travail (« Non » à la question), à la fin du programme,
// par « Nouveau dessin » ou « Charger un dessin », garde la sauvegarde automatique qui le
// tient : aucun programme ne la reprend ; elle est mise à part et dite au lancement suivant.

#include "mainwindow/fenetre_principale.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/surface_dessin.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/reglages.h"

FenêtrePrincipale::Suite FenêtrePrincipale::proposeEnregistrement()
{
    // Le dessin qu'on enregistrerait porte les pertes du plan tel qu'il est.
    pertesÀJour();
    if (!dessinModifié())
        return Suite::Continuer;
    const RéponseMessage r =
        messages().affiche(QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées."),
                         BoutonsMessage::OuiNonAnnuler, IcôneMessage::Aucune, QStringLiteral("Vestrane"));
    if (r == RéponseMessage::Non)
        return Suite::Continuer;
    if (r != RéponseMessage::Oui)
        return Suite::Renoncer;
    switch (fichier().Enregistre(false)) {
    case IssueEnregistrement::Enregistré:
        m_suivi.marque(étude);
        return Suite::Continuer;
    case IssueEnregistrement::DessinVide:
        return Suite::Continuer; // aucun trait : rien à perdre
    case IssueEnregistrement::Annulé:
    case IssueEnregistrement::Échec:
        break;
    }
    return Suite::Renoncer;
}

bool FenêtrePrincipale::travailNonEnregistré() const
{
    // Un dessin vidé de tous ses traits n'a rien à garder.
    return dessinModifié() && étude.plan.nombreObjets() > 0;
}

void FenêtrePrincipale::PremièreÉtapeFichier()
{
    étude.FeuillePropriétés.videTextes();
    ArrêteCommande();
    étude.plan.ObjetSélectionné = 0;
    éditeur.oublieSélection();
}

void FenêtrePrincipale::Command2_Click(BoutonFichier bouton)
{
    PremièreÉtapeFichier();
    switch (bouton) {
    case BoutonFichier::ChargerDessin: {
        if (proposeEnregistrement() == Suite::Renoncer)
            return;
        if (travailNonEnregistré())
            fichier().LaisseLeDessinNonEnregistré();
        const IssueChargement issue = fichier().Charge();
        if (issue != IssueChargement::Annulé)
            dessinOuvert();
        return;
    }
    case BoutonFichier::Enregistrer:
    case BoutonFichier::EnregistrerSous:
        pertesÀJour();
        if (fichier().Enregistre(bouton == BoutonFichier::EnregistrerSous) == IssueEnregistrement::Enregistré)
            m_suivi.marque(étude);
        return;
    case BoutonFichier::NouveauDessin:
        NouveauDessin();
        return;
    }
}

void FenêtrePrincipale::NouveauDessin()
{
    if (proposeEnregistrement() == Suite::Renoncer)
        return;
    if (travailNonEnregistré())
        fichier().LaisseLeDessinNonEnregistré();
    if (!fichier().NouveauDessin())
        RemetANeuf();
    m_suivi.marque(étude);
}

void FenêtrePrincipale::RemetANeuf()
{
    ModèlePlan& plan = étude.plan;
    état.NomFichierCourant.clear();
    // Plan vidé, sélection, compteurs, image de fond et enveloppe en attente remis à zéro ;
    // la remise à zéro de la suite de démarrage rouvre l'emplacement du patron.
    plan.réinitialise();
    plan.vide();
    plan.vue.réinitialise();
    effaceCanevas();
    plan.drapeaux.EtatTraitement = 0;
    plan.ObjetSélectionné = 0;

    étude.nouveauDessin();
    ConstruitFeuilleDéperditions(étude.déperditions);

    plan.drapeaux.EtatTraitement = 0;
    Form_Load(QString(), false);
    état.texteAide = TextesAide::NouveauDessin();
}

void FenêtrePrincipale::Timer1_Timer()
{
    const qint64 t = maintenant();
    if (t > état.HeureDernièreSauvegarde + 60000) {
        fichier().SauvegardeAutomatique();
        état.HeureDernièreSauvegarde = t;
    }
    // La boîte flottante suit le pointeur.
    éditeur.Timer1_Timer();
}

bool FenêtrePrincipale::Form_QueryUnload()
{
    if (!demandeFin())
        return false;
    fichier().FinDuProgramme(travailNonEnregistré(), false);
    return true;
}

bool FenêtrePrincipale::demandeFin()
{
    if (proposeEnregistrement() == Suite::Renoncer)
        return false;
    // Les dialogues gardent ce qu'ils montrent, après l'enregistrement : ces mises à jour
    // n'atteignent pas le fichier de dessin. Le paramétrage général ne reçoit que ce que la
    // personne a changé dans la fenêtre de paramétrage et qui n'a pas pu être écrit à son
    // « Valider » ; jamais les valeurs du dessin ouvert, qui restent les siennes.
    // Ce qui n'a pas pu être écrit et ne l'est toujours pas n'est perdu qu'après la question.
    annexes().fermeDialoguesAvantParamétrage();
    if (!m_paramétrageGénéral.enAttente.vide()
        && !ÉcritParamétrageGénéralÀLaFermeture(étude.paramétrage, m_paramétrageGénéral, messages()))
        return false;
    annexes().fermeDialogueParois();
    return true;
}

bool FenêtrePrincipale::Command5_Click()
{
    // « Quitter » finit le programme comme la fermeture de la fenêtre (les réglages qui
    // attendent d'être écrits le sont, ou la personne est prévenue), la sauvegarde
    // automatique écrite en plus.
    if (!demandeFin())
        return false;
    fichier().SauvegardeAutomatique();
    fichier().FinDuProgramme(travailNonEnregistré(), true);
    return true;
}

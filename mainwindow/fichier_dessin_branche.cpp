#include "mainwindow/fichier_dessin_branche.h"

#include "mainwindow/etude.h"
#include "core/dossier_programme.h"
#include "core/messages.h"
#include "core/surface_dessin.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/exportation.h"
#include "mainwindow/fenetre_principale.h"

#include <QScopedValueRollback>

#include <utility>

FichierDessinBranche::FichierDessinBranche(FenêtrePrincipale& fenêtre, DemandeFichier& dialogues,
                                           LanceurProcessus& lanceur)
    : m_fenêtre(fenêtre)
    , m_lanceur(lanceur)
    , m_commandes(fenêtre.étude, fenêtre.messages(), dialogues, *this)
    , m_sauvegarde(fenêtre.étude, [this] {
        // Pendant une commande, le nom des commandes fait foi : celui de la fenêtre n'est
        // repris qu'à la fin de la commande.
        if (!m_commandeEnCours)
            avant();
        return m_commandes.nomSauvegardeAutomatique();
    })
{
    // L'échec reste dit en tête de la boîte d'aide, quelles que soient les commandes, jusqu'à
    // la prochaine sauvegarde réussie, qui le dit à sa place dans l'aide du moment.
    m_sauvegarde.fixeSignalement(
        [this](const QString& texte) { m_fenêtre.état.échecSauvegardeAutomatique = texte; });
    m_sauvegarde.fixeRétablissement([this](const QString&, const QString& réussite) {
        m_fenêtre.état.échecSauvegardeAutomatique.clear();
        m_fenêtre.état.texteAide = réussite + QStringLiteral("\r\n") + m_fenêtre.état.texteAide;
    });
    m_sauvegarde.fixeNomDessin([this] { return m_commandes.NomFichierCourant(); });
}

void FichierDessinBranche::avant()
{
    const QString& nom = m_fenêtre.état.NomFichierCourant;
    m_commandes.fixeNomFichierCourant(nom.isEmpty() ? CommandesDessin::NomSansFichier : nom);
}

void FichierDessinBranche::après()
{
    m_fenêtre.état.NomFichierCourant = m_commandes.NomFichierCourant();
}

// Le temps d'une commande : le nom courant passé aux commandes au début, repris à la fin.
class FichierDessinBranche::Commande {
public:
    explicit Commande(FichierDessinBranche& b) : m_b(b)
    {
        m_b.avant();
        m_b.m_commandeEnCours = true;
    }
    ~Commande()
    {
        m_b.m_commandeEnCours = false;
        m_b.après();
    }
    Commande(const Commande&) = delete;
    Commande& operator=(const Commande&) = delete;

private:
    FichierDessinBranche& m_b;
};

IssueEnregistrement FichierDessinBranche::Enregistre(bool sousNouveauNom)
{
    IssueCommandeDessin issue;
    {
        const Commande commande(*this);
        issue = sousNouveauNom ? m_commandes.enregistrerSous() : m_commandes.enregistrer();
    }
    switch (issue) {
    case IssueCommandeDessin::Faite:
        m_sauvegarde.suitLeDessin();
        return IssueEnregistrement::Enregistré;
    case IssueCommandeDessin::Annulée:
        return IssueEnregistrement::Annulé;
    case IssueCommandeDessin::Refusée:
        return IssueEnregistrement::DessinVide;
    case IssueCommandeDessin::Échec:
        break;
    }
    return IssueEnregistrement::Échec;
}

IssueChargement FichierDessinBranche::Charge()
{
    IssueCommandeDessin issue;
    {
        const Commande commande(*this);
        issue = m_commandes.ouvrir();
    }
    // Un fichier refusé ne change ni l'étude ni le nom courant : comme un renoncement.
    const bool laissé = std::exchange(m_dessinLaissé, false);
    if (issue != IssueCommandeDessin::Faite)
        return IssueChargement::Annulé;
    // La sauvegarde du dessin laissé sans être enregistré, écrite avant le chargement, n'est
    // reprise par personne ; le lancement suivant la met à part et le dit.
    if (laissé)
        m_sauvegarde.termine(true, true);
    // La sauvegarde d'un programme arrêté sans finir sur ce dessin est mise à part avant que
    // celle de ce programme ne prenne son nom.
    AnnonceSauvegardesInterrompues();
    return IssueChargement::Chargé;
}

void FichierDessinBranche::OuvreSuiteDoubleClic(const QString& nomFichierTravail)
{
    const Commande commande(*this);
    m_commandes.ouvrirLigneCommande(nomFichierTravail);
}

void FichierDessinBranche::SauvegardeAutomatique()
{
    // Pendant « Nouveau dessin », l'étude est vidée et la suite de démarrage relancée (la
    // fenêtre d'accueil y tourne sa boucle, le minuteur aussi) : ni le nom du dessin
    // précédent ni celui d'un dessin sans fichier ne sont encore les siens. Aucune
    // sauvegarde n'écrase alors celle d'une autre étude ; la suivante vient après.
    if (m_nouveauDessinEnCours || m_fini)
        return;
    m_sauvegarde.sauvegarde();
}

void FichierDessinBranche::AnnonceSauvegardesInterrompues()
{
    const QList<SauvegardeGardée> gardées =
        GardeSauvegardesInterrompues(DossierProgramme::chemin(::SauvegardeAutomatique::Dossier), m_sauvegarde.laissés());
    // Les sauvegardes interrompues mises à part, le nom du dessin ouvert est pris.
    m_sauvegarde.suitLeDessin();
    if (!gardées.isEmpty())
        m_fenêtre.messages().information(MessageSauvegardesGardées(gardées, CommandesDessin::NomSansFichier),
                                         IcôneMessage::Information, QStringLiteral("Vestrane"));
}

void FichierDessinBranche::FinDuProgramme(bool travailNonEnregistré, bool sauvegardeÀJour)
{
    m_sauvegarde.termine(travailNonEnregistré, sauvegardeÀJour);
    // Le programme a fini : aucune sauvegarde ne prend plus de nom.
    m_fini = true;
}

void FichierDessinBranche::ExportationDideveraviva()
{
    ExporteVersKalvent(m_fenêtre.étude, m_fenêtre.messages(), m_lanceur);
}

void FichierDessinBranche::LaisseLeDessinNonEnregistré()
{
    m_sauvegarde.sauvegarde();
    m_dessinLaissé = true;
}

bool FichierDessinBranche::NouveauDessin()
{
    // La sauvegarde du dessin laissé sans être enregistré n'est reprise par personne.
    if (std::exchange(m_dessinLaissé, false))
        m_sauvegarde.termine(true, true);
    const Commande commande(*this);
    {
        const QScopedValueRollback<bool> nouveau(m_nouveauDessinEnCours, true);
        m_commandes.nouveau();
    }
    m_sauvegarde.suitLeDessin();
    return true;
}

void FichierDessinBranche::arrêteCommande()
{
    m_fenêtre.PremièreÉtapeFichier();
}

void FichierDessinBranche::fixeTitre(const QString& titre)
{
    m_fenêtre.état.titre = titre;
}

void FichierDessinBranche::fixeAide(const QString& texte)
{
    m_fenêtre.état.texteAide = texte;
}

void FichierDessinBranche::activeBouton(BoutonBarre bouton, bool actif)
{
    m_fenêtre.activeBouton(bouton, actif);
}

void FichierDessinBranche::choisitTypeChauffage(bool plancherChauffant)
{
    m_fenêtre.ChoisitTypeChauffage(plancherChauffant);
}

void FichierDessinBranche::redessine()
{
    m_fenêtre.Redessine();
}

void FichierDessinBranche::effaceCanevas()
{
    m_fenêtre.effaceCanevas();
}

void FichierDessinBranche::termineÉchelleFond()
{
    m_fenêtre.éditeur.TermineÉchelle();
}

void FichierDessinBranche::relanceDémarrage()
{
    ConstruitFeuilleDéperditions(m_fenêtre.étude.déperditions);
    m_fenêtre.Form_Load(QString(), false);
}

void FichierDessinBranche::paramétrageRemplacé(const QStringList& lignes)
{
    m_fenêtre.retientParamétrageRemplacé(lignes);
}

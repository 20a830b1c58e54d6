#include "mainwindow/fichier_dessin_branche.h"

#include "mainwindow/etude.h"
#include "core/surface_dessin.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/exportation.h"
#include "mainwindow/fenetre_principale.h"

FichierDessinBranche::FichierDessinBranche(FenêtrePrincipale& fenêtre, DemandeFichier& dialogues,
                                           LanceurProcessus& lanceur)
    : m_fenêtre(fenêtre)
    , m_lanceur(lanceur)
    , m_commandes(fenêtre.étude, fenêtre.messages(), dialogues, *this)
    , m_sauvegarde(fenêtre.étude, [this] {
        avant();
        return m_commandes.nomSauvegardeAutomatique();
    })
{
    m_sauvegarde.fixeSignalement([this](const QString& texte) { m_fenêtre.état.texteAide = texte; });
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

IssueEnregistrement FichierDessinBranche::Enregistre(bool sousNouveauNom)
{
    avant();
    const IssueCommandeDessin issue = sousNouveauNom ? m_commandes.enregistrerSous() : m_commandes.enregistrer();
    après();
    switch (issue) {
    case IssueCommandeDessin::Faite:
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
    avant();
    const IssueCommandeDessin issue = m_commandes.ouvrir();
    après();
    // Un fichier refusé ne change ni l'étude ni le nom courant : comme un renoncement.
    return issue == IssueCommandeDessin::Faite ? IssueChargement::Chargé : IssueChargement::Annulé;
}

void FichierDessinBranche::OuvreSuiteDoubleClic(const QString& nomFichierTravail)
{
    avant();
    m_commandes.ouvrirLigneCommande(nomFichierTravail);
    après();
}

void FichierDessinBranche::SauvegardeAutomatique()
{
    m_sauvegarde.sauvegarde();
}

void FichierDessinBranche::ExportationDideveraviva()
{
    ExporteVersKalvent(m_fenêtre.étude, m_fenêtre.messages(), m_lanceur);
}

bool FichierDessinBranche::NouveauDessin()
{
    avant();
    m_commandes.nouveau();
    après();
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

void FichierDessinBranche::redessine()
{
    m_fenêtre.Redessine();
}

void FichierDessinBranche::effaceCanevas()
{
    m_fenêtre.effaceCanevas();
}

void FichierDessinBranche::relanceDémarrage()
{
    ConstruitFeuilleDéperditions(m_fenêtre.étude.déperditions);
    m_fenêtre.Form_Load(QString(), false);
}

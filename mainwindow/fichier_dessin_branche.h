#pragma once
// Les commandes du fichier de dessin branchées sur la fenêtre principale : la fenêtre
// demande (enregistrer, charger, nouveau dessin, ouverture de la ligne de commande,
// sauvegarde automatique, exportation) par `CommandesFichierDessin` ; les commandes lui
// répondent (titre, aide, boutons, redessin, canevas, relance du démarrage) par
// `FenêtreDessin`. Le nom du dessin courant est celui de l'état de la fenêtre ; il est
// passé aux commandes avant chacune et repris après.

#include "mainwindow/commandes_dessin.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/sauvegarde_automatique.h"

class FenêtrePrincipale;
class LanceurProcessus;

class FichierDessinBranche : public CommandesFichierDessin, private FenêtreDessin {
public:
    FichierDessinBranche(FenêtrePrincipale& fenêtre, DemandeFichier& dialogues, LanceurProcessus& lanceur);
    FichierDessinBranche(const FichierDessinBranche&) = delete;
    FichierDessinBranche& operator=(const FichierDessinBranche&) = delete;

    IssueEnregistrement Enregistre(bool sousNouveauNom) override;
    IssueChargement Charge() override;
    void OuvreSuiteDoubleClic(const QString& nomFichierTravail) override;
    void SauvegardeAutomatique() override;
    void ExportationDideveraviva() override;
    bool NouveauDessin() override;
    void AnnonceSauvegardesInterrompues() override;
    void FinDuProgramme(bool travailNonEnregistré, bool sauvegardeÀJour) override;
    void LaisseLeDessinNonEnregistré() override;

    CommandesDessin& commandes() { return m_commandes; }
    ::SauvegardeAutomatique& sauvegarde() { return m_sauvegarde; }

private:
    // Ce que les commandes demandent à la fenêtre.
    void arrêteCommande() override;
    void fixeTitre(const QString& titre) override;
    void fixeAide(const QString& texte) override;
    void activeBouton(BoutonBarre bouton, bool actif) override;
    void choisitTypeChauffage(bool plancherChauffant) override;
    void redessine() override;
    void effaceCanevas() override;
    void termineÉchelleFond() override;
    void relanceDémarrage() override;
    void paramétrageRemplacé(const QStringList& lignes) override;

    class Commande;
    void avant();
    void après();

    FenêtrePrincipale& m_fenêtre;
    LanceurProcessus& m_lanceur;
    CommandesDessin m_commandes;
    ::SauvegardeAutomatique m_sauvegarde;
    bool m_commandeEnCours = false;
    bool m_nouveauDessinEnCours = false;
    // Le dessin en cours est laissé sans être enregistré : sa sauvegarde, écrite, sera gardée
    // quand l'étude sera remplacée.
    bool m_dessinLaissé = false;
    bool m_fini = false;
};

#pragma once
// Ce que la fenêtre principale demande aux commandes du fichier de dessin : enregistrer,
// charger, ouvrir le dessin nommé sur la ligne de commande, sauvegarder automatiquement.
// La fenêtre ne connaît que cette interface ; les questions avant de perdre un dessin
// modifié, la fermeture, « Quitter » et « Nouveau dessin » se décident sans fenêtre et se
// vérifient avec une réalisation de test.

#include <QString>

// Les boutons de fichier du panneau latéral, `Command2(0)` à `Command2(3)` : la valeur est
// l'indice du bouton.
enum class BoutonFichier {
    ChargerDessin = 0,
    Enregistrer = 1,
    NouveauDessin = 2,
    EnregistrerSous = 3,
};

// Issue d'un enregistrement.
enum class IssueEnregistrement {
    Enregistré,  // le dessin est écrit
    DessinVide,  // refusé : aucun trait à enregistrer (le refus a été montré)
    Annulé,      // l'utilisateur a renoncé dans la boîte d'enregistrement
    Échec,       // l'écriture a échoué (l'échec a été montré) ; le dessin est gardé en mémoire
};

// Issue d'un chargement.
enum class IssueChargement {
    Chargé,      // un dessin est ouvert
    Annulé,      // l'utilisateur a renoncé dans la boîte d'ouverture : rien n'a changé
    Remplacé,    // le fichier n'a pas pu être lu : l'étude est revenue à un dessin vide
};

class CommandesFichierDessin {
public:
    virtual ~CommandesFichierDessin() = default;
    // « Enregistrer » (sous le nom courant, un nom n'étant demandé que quand il n'y en a
    // pas) ou « Enregistrer sous ».
    virtual IssueEnregistrement Enregistre(bool sousNouveauNom) = 0;
    // « Charger un dessin ».
    virtual IssueChargement Charge() = 0;
    // Ouverture au démarrage du dessin nommé sur la ligne de commande (guillemets ôtés).
    virtual void OuvreSuiteDoubleClic(const QString& nomFichierTravail) = 0;
    // Sauvegarde automatique ; n'affiche rien, un échec est sans suite.
    virtual void SauvegardeAutomatique() = 0;
    // « Exportation Dideveraviva » : les fichiers de transfert, puis le programme frère.
    virtual void ExportationDideveraviva() = 0;
    // « Nouveau dessin », la question déjà posée : vide l'étude et relance la suite de
    // démarrage. Faux quand la réalisation ne s'en charge pas : la fenêtre le fait alors
    // elle-même.
    virtual bool NouveauDessin() { return false; }
    // Les sauvegardes automatiques des programmes arrêtés sans finir, mises à part, et le
    // message qui dit où elles sont : au lancement du programme et après l'ouverture d'un
    // dessin.
    virtual void AnnonceSauvegardesInterrompues() {}
    // Fin normale du programme, après la question de l'enregistrement. `travailNonEnregistré` :
    // le dessin n'a pas tout le travail de l'étude ; la sauvegarde automatique qui le tient
    // (écrite encore, sauf `sauvegardeÀJour`) n'est alors reprise par aucun autre programme,
    // qui la met à part et le dit.
    virtual void FinDuProgramme(bool travailNonEnregistré, bool sauvegardeÀJour)
    {
        (void)travailNonEnregistré;
        (void)sauvegardeÀJour;
    }
    // La personne a répondu de ne pas enregistrer le dessin avant « Charger un dessin » ou
    // « Nouveau dessin » : sa sauvegarde automatique est écrite tout de suite, et gardée de
    // même quand l'étude est remplacée (un chargement abandonné ne garde rien) ; le lancement
    // suivant la met à part et le dit.
    virtual void LaisseLeDessinNonEnregistré() {}
};

// Réalisation d'attente tant que le fichier de dessin n'est pas branché : chaque commande
// le dit par un message et n'enregistre rien.
class Messages;
class CommandesFichierAbsentes : public CommandesFichierDessin {
public:
    explicit CommandesFichierAbsentes(Messages& messages) : m_messages(messages) {}
    IssueEnregistrement Enregistre(bool sousNouveauNom) override;
    IssueChargement Charge() override;
    void OuvreSuiteDoubleClic(const QString& nomFichierTravail) override;
    void SauvegardeAutomatique() override {}
    void ExportationDideveraviva() override;

private:
    void signale();
    Messages& m_messages;
};

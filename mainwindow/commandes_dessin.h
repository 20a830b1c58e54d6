#pragma once
// Commandes du fichier de dessin, sans fenêtre : les quatre boutons du panneau latéral
// (« Charger un dessin », « Enregistrer », « Nouveau dessin », « Enregistrer sous ») et
// l'ouverture d'un dessin nommé sur la ligne de commande au démarrage.
//
// Les commandes travaillent sur l'étude que tient la fenêtre principale. Elles demandent
// les noms de fichier par une `DemandeFichier` (la fenêtre ouvre son dialogue, les tests
// répondent), montrent leurs messages par `Messages` et disent à la fenêtre ce qu'elle
// doit changer (titre, aide, boutons, dessin) par `FenêtreDessin`.
//
// - Un enregistrement est atomique : un échec laisse l'ancien fichier et le dit.
// - « Enregistrer » ne remplace pas sans question le dessin (ni son résumé des pièces) qu'un
//   autre programme a changé sur le disque depuis que celui-ci l'a lu ou écrit : la question
//   offre « Remplacer », « Enregistrer sous… » et « Annuler » (par défaut), qui laisse le
//   dessin à enregistrer.
// - Une sauvegarde automatique ouverte reprend son travail sans devenir le fichier du
//   dessin : « Enregistrer » demande un nom.
// - Une ouverture lit le fichier dans une nouvelle étude, qui ne remplace l'étude ouverte
//   qu'une fois le fichier lu en entier ; un fichier illisible, vide, tronqué ou abîmé
//   donne un message et ne change rien. Un fichier choisi qui ne finit pas par « .vec »
//   est refusé avec un message, l'étude est gardée.
// - Une ouverture ne garde rien du dessin d'avant (`Etude::oublieLeDessin`). Après elle, le
//   titre de la fenêtre nomme le fichier ouvert ; un dessin qui porte des boucles coche
//   « Plancher chauffant », un autre « Radiateur » (le fichier ne garde pas le type de
//   chauffage). Les types de plancher chauffant que ses pièces nomment sont choisis de
//   nouveau pour l'étude (« Planchers.ini ») ; un type absent de la bibliothèque des
//   planchers est nommé dans un message.
//
// La fenêtre principale donne le premier pas commun des quatre boutons (grille des
// propriétés vidée, commande de dessin arrêtée) par `FenêtreDessin::arrêteCommande` et
// garde la question « Sauvegarder le dessin… » avant de perdre un dessin modifié.

#include "core/demande.h"
#include "mainwindow/dessin_sur_disque.h"
#include "mainwindow/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"

#include <QString>

// Le dialogue de fichier que demande une commande.
struct DialogueFichier {
    enum class Genre { Ouvrir, Enregistrer };
    Genre genre = Genre::Ouvrir;
    QString titre;
    QString dossierInitial;
    // Filtre à la manière « description|motif|description|motif… », indice depuis 1.
    QString filtre;
    int indiceFiltre = 1;
    // Demander avant de remplacer un fichier existant ; n'accepter qu'un dossier existant.
    bool confirmeRemplacement = false;
    bool dossierExistantSeul = false;

    // Le filtre sous la forme des dialogues Qt : « Dessin (*.vec) », filtres joints par « ;; ».
    QString filtreQt() const;

    bool operator==(const DialogueFichier&) const = default;
};

// Chemin choisi dans le dialogue ; rien quand l'utilisateur renonce.
using DemandeFichier = Demande<QString, DialogueFichier>;

// Le refus d'un chemin choisi pour enregistrer un dessin, vide quand il convient : un
// chemin qui ne nomme qu'un dossier (« …/nouveau-dossier/ ») ou dont le nom de fichier
// est blanc, ou commence par un point (le dessin serait un fichier caché, « .vec », que
// « Charger un dessin » ne montre pas), ou tient un caractère qu'un nom de dessin ne peut
// pas tenir (mainwindow/nom_dessin_tape.h). Le dialogue d'enregistrement le dit et reste
// ouvert ; rien n'est écrit.
QString RefusNomDessin(const QString& chemin);

// Ce que les commandes demandent à la fenêtre principale. Chaque méthode a un défaut sans
// effet (l'image de fond : « chargée » quand son fichier existe), pour que les tests et
// les appelants sans fenêtre n'aient rien à écrire.
class FenêtreDessin {
public:
    virtual ~FenêtreDessin() = default;

    // Premier pas de chaque commande : vider la grille des propriétés, arrêter la commande
    // de dessin en cours, oublier la sélection courante.
    virtual void arrêteCommande() {}
    virtual void fixeTitre(const QString& /*titre*/) {}
    virtual void fixeAide(const QString& /*texte*/) {}
    // Les commandes allument ou éteignent le calcul du plancher, le tube dans le local et
    // la mise aux dimensions du fond de plan.
    virtual void activeBouton(BoutonBarre /*bouton*/, bool /*actif*/) {}
    // Le type de chauffage d'un dessin ouvert : « Plancher chauffant » quand il porte des
    // boucles (`NombreBoucles` au-dessus de 0), ses tubes se montrant entiers ; sinon
    // « Radiateur », comme au démarrage, quel que soit le type du dessin d'avant.
    virtual void choisitTypeChauffage(bool /*plancherChauffant*/) {}
    virtual void redessine() {}
    // Nouveau dessin : le canevas est effacé et le compte des textes dessinés remis à 0.
    virtual void effaceCanevas() {}
    // La fenêtre de paramétrage est cachée (ses contrôles ont servi sans la montrer).
    virtual void masqueParamétrage() {}
    // Un dessin ouvert : la mise aux dimensions de l'image de fond du dessin d'avant est
    // terminée, son dialogue fermé avec la dimension qu'il avait mesurée, et les clics du
    // canevas ne mesurent plus.
    virtual void termineÉchelleFond() {}
    // Les valeurs du paramétrage du dessin ouvert qu'aucune ligne n'accepte, remplacées
    // (mainwindow/parametrage_dessin.h) : une ligne chacune, pour le message de l'ouverture.
    virtual void paramétrageRemplacé(const QStringList& /*lignes*/) {}
    // Charge l'image de fond du fichier `chemin` (toujours sous « DessinPlans ») ; faux
    // quand elle ne se charge pas. Par défaut : vrai quand le fichier existe.
    virtual bool chargeImageFond(const QString& chemin);
    // Nouveau dessin : mise en page des feuilles des déperditions puis séquence de
    // démarrage, sans l'ouverture de la ligne de commande. Le plan est vidé
    // (`IndiceObjetEnCours()` = 0) : la remise à zéro de la séquence ouvre l'emplacement du
    // patron (sans séquence, `nouveau()` l'ouvre lui-même).
    virtual void relanceDémarrage() {}
};

// Issue d'une commande du fichier de dessin.
enum class IssueCommandeDessin {
    Faite,   // le dessin est ouvert, ou enregistré
    Annulée, // l'utilisateur a renoncé dans le dialogue : rien n'a changé
    Refusée, // ouverture : fichier qui n'est pas un « .vec », introuvable, illisible ou
             // abîmé ; enregistrement : dessin vide. Le refus a été montré, l'étude et le
             // nom courant n'ont pas changé.
    Échec,   // enregistrement : l'écriture a échoué (montré) ; l'ancien fichier reste,
             // l'étude est gardée en mémoire. Le fichier du dessin écrit sans son résumé
             // des pièces est aussi un échec : le nom courant est le sien, mais le dessin
             // reste à enregistrer.
};

class CommandesDessin {
public:
    // Nom d'un dessin qui n'a pas encore de fichier : « Enregistrer » demande alors un nom.
    static const QString NomSansFichier; // « Dessin.vec »

    CommandesDessin(Etude& étude, Messages& messages, DemandeFichier& dialogues, FenêtreDessin& fenêtre);

    // « Charger un dessin » : dialogue d'ouverture, puis ouverture du fichier choisi.
    IssueCommandeDessin ouvrir();
    // Ouverture du fichier `chemin`, comme s'il avait été choisi dans le dialogue.
    IssueCommandeDessin ouvrir(const QString& chemin);
    // « Enregistrer » : sous le nom courant, en demandant un nom s'il n'y en a pas encore.
    // Le nom du dessin ouvert est gardé tel quel ; « .vec » n'est ajouté qu'à un nom donné
    // dans le dialogue.
    IssueCommandeDessin enregistrer();
    // « Enregistrer sous » : sous un nom demandé.
    IssueCommandeDessin enregistrerSous();
    // « Nouveau dessin » : étude vidée, séquence de démarrage relancée, sans question.
    void nouveau();
    // Ouverture au démarrage du dessin nommé par la ligne de commande (la ligne entière,
    // guillemets retirés, est un seul chemin ; une ligne vide n'ouvre rien). Le fichier est
    // lu quel que soit son suffixe ; comme après « Charger un dessin », son chemin entier
    // devient le nom courant (« Enregistrer » le réécrit sans dialogue, tel qu'il est
    // nommé) et le titre de la fenêtre. Faux quand rien n'est ouvert ; le démarrage
    // continue dans tous les cas.
    bool ouvrirLigneCommande(const QString& ligneCommande);

    // Chemin du dessin courant (« Dessin.vec » tant qu'il n'a pas de fichier).
    const QString& NomFichierCourant() const { return m_nomFichierCourant; }
    void fixeNomFichierCourant(const QString& nom) { m_nomFichierCourant = nom; }
    // Nom de fichier de la sauvegarde automatique : celui du dessin courant.
    QString nomSauvegardeAutomatique() const;
    // Dernier titre donné à la fenêtre par une commande (vide : aucun).
    const QString& titreFenêtre() const { return m_titre; }

private:
    void premierPas();
    // Où s'ouvre le dialogue de « Charger un dessin » : le dossier du dessin courant, sinon
    // « Dossiers » du dossier programme.
    QString dossierDuDessin() const;
    IssueCommandeDessin ouvreChoisi(const QString& chemin);
    IssueCommandeDessin enregistreSous(bool demanderNom);
    IssueCommandeDessin charge(const QString& chemin, bool depuisLigneCommande);
    void erreur(const QString& détail);
    // La question avant d'écrire sur le dessin `chemin` changé sur le disque : Oui pour
    // « Remplacer », Non pour « Enregistrer sous… », Annuler.
    RéponseMessage demandeRemplacement(const QString& chemin, DessinSurDisque::Changé changé);

    Etude& m_étude;
    Messages& m_messages;
    DemandeFichier& m_dialogues;
    FenêtreDessin& m_fenêtre;
    QString m_nomFichierCourant;
    QString m_titre;
    DessinSurDisque m_surDisque;
};

// --- Textes de l'aide et des messages -----------------------------------------------------
namespace TextesDessin {
extern const QString AideOuverture;
extern const QString AideEnregistrement;
extern const QString AideNouveauDessin;
extern const QString ErreurConstatée;  // « Erreur constatée » (avec son espace finale)
extern const QString DessinVide;       // refus d'enregistrer un dessin vide
// L'image de fond d'un dessin ouvert qui ne se charge pas (« %1 » : son nom) : absente du
// dossier « DessinPlans » (« %2 »), ou présente mais illisible (« %2 » : son fichier).
// Chacune dit que le dessin s'ouvre sans elle et comment la retrouver.
extern const QString ImageIntrouvable;
extern const QString ImageIllisible;
// Un enregistrement qui échoue (« %1 » : le fichier et la cause) : le fichier du dessin
// n'est pas écrit, ou il l'est mais pas le résumé des pièces. Le dessin reste à enregistrer.
extern const QString DessinNonEnregistré;
extern const QString RésuméNonEnregistré;
// Titres des deux dialogues du dessin et leur filtre.
extern const QString TitreEnregistrement; // « Enregistrer le dessin »
extern const QString TitreOuverture;      // « Charger un dessin »
extern const QString FiltreDessins;       // « Dessins Ombrelis (*.vec)|*.vec »
// Refus d'un nom d'enregistrement (« %1 » : le nom tapé) : un dossier seul, un nom blanc,
// un fichier caché.
extern const QString NomDossierSeul;
extern const QString NomBlanc;
extern const QString NomFichierCaché;
// Une sauvegarde automatique choisie pour être ouverte qui ne se lit pas (« %1 » : son nom de
// fichier) : ce qu'elle est, pourquoi elle peut ne pas se rouvrir, ce que l'on garde (« %2 »)
// et ce qu'on peut faire.
extern const QString SauvegardeAutomatiqueNonRouverte;
// L'aide après l'ouverture d'une sauvegarde automatique lisible.
extern const QString AideSauvegardeRouverte;
// La question avant d'écrire sur un dessin changé sur le disque (« %1 » : son nom de
// fichier, « %2 » : son dossier).
extern const QString DessinChangéSurLeDisque;
// La même question quand seul le résumé des pièces « .Pc1 » a changé, ou les deux.
extern const QString RésuméChangéSurLeDisque;
extern const QString DessinEtRésuméChangésSurLeDisque;
// Ce que l'on garde quand un dessin ne s'ouvre pas : le dessin en cours, ou, au lancement
// par la ligne de commande, le nouveau dessin vide que montre le programme.
extern const QString DessinGardé;
extern const QString NouveauDessinVide;
} // namespace TextesDessin


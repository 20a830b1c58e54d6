#pragma once
// La fenêtre des types de plancher chauffant (`Frm_CalculsPlancher`, « Calcul plancher
// chauffant. ») sans fenêtre : ses trois grilles, l'arbre de la bibliothèque, l'état de
// ses deux éditeurs de case et de ses boutons, et tout ce que font ses gestionnaires. La
// fenêtre Qt (ui/) ne fait que montrer cet état et lui passer les gestes de l'utilisateur.
//
// Grilles : 0 la feuille des couches, 1 le recueil des matériaux (second onglet), 2 le
// tableau des émissions des tubes. Éditeurs : le texte (`Text1`) posé sur la case
// courante de la grille de l'onglet courant, la liste (`Combo1`) posée sur la case
// courante de la grille cliquée en dernier (`IndexFeuilleActive`).
//
// Rien n'est écrit sur le disque que par un clic dans l'arbre (le plancher montré est
// enregistré dans son fichier), par les commandes de l'arbre (dossiers et fichiers des
// revêtements et planchers), par la validation et la fermeture (le plancher montré,
// « Planchers.ini », puis le recueil des matériaux).
//
// Ces fichiers du dossier programme sont partagés par les programmes ouverts sur lui : la
// fenêtre n'y écrit que ce qu'elle a changé, porté sur ce que le fichier tient maintenant,
// et rien quand elle n'a rien changé ; ce qu'un autre programme a changé autrement, ou
// supprimé, est demandé (plancher_partage.h, planchers_ini.h, recueil_partage.h).
//
// Une conductivité changée dans le recueil atteint le plancher montré, qui la prend dans ses
// couches de ce matériau et se recalcule ; les autres planchers de la bibliothèque qui la
// gardent ancienne sont nommés dans un message (floorheating/conductivite_recueil.h).

#include "core/codes_evenements.h"
#include "core/grille.h"
#include "core/liste_choix.h"
#include "core/messages.h"
#include "core/ouverture_editeur.h"
#include "floorheating/arbre_planchers.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/planchers_lus.h"
#include "floorheating/recueil_partage.h"
#include "floorheating/resistances_plancher.h"
#include "floorheating/tube_etude.h"

#include <QString>
#include <QStringList>

#include <optional>

// Index des grilles de la fenêtre (`FlexGrid1(i)`).
enum class GrillePlancher { Couches = 0, Recueil = 1, Émission = 2 };

namespace TextesPlancher {
extern const QString Titre;            // « Calcul plancher chauffant. » (espace en tête)
extern const QString TitreMessages;    // « Vestrane »
extern const QString RecueilVide;      // « La feuille 'Recueil de matéraux' est vide. »
extern const QString Effacement;       // « Attention, effacement irréversible »
extern const QString NomUnique;        // « Le nom doit être unique dans la fenêtre. »
extern const QString AideOuverture;    // « Sélectionner un plancher. » …
extern const QString AideRevêtement;   // après l'ajout d'un revêtement
extern const QString Valider;          // « Valider les planchers sélectionnés »
// « Des changements ont été faits dans cette fenêtre. Les garder ? »
extern const QString GarderLesChangements;
} // namespace TextesPlancher

class CalculsPlancher {
public:
    // `typesPlancher` : la liste des types de plancher chauffant du dialogue des pièces,
    // refaite à la validation et à la fermeture. `dossierBibliothèque` et `cheminIni` :
    // vides, ceux du dossier programme.
    CalculsPlancher(Messages& messages, ListeChoix& typesPlancher, QString dossierBibliothèque = {},
                    QString cheminIni = {});

    // --- Données montrées ---
    Grille feuille;  // `FeuilleCouchesPlancher`
    Grille recueil;  // `RecueilMatériaux`
    Grille tableau;  // `TableauEmissionTubes`
    ArbrePlanchers arbre;
    Grille& grille(GrillePlancher g);
    const Grille& grille(GrillePlancher g) const;
    // Grille de l'onglet courant (couches sur l'onglet 0, recueil sur l'onglet 1).
    GrillePlancher grilleOnglet() const { return onglet == 0 ? GrillePlancher::Couches : GrillePlancher::Recueil; }

    struct ÉditeurTexte {
        bool visible = false;
        QString texte;
        // Chaque ouverture (ou réouverture après un refus) montre la valeur de la case
        // choisie : une touche tapée la remplace, blancs compris.
        OuvertureÉditeur ouverture;
    };
    struct ListeDéroulante {
        enum class Genre { Matériaux, Tubes };
        bool visible = false;
        Genre genre = Genre::Tubes;
        QStringList entrées;
        int sélection = -1;
        bool prendFocus = false;
    };
    struct Bouton {
        bool visible = false;
        QString légende;
    };
    ÉditeurTexte éditeur;       // `Text1`
    ListeDéroulante liste;      // `Combo1`
    GrillePlancher IndexFeuilleActive = GrillePlancher::Couches;
    int onglet = 0;             // `SSTab1` : 0 « Détail plancher chauffant », 1 « Composants »
    bool schéma = true;         // option « Schéma » (sinon « Calculs »)
    Bouton ajouter;             // `Command1`
    Bouton supprimer;           // `Command2`
    QString aide;               // `Text2`
    IdNoeud IndiceNoeudCourant = 0;  // nœud désigné (identité)
    IdNoeud IndiceNoeudPrécédent = 0; // nœud du dernier clic : la feuille tient ce plancher
    IdNoeud noeudSélectionné = 0;     // nœud choisi dans l'arbre
    bool fermée = false;
    // Le tube de l'étude, que le tableau des émissions montre à l'ouverture (tube_etude.h) ;
    // sans lui, le premier tube de la liste.
    std::optional<TubeÉtude> tubeÉtude;

    // Texte de la boîte d'aide : l'aide, puis ce que le chargement et les calculs ont à
    // dire (un tube inconnu, une part de chaleur incalculable…).
    QString texteAide() const;

    // --- Vie de la fenêtre ---
    // Chargement : grilles, arbre, recueil, résistances.
    void ouvre();
    // Activation : résistances puis émission.
    void active();
    // Fermeture (et validation) : le plancher montré est enregistré, puis « Planchers.ini »
    // d'après les planchers cochés et décochés, puis le recueil changé. Une seule fois.
    void ferme();
    // `Command3` « Valider les planchers sélectionnés ».
    void valide() { ferme(); }
    // Quelque chose a-t-il changé depuis l'ouverture : un plancher enregistré dans son
    // fichier, le plancher montré, les planchers cochés pour l'étude, le recueil, ou, quand
    // l'éditeur est ouvert, le texte `tapé` qu'il tient et qui n'est pas encore dans sa case ?
    bool aDesChangements(const std::optional<QString>& tapé = std::nullopt) const;
    // La fermeture qui laisse tout comme à l'ouverture : ni le plancher montré, ni
    // « Planchers.ini », ni le recueil ne sont écrits, et chaque fichier de plancher enregistré
    // depuis l'ouverture reprend ce qu'il tenait, sauf ce qu'un autre programme y a changé
    // depuis. Une seule fois, comme `ferme`.
    void abandonne();
    void changeOnglet(int nouvelOnglet);

    // --- Grilles et éditeurs ---
    // Clic sur une case d'une grille (la case devient courante, puis `FlexGrid1_Click`).
    void cliqueCellule(GrillePlancher g, int ligne, int colonne);
    // `FlexGrid1_Click` sur la case courante.
    void FlexGrid1_Click(GrillePlancher g);
    // Choix de l'utilisateur dans la liste (`Combo1_Click`).
    void choisit(int indice);
    // Échap dans la liste.
    void échappeListe() { liste.visible = false; }
    // Touche relâchée dans l'éditeur de texte, qui tient `texte`.
    void toucheEditeur(CodeTouche touche, const QString& texte);
    // L'éditeur quitté sans Entrée, flèche ni Échap (Tab, Majuscule + Tab, un clic sur une
    // autre case ou un autre contrôle, la fenêtre fermée), tenant `texte` : le texte va
    // dans sa case comme par Entrée, et la feuille est recalculée ; refusé, le message le
    // dit et la case garde ce qu'elle tenait. L'éditeur se ferme.
    void quitteÉditeur(const QString& texte);
    // Défilement d'une grille par sa barre : les éditeurs se cachent.
    void défilement();

    // --- Arbre ---
    void cliqueNoeud(IdNoeud id);
    void cocheNoeud(IdNoeud id, bool coché);
    // Le nœud mis en évidence au clavier (les flèches) devient le nœud désigné : les
    // boutons le suivent, et « Supprimer » vise celui que la personne voit choisi ; ni la
    // feuille ni les coches ne changent (un clic les prend).
    void désigneNoeud(IdNoeud id);
    // La question posée avant d'effacer le nœud : elle nomme le plancher (et son
    // revêtement) ou le revêtement.
    QString QuestionEffacement(IdNoeud id) const;
    // `Command1` : ajoute un revêtement ou un plancher au nœud désigné.
    void ajoute();
    // `Command2` : supprime le revêtement ou le plancher désigné, après une question qui le
    // nomme et dont la réponse par défaut est Non ; la feuille qui le montrait est vidée. Un
    // plancher qu'un autre programme a modifié depuis que cette fenêtre l'a lu est demandé de
    // nouveau ; un plancher qu'il a ajouté au revêtement reste, avec le revêtement.
    void supprime();
    // Fin de l'édition du nom d'un nœud ; faux : le nom est refusé, le nœud garde l'ancien.
    bool renomme(IdNoeud id, const QString& texte);

    // Recalculs, sur demande de la fenêtre ou des tests.
    void calculeRésistances();
    void calculeÉmission();

    QString dossierBibliothèque() const { return m_dossier; }

private:
    void TreeView1_Click();
    void placeBoutons();
    void sauvePlancherAffiché();
    void chargePlancher(IdNoeud id);
    void rechercheDroite();
    void rechercheGauche();
    bool rechercheHaut(int ligneDépart, int colonne);
    bool enregistreEditeur(const QString& texte);
    // La conductivité du matériau de la ligne `ligne` du recueil vient de changer : le plancher
    // montré la prend (recalculé), les autres planchers qui la gardent ancienne sont nommés.
    void conductivitéChangée(int ligne);
    void refuse(const QString& message);
    std::optional<QString> cheminPlancher(IdNoeud id) const;
    std::optional<QString> cheminRevêtement(IdNoeud id) const;

    // Le nœud quitte l'arbre (ce que le disque ne tient plus) ; la fenêtre ne le désigne plus.
    void oublieNoeud(IdNoeud id);
    // Le fichier du plancher `id` est supprimé ici : vrai quand il peut l'être.
    bool peutSupprimerPlancher(IdNoeud id);
    // Ce que la fenêtre a changé de la sélection des planchers depuis l'ouverture.
    ChangementsSélection changementsSélection() const;
    // Le recueil tel que la fenêtre le tient, en enregistrements de son fichier.
    EnregistrementsPartagés recueilIci() const;

    Messages& m_messages;
    ListeChoix& m_types;
    QString m_dossier;
    QString m_cheminIni;
    QString m_indicationRésistances;
    QString m_indicationÉmission;
    QString m_indicationChargement;
    QString m_indicationRecueil; // ce qu'une conductivité changée dans le recueil a atteint
    QString m_indicationTube;    // ce que le tube de l'étude montré dit de lui
    // Ce qu'il faut pour dire ce qui a changé depuis l'ouverture, et le défaire : les
    // planchers cochés à l'ouverture (leurs clés), les saisies du plancher montré quand il a
    // été chargé, et chaque fichier de plancher lu.
    QStringList m_cochésÀLOuverture;
    QStringList m_saisiesChargées;
    PlanchersLus m_planchersLus;
    // « Planchers.ini » et le recueil des matériaux, tels que la fenêtre les a lus ; pour
    // chaque ligne du recueil, celle du fichier d'où elle vient et ses textes au chargement.
    FichierPartagé m_planchersIni;
    RecueilPartagé m_recueilPartagé;
    QList<int> m_originesRecueil;
    QList<QStringList> m_recueilChargé;
};

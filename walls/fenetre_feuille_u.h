#pragma once
// Ce que fait la fenêtre de la feuille des coefficients U (`Frm_Coefficient_U_Calcul`),
// sans fenêtre : chargement, validation OK, fermeture par la case, boutons du pavé de
// commandes. La fenêtre Qt montre la feuille et la boîte d'aide et appelle ces opérations.
//
//   mode (ModeBibliothèqueParois)   feuille montrée           case de fermeture et OK
//   Générale (0)                    la bibliothèque générale   l'enregistrent (OK cache la
//                                   (son fichier)              fenêtre, la case la décharge)
//   Projet (1)                      la bibliothèque du projet  la copient dans le projet quand
//                                   (celle du dessin)          elle a changé ; rien sinon ; la
//                                                              bibliothèque générale ne change
//                                                              pas ; la feuille est jetée
//
// L'une et l'autre refusent tant qu'une menuiserie porte « Faux » (le calcul n'a pas pu la
// faire) : une menuiserie non calculée n'arrive jamais aux listes du projet. Une paroi
// laissée sans U (un bloc posé, jamais calculé) n'entre ni dans la bibliothèque générale
// ni dans celle du projet : un message la nomme (walls/parois_sans_u.h).
//
// Après OK la fenêtre de la bibliothèque générale n'est que cachée : la feuille reste en
// mémoire et sa prochaine ouverture la montre telle quelle. Après la fermeture par la case,
// la feuille est jetée et la prochaine ouverture relit le fichier. La bibliothèque du projet
// est relue du projet à chaque ouverture.

#include "core/fichier_grille.h"
#include "walls/parois_sans_u.h"
#include "walls/touches_feuille_u.h"

#include "core/grille.h"

#include <QString>

#include <optional>

class FeuilleU;
struct ServicesFeuilleU;

class FenêtreFeuilleU {
public:
    FenêtreFeuilleU(FeuilleU& feuille, ServicesFeuilleU& services, QString cheminBibliothèque);

    FeuilleU& feuille() { return m_feuille; }
    ServicesFeuilleU& services() { return m_services; }
    const QString& cheminBibliothèque() const { return m_chemin; }

    // La fenêtre est-elle chargée (sa feuille en mémoire) ?
    bool chargée() const { return m_chargée; }
    // Texte de la boîte d'aide `Text2`.
    QString TexteAide;
    // Place de la fenêtre, en twips, pour le fichier de la bibliothèque.
    PlaceFenêtre place;

    // Chargement : `IndexFeuilleActive` = 1, initialisation (drapeau `IgnoreEvénement`
    // levé, texte d'aide, listes fermées, feuille vide mise en page), puis lecture du
    // fichier de la bibliothèque, ou, en mode « Projet », de la bibliothèque du projet.
    // Sans effet quand la fenêtre est déjà chargée.
    void Form_Load();
    // La feuille chargée est-elle la bibliothèque du projet ?
    bool bibliothèqueProjet() const { return m_projet; }

    // Chaque fois que la fenêtre se montre : `IndexFeuilleActive` = 1 (une autre fenêtre
    // a pu le changer pendant qu'elle était cachée ; sans lui, les touches d'insertion et
    // de suppression et les choix du clic droit seraient sans effet).
    void Form_Activate();

    // OK : ferme le catalogue des composants ; refuse quand une cellule de la colonne 11
    // vaut exactement « Faux » (« Une menuiserie n'est pas correctement calculée : » suivi
    // du nom de chaque menuiserie et de ce qui lui manque, puis ce qu'il faut faire ; la
    // feuille montre la première) ; sinon enregistre la bibliothèque générale, fait
    // reconstruire les listes du projet et remet le mode à « Générale » (en mode
    // « Projet » : comme la case de fermeture). Vrai quand la fenêtre doit se cacher ; un
    // enregistrement qui échoue (message montré) la laisse ouverte et ne touche pas aux
    // listes du projet. Le drapeau `IgnoreEvénement` levé au chargement est baissé d'abord
    // (comme par la fermeture) : laissé levé, il arrêterait chaque calcul des pertes avant
    // le total de la pièce.
    bool Command2_Click();

    // Fermeture par la case : ferme le catalogue des composants ; refuse comme OK une
    // menuiserie « Faux » ; enregistre (mode « Générale ») ou copie la feuille dans le
    // projet quand elle a changé depuis son chargement (mode « Projet »), remet le mode à
    // « Générale » et jette la feuille. Faux, la fenêtre restant ouverte et la feuille
    // gardée, sur un refus ou quand l'enregistrement échoue.
    bool Form_QueryUnload();
    // La feuille a-t-elle changé (un texte, un format, une ligne) depuis son chargement ?
    bool feuilleChangée() const;

    // Boutons du pavé : 0 insère une ligne, 1 supprime la ligne (ou la paroi) puis met
    // Échap en file pour la grille, 3 montre le message de la vidéo d'aide ; 2 (l'arbre de
    // recherche des parois) est l'affaire de la fenêtre.
    ToucheDifférée Command1_Click(int indice);

private:
    // Enregistre la bibliothèque, sans les parois dont le U n'est pas calculé (un message
    // les nomme ; `feuilleGardée` : la feuille reste en mémoire, cachée), puis fait
    // reconstruire les listes du projet.
    bool enregistre(bool feuilleGardée);
    // Copie la feuille dans le projet, sans les parois dont le U n'est pas calculé.
    void transfère();
    void ditParoisNonCalculées(const QStringList& noms, DestinationFeuille destination, bool feuilleGardée);
    // Une menuiserie « Faux » : message, vrai.
    bool menuiserieNonCalculée();

    // La fenêtre montre la bibliothèque du projet, ou doit la rendre au projet.
    bool modeProjet() const;
    // Mode « Projet » : la feuille, si elle a changé, va au projet ; elle est jetée.
    bool fermeBibliothèqueProjet();

    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
    QString m_chemin;
    bool m_chargée = false;
    bool m_projet = false;
    // La grille telle que le chargement l'a faite.
    std::optional<Grille> m_chargement;
};

// Titre de la fenêtre de la feuille, selon la bibliothèque qu'elle montre.
QString TitreFenêtreFeuilleU(bool bibliothèqueProjet);

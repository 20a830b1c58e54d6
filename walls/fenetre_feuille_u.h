#pragma once
// Ce que fait la fenêtre de la feuille des coefficients U (`Frm_Coefficient_U_Calcul`),
// sans fenêtre : chargement, ouverture, validation OK, fermeture par la case ou Échap,
// boutons du pavé de commandes. La fenêtre Qt montre la feuille et la boîte d'aide et
// appelle ces opérations.
//
//   mode (ModeBibliothèqueParois)   feuille montrée           OK
//   Générale (0)                    la bibliothèque générale   l'enregistre quand elle a
//                                   (son fichier), les marques changé, et ne porte au projet
//                                   du dessin en cours         que ce que la personne y a
//                                                              changé (marques_du_projet.h) ;
//                                                              la fenêtre se cache
//   Projet (1)                      la bibliothèque du projet  la copie dans le projet quand
//                                   (celle du dessin)          elle a changé ; rien sinon ; la
//                                                              bibliothèque générale ne change
//                                                              pas ; la feuille est jetée
//
// La case de fermeture et Échap font une seule et même chose : sans changement depuis
// l'ouverture, la fenêtre se ferme sans rien changer ; sinon la question « Des changements
// ont été faits dans cette fenêtre. Les garder ? » : Oui fait ce que fait OK, Non défait ce
// qui a changé depuis l'ouverture et ferme, Annuler laisse la fenêtre ouverte. Ce qui est
// tapé dans l'éditeur de cellule et pas encore validé n'est jamais pris (la fenêtre Qt
// l'abandonne).
//
// OK refuse tant qu'une menuiserie porte « Faux » (le calcul n'a pas pu la faire) : une
// menuiserie non calculée n'arrive jamais aux listes du projet. Une paroi laissée sans U
// (un bloc posé, jamais calculé) n'entre ni dans la bibliothèque générale ni dans celle du
// projet : un message la nomme (walls/parois_sans_u.h).
//
// Fermée, la fenêtre de la bibliothèque générale n'est que cachée : la feuille reste en
// mémoire et sa prochaine ouverture la montre telle quelle, marques refaites d'après le
// dessin. La bibliothèque du projet est relue du projet à chaque ouverture.
//
// Un autre programme ouvert sur le même dossier programme peut enregistrer la bibliothèque
// générale entre-temps : son fichier est partagé (core/fichier_partage.h, découpé en parois
// par walls/bibliotheque_partagee.h), et la fenêtre en garde la base, ce qu'il tenait à sa
// dernière lecture ou écriture. À l'ouverture, un fichier changé depuis est relu, et la
// feuille le montre (une paroi en attente de son U, que le fichier ne tient pas, y reste) ;
// à OK, ce que la feuille a changé est porté sur ce que le fichier tient maintenant, rien
// n'étant écrit quand il le tient déjà, cellule par cellule (walls/bibliotheque_partagee.h) :
// deux couches d'une même paroi changées chacune d'un côté restent toutes deux, la paroi
// recalculée ; une cellule tapée que l'autre programme a changée elle aussi, autrement, ou une
// paroi supprimée quand elle a changé ici (ou l'inverse), fait poser la question commune, qui
// la nomme avec les deux textes (Oui, par défaut : le texte de cette feuille ; Non : celui du
// fichier). Après OK, la feuille tient ce que le fichier tient, les
// changements de l'autre programme compris. Un fichier qui ne se lit pas en entier n'est
// jamais remplacé : OK le nomme et la feuille reste ouverte. Le projet ne prend que ce que la
// personne a changé dans cette fenêtre.

#include "core/fichier_grille.h"
#include "core/fichier_partage.h"
#include "walls/parois_sans_u.h"
#include "walls/touches_feuille_u.h"

#include "core/grille.h"

#include <QByteArray>
#include <QString>

#include <memory>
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

    // Chaque ouverture, la fenêtre chargée : en mode « Générale », les marques du dessin
    // en cours, quand il y en a un (marques_du_projet.h) ; puis la feuille est notée telle
    // qu'elle s'ouvre, pour savoir ce que la personne y change.
    void ouverture();

    // OK : ferme le catalogue des composants ; refuse quand une cellule de la colonne 11
    // vaut exactement « Faux » (« Une menuiserie n'est pas correctement calculée : » suivi
    // du nom de chaque menuiserie et de ce qui lui manque, puis ce qu'il faut faire ; la
    // feuille montre la première) ; sinon, la feuille changée depuis l'ouverture, enregistre
    // la bibliothèque générale et porte au projet ce que la personne y a changé (en mode
    // « Projet » : copie la feuille changée dans le projet), et remet le mode à
    // « Générale ». Sans changement, rien n'est écrit et le projet ne change pas. Vrai quand
    // la fenêtre doit se cacher ; un enregistrement qui échoue (message montré) la laisse
    // ouverte et ne touche pas au projet. Le drapeau `IgnoreEvénement` levé au chargement
    // est baissé d'abord (comme par la fermeture) : laissé levé, il arrêterait chaque calcul
    // des pertes avant le total de la pièce.
    bool Command2_Click();

    // Fermeture par la case ou Échap : ferme le catalogue des composants ; sans changement
    // depuis l'ouverture, ne change rien ; sinon pose la question `QuestionChangementsGardés`
    // (titre « Vestrane. ») : Oui fait ce que fait OK (et refuse comme lui), Non défait ce qui
    // a changé depuis l'ouverture, Annuler garde la fenêtre ouverte. Le mode revient à
    // « Générale ». La bibliothèque générale reste chargée ; celle du projet est jetée. Vrai
    // quand la fenêtre se ferme.
    bool Form_QueryUnload();
    // La feuille a-t-elle changé (un texte, un format, une ligne) depuis son ouverture ?
    bool feuilleChangée() const;

    // Boutons du pavé : 0 insère une ligne, 1 supprime la ligne (ou la paroi) puis met
    // Échap en file pour la grille, 3 montre le message de la vidéo d'aide ; 2 (l'arbre de
    // recherche des parois) est l'affaire de la fenêtre.
    ToucheDifférée Command1_Click(int indice);

private:
    // Enregistre la bibliothèque, sans les parois dont le U n'est pas calculé (un message
    // les nomme ; la feuille reste en mémoire, cachée), puis porte au projet ce que la
    // personne a changé.
    bool enregistre();
    // Le projet prend les types choisis après ce que la personne a changé dans la feuille
    // `après` ; rien quand elle n'y a changé aucun type choisi. Faux quand ils n'ont pu être
    // écrits pour le projet (message montré).
    bool porteAuProjet(const FeuilleU& après);
    // Copie la feuille dans le projet, sans les parois dont le U n'est pas calculé.
    void transfère();
    void ditParoisNonCalculées(const QStringList& noms, DestinationFeuille destination, bool feuilleGardée);
    // Une menuiserie « Faux » : message, vrai.
    bool menuiserieNonCalculée();

    // Ouverture : la feuille accordée au fichier qu'un autre programme a changé.
    void rattrapeLeFichier();
    // La feuille devient les parois `parois`, chacune prise de la feuille ou du fichier lu qui
    // la tient ; sa tête, ses lignes libres du bas et sa cellule courante restent. Une feuille
    // qui tient déjà ces parois n'est pas touchée.
    void montreLesParois(const EnregistrementsPartagés& parois);

    // La fenêtre montre la bibliothèque du projet, ou doit la rendre au projet.
    bool modeProjet() const;
    // Mode « Projet » : la feuille, si elle a changé, va au projet ; elle est jetée.
    bool fermeBibliothèqueProjet();
    // La feuille jetée : la prochaine ouverture la charge de nouveau.
    void décharge();

    FeuilleU& m_feuille;
    ServicesFeuilleU& m_services;
    QString m_chemin;
    bool m_chargée = false;
    bool m_projet = false;
    // La grille telle qu'elle s'est ouverte (au chargement, puis à chaque ouverture).
    std::optional<Grille> m_chargement;
    // Le fichier de la bibliothèque générale : ce que sa dernière lecture en a lu, et ce que
    // son écriture prend de la feuille.
    struct ÉtatFichier;
    std::shared_ptr<ÉtatFichier> m_fichier;
    // Le fichier partagé, et sa base.
    FichierPartagé m_partagé;
};

// La question que posent la case de fermeture et Échap quand la feuille a changé.
QString QuestionChangementsGardés();

// Titre de la fenêtre de la feuille, selon la bibliothèque qu'elle montre.
QString TitreFenêtreFeuilleU(bool bibliothèqueProjet);

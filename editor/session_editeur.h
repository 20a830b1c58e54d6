#pragma once
// La session de l'éditeur du plan : l'état de l'éditeur (la commande en cours et ses
// étapes, la sélection, la saisie, les modes) et les opérations nommées par lesquelles la
// fenêtre principale le change : annuler la commande, préparer un nouveau dessin, presser
// un bouton de la barre, supprimer un objet, redessiner le plan.
//
// La session travaille sur le modèle du plan et la grille des propriétés de l'étude ; elle
// atteint la fenêtre qui la porte par son port (`PortÉditeur`) et ses propres fenêtres
// par `FenêtresÉditeur`. Elle n'inclut rien de la fenêtre principale.
//
// Les commandes de la barre sont dans commandes_barre.cpp, la suppression dans
// suppression.cpp.

#include "core/couleurs.h"
#include "editor/barre_outils.h"
#include "editor/etat_editeur.h"
#include "editor/redessin.h"

#include <QString>

#include <memory>

class FenêtresÉditeur;
class Grille;
class ModèlePlan;
class PortÉditeur;
class SurfaceDessin;

class SessionÉditeur {
public:
    // Le plan, la grille des propriétés et le port vivent plus longtemps que la session.
    SessionÉditeur(ModèlePlan& plan, Grille& propriétés, PortÉditeur& port);
    ~SessionÉditeur();
    SessionÉditeur(const SessionÉditeur&) = delete;
    SessionÉditeur& operator=(const SessionÉditeur&) = delete;

    // Les fenêtres de l'éditeur (qui vivent plus longtemps que la session) ; sans
    // branchement, des fenêtres qui ne montrent rien.
    void brancheFenêtres(FenêtresÉditeur* fenêtres);

    // L'état de l'éditeur : la fenêtre le lit pour se montrer ; les gestionnaires du
    // canevas et les essais l'écrivent.
    ÉtatÉditeur& état() { return m_état; }
    const ÉtatÉditeur& état() const { return m_état; }
    CommandeEnCours& commande() { return m_état.commande; }
    const CommandeEnCours& commande() const { return m_état.commande; }

    ModèlePlan& plan() { return m_plan; }
    PortÉditeur& port() { return m_port; }
    FenêtresÉditeur& fenêtres() { return *m_fenêtres; }

    // --- Opérations nommées ---
    // La part de l'éditeur dans l'annulation d'une commande (`ArrêteCommande`) : la
    // commande et ses étapes remises à zéro, la sélection oubliée, l'objet pointé à −1 et
    // l'emplacement du patron vidé.
    void annuleCommande();
    // La part de l'éditeur dans la remise à zéro d'un nouveau dessin (`Init`) : angle
    // droit en service, boîte flottante sur la longueur, aucun curseur de vue, rien de
    // pointé ni de choisi, et le fond du canevas retenu.
    void nouveauDessin(Couleur fondCanevas);
    // Saisie de points remise à zéro : plus de sélection, plus de point pris, pas de point
    // de départ, plus de segment mis en évidence.
    void remetSaisieAZéro();
    // Plus d'objet sous le curseur ni d'objet du premier clic.
    void oublieObjetPointé();
    // La sélection courante est oubliée (sa clé vidée).
    void oublieSélection();
    // Le mode orthogonal passe à l'autre valeur ; vrai quand il est en service.
    bool basculeOrtho();

    // La commande du bouton `Command1(index)` de la barre. Le départ commun (grille des
    // propriétés vidée) précède chaque commande ; la fenêtre donne en plus le focus au
    // canevas. Une pression exécute la commande une fois.
    void Command1_Click(BoutonBarre bouton);

    // Supprime l'objet z (`ObjetSélectionné` d'ordinaire) : les emplacements suivants
    // descendent d'un cran (`ModèlePlan::supprime`), la boîte d'aide donne le nouveau
    // `IndiceObjetEnCours` devant le texte de repos, le plan est redessiné, la commande en
    // cours annulée (`ArrêteCommande`) et `ObjetSélectionné` remis à 0. Un indice qui n'est
    // pas celui d'un objet terminé (négatif, 0, le patron ou au-delà) ne change rien.
    // Vrai quand l'objet a été supprimé.
    bool SupprimeObjet(int z);

    // --- Redessin ---
    // Ce que le redessin lit de l'éditeur : sélection, déplacement en cours, curseur du
    // mode de vue, type de chauffage.
    ContexteRedessin contexteRedessin() const;
    // Redessine le plan sur le canevas ; la remise à 0 du sommet précédent que demande le
    // redessin est appliquée. Faux quand le canevas a gardé son dessin (`EtatTraitement`).
    bool redessineSur(SurfaceDessin& canevas, TravailRedessin& travail);
    // Le plan tel que le canevas le montre, dessiné sur une autre surface (la page
    // imprimée) : le même redessin, avec sa propre zone de travail, sans rien changer à
    // l'éditeur ; le drapeau `EtatTraitement` n'y fait pas obstacle et garde sa valeur.
    // Vrai quand la page est dessinée.
    bool DessinePlanCommeLeCanevas(SurfaceDessin& surface);

private:
    ModèlePlan& m_plan;
    Grille& m_propriétés;
    PortÉditeur& m_port;
    FenêtresÉditeur* m_fenêtres;
    std::unique_ptr<FenêtresÉditeur> m_fenêtresVides;
    ÉtatÉditeur m_état;
};

// Messages du tube dans le local.
namespace MessagesTubeDansLocal {
QString HorsSurface();   // « L'enveloppe d'une boucle ne peut pas être située en dehors d'une surface. »
QString SansSegment();   // le tube n'a pas encore de segment
QString Titre();         // « Vestrane. »
} // namespace MessagesTubeDansLocal

// Texte de la boîte d'aide après l'annulation d'une commande.
QString AideRepos();

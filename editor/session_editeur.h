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
// Elle reçoit aussi les événements du canevas, en twips, comme la fenêtre les reçoit :
// souris enfoncée, déplacée, relâchée ; touches et caractères du canevas et de la boîte
// flottante ; perte du focus ; tic de la minuterie. La fenêtre ne fait que les
// transmettre et peindre ; les essais les donnent dans l'ordre où un utilisateur les
// produirait.
//
// Chaque événement qui peut changer le plan (bouton de la barre, bouton enfoncé, relâché
// ou cliqué, touche du canevas, de la boîte flottante ou de la boîte d'aide, perte du
// focus, « Propriétés », suppression d'un objet) est un geste : quand le plus extérieur
// finit, les fenêtres qu'il a ouvertes refermées, le port l'apprend (`gesteFini`), une
// seule fois, et la fenêtre remet à jour ce qu'elle tire du plan. Un geste qui en fait
// naître un autre (la pièce que son dialogue supprime pendant le clic qui l'a fermée) ne
// le dit qu'à sa propre fin.
//
// Les commandes de la barre sont dans commandes_barre.cpp, la suppression dans
// suppression.cpp, le clic du canevas dans souris_canevas.cpp, le survol dans
// survol_canevas.cpp, les lignes dans creation_ligne.cpp, les polylignes dans
// creation_polyligne.cpp et fermeture_surface.cpp, le clavier dans clavier_canevas.cpp,
// la boîte flottante et la minuterie dans saisie_flottante.cpp, l'annulation d'un point
// dans annulation_point.cpp, le clic de sélection dans selection_clic.cpp, le dessin des
// couches du plan et de suivi dans couches_canevas.cpp, les pièces montrées avec leurs
// hachures dans hachures_pieces.cpp, les textes dans textes_plan.cpp, le dialogue des
// tubes dans identification_boucle.cpp et la mise aux dimensions de l'image de fond dans
// echelle_fond.cpp.

#include "core/codes_evenements.h"
#include "core/couleurs.h"
#include "editor/accroche.h"
#include "editor/barre_outils.h"
#include "editor/couche_hachures.h"
#include "editor/couche_plan.h"
#include "editor/etat_editeur.h"
#include "editor/hachures_surface.h"
#include "editor/identification_boucle.h"
#include "editor/pieces_plan.h"
#include "editor/redessin.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CanevasÉditeur;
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
    // Le canevas et ses deux couches (qui vit plus longtemps que la session) ; sans
    // canevas, rien ne se dessine.
    void brancheCanevas(CanevasÉditeur* canevas);
    CanevasÉditeur* canevas() const { return m_canevas; }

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
    // pointé ni de choisi, le fond du canevas retenu, et la couche des hachures cachée et
    // effacée dans son fond bleu pâle.
    void nouveauDessin(Couleur fondCanevas);
    // Saisie de points remise à zéro : plus de sélection, plus de point pris, pas de point
    // de départ, plus de segment mis en évidence.
    void remetSaisieAZéro();
    // Plus d'objet sous le curseur ni d'objet du premier clic.
    void oublieObjetPointé();
    // La sélection courante est oubliée (sa clé vidée).
    void oublieSélection();
    // La vue change (zoom, défilement) : la sélection est oubliée, sauf l'objet qu'une
    // commande de modification a pris et qu'elle garde jusqu'à sa fin (la ligne d'une
    // rotation, l'objet d'un déplacement ou d'une copie, la référence d'une coupe ou d'un
    // prolongement) ; ses extrémités sont dans le plan, le changement de vue ne les
    // déplace pas.
    void vueChangée();
    // Le mode orthogonal passe à l'autre valeur ; vrai quand il est en service.
    bool basculeOrtho();
    // La clé texte de la sélection, dans la vue du moment (`SélectionCourante`).
    QString SélectionCourante() const;
    // Amène le point du canevas (xm, ym) sous (x, y) en déplaçant les barres de
    // défilement ; refusé en entier (faux) quand une barre sortirait de ses bornes.
    // `EtatTraitement` vaut 1 pendant le déplacement et 0 après, même refusé.
    bool DéplacementDessin(double xm, double ym, double x, double y);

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

    // --- Événements du canevas (twips) ---
    // Bouton enfoncé : étalonnage, rectangle Ctrl, texte multiple, zoom, déplacement de la
    // vue, aimants et angle droit, puis la commande de dessin armée ou le clic de sélection.
    void Picture2_MouseDown(BoutonSouris bouton, int touches, double x, double y);
    // Le pointeur bouge : la couche du plan à jour, puis ce qui suit le pointeur.
    void Picture2_MouseMove(int touches, double x, double y);
    // Bouton relâché : fin d'un glissé de la vue, annulation de l'étape au bouton droit.
    void Picture2_MouseUp(BoutonSouris bouton, int touches, double x, double y);
    // Clic (après le relâchement du bouton gauche) : la pose d'un collecteur.
    void Picture2_Click();
    // Touches du canevas : code de touche, puis caractère (Échap seul agit).
    void Picture2_KeyDown(int code, int touches);
    void Picture2_KeyPress(int caractère);
    // Le canevas perd le focus pendant que Tab ou Échap est tenue.
    void Picture2_Validate(CodeTouche tenue);
    // Clic droit sur la grille des propriétés : la remise à zéro de la touche Échap.
    void FlexGrid1_ClicDroit() { Picture2_KeyPress(CaractèreÉchap); }
    // Touches de la boîte flottante : code de touche, puis caractère. Un chiffre ou un signe
    // s'écrit dans le champ choisi ; tout autre caractère (« ° », « ; », un blanc, « m »…)
    // commence la lecture entière, écrite telle qu'elle est tapée.
    void Text2_KeyDown(int code, int touches);
    void Text2_KeyPress(int caractère);
    // La boîte perd le focus pendant que Tab est tenue : le genre du tracé change.
    void Text2_Validate(CodeTouche tenue);
    // Bouton de la souris sur la boîte : le droit la cache et rend le focus au canevas.
    void Text2_MouseDown(BoutonSouris bouton);
    // L'utilisateur a placé le point d'insertion ou sélectionné dans la boîte.
    void boîteSélectionnée(int début, int longueur);
    // Un clic dans la boîte, le point d'insertion posé en `position` : le champ cliqué
    // devient le champ choisi, sa valeur choisie (une touche la remplace).
    void boîteCliquée(int position);
    // Le focus va à `focus` (la fenêtre le dit quand l'utilisateur le déplace).
    void focusChangé(FocusÉditeur focus);
    // Un tic de la minuterie (toutes les 100 ms) : la boîte flottante suit le pointeur.
    void Timer1_Timer();

    // --- Opérations des Parties voisines ---
    // Clic d'une commande de dessin « Line » et « PolyLine » au point (x, y) du canevas,
    // qui peut être remplacé par l'angle et la longueur de la boîte (`prog_line`,
    // `prog_PolyLine`).
    void prog_line(BoutonSouris bouton, double& x, double& y);
    void prog_PolyLine(BoutonSouris bouton, double& x, double& y);
    // Retire le dernier point de la polyligne en cours (touche U).
    void PolyLineEffaceDernierPoint();
    // Les segments de l'enveloppe en attente rejoignent le tube en construction.
    void ValideEnveloppe();
    // La pièce sous le point (x, y) du canevas (`ChercheSurface`) : la première surface qui
    // le contient devient `ObjetSélectionné`, sa copie de travail est faite,
    // `PointDansSurface` vaut −1 et la pièce se montre avec ses hachures (`Hachures`) ;
    // sous plancher chauffant, le plan est redessiné sur les hachures et le côté
    // d'alignement marqué ; pendant le tracé d'un tube, le point va sur la grille de la
    // pièce (x et y changent). Sans pièce, la grille des propriétés se vide, sauf pour le
    // clic de sélection (`SansPièce::GrilleGardée`) : un clic hors de toute pièce laisse la
    // grille montrer ce qu'elle montrait. Pendant le zoom ou le déplacement de la vue, la
    // couche des hachures est seulement effacée.
    enum class SansPièce { GrilleVidée, GrilleGardée };
    void ChercheSurface(double& x, double& y, SansPièce sansPièce = SansPièce::GrilleVidée);
    // La première surface qui contient le point (x, y) du canevas ; 0 sans pièce.
    int pièceSous(double x, double y) { return m_pièces.pièceSous(m_plan, x, y); }
    // Recherche de la ligne ou du segment sous le point pour l'aimant du clic
    // (`Picture2ObjetAimant`) : un segment de polyligne touché est sélectionné. Vrai avec
    // le segment de la ligne touchée, depuis l'objet `début` ; `début` reçoit son indice.
    bool Picture2ObjetAimant(double x, double y, SegmentCanevas& ligne, int& début);
    // Clic de sélection, sans commande de dessin armée (`Picture2Clique`) : les étapes de
    // déplacer, copier et tourner qui ne demandent qu'un point, puis l'objet sous le clic
    // choisi (ligne, segment de tube, texte, ou la pièce quand rien d'autre n'est
    // touché), ses lignes dans la grille des propriétés, et la première étape des
    // commandes de modification armées (selection_clic.cpp, modification_objets.cpp).
    void Picture2Clique(double x, double y);
    // La pièce k contient-elle le point (x, y) du canevas ?
    bool pièceContient(int k, double x, double y) { return m_pièces.contient(m_plan, k, x, y); }
    // Tab : l'objet suivant sous le point (x, y) du canevas, pièce qui le contient, tube
    // (avec ou sans enregistrement de boucle) ou texte, en partant de l'indice `indice` et
    // en revenant au début du plan après sa fin : chaque objet sous le point est atteint
    // tour à tour, l'objet choisi en dernier (`ChercheObjetSuivant`, objet_suivant.cpp).
    void ChercheObjetSuivant(int indice, double x, double y);
    // Touche de la boîte d'aide : Entrée donne l'angle de la rotation qui l'attend (lu dans
    // `texte`), Échap l'abandonne.
    void LabelMessage_KeyDown(int code, const QString& texte);

    // --- Grille des propriétés et bouton « Propriétés » (commande_proprietes.cpp) ---
    // Le bouton « Propriétés » (`Command4_Click`) : le dialogue de l'objet choisi, puis la
    // commande annulée et plus rien de choisi.
    void Command4_Click();
    // Le dialogue que « Propriétés » ouvre pour l'objet k : celui d'un mur ou d'une
    // cloison, d'un texte, d'un tube ou d'une pièce ; aucun pour une épure, un collecteur,
    // des tubes doubles ou ce qui n'est pas un objet du plan.
    enum class DialoguePropriétés { Aucun, Paroi, Texte, Boucle, Pièce };
    DialoguePropriétés dialoguePropriétés(int k) const;
    // Le bouton « Propriétés » a-t-il de quoi se montrer : un objet choisi, qui est celui
    // que le bouton ouvrirait (`ObjetSélectionné`), que la grille des propriétés décrit
    // (elle n'est pas vide, sauf pour un tube sans enregistrement de boucle, que son
    // dialogue identifie) et pour lequel le bouton ouvre un dialogue. Sans cela le bouton
    // resterait seul au-dessus d'une grille vide, ou ouvrirait un autre objet que celui
    // que la grille montre.
    bool propriétésOntUnObjet() const;
    // La barre des parties de paroi sur la partie n (`HScroll1_Change`).
    void HScroll1_Change(int partie);
    // Clic gauche sur la grille : la cellule courante va en ligne 0, colonne 1.
    void FlexGrid1_Click();
    // La pièce k choisie comme par un clic en elle au dernier point pris : objet choisi,
    // copie de travail, feuille de la pièce dans la grille, hachures, bouton
    // « Propriétés » et aide de la pièce choisie. Rien pour un objet qui n'est pas une
    // surface du plan.
    void choisitPièce(int k);
    // La grille qui décrit le mur ou la cloison choisi le décrit de nouveau d'après son
    // enregistrement (le type d'une partie a pu changer de U), sur sa première partie ; rien
    // quand elle montre autre chose.
    void remontreParoiChoisie();
    // L'infobulle de la grille au-dessus de la ligne `ligne` ; rien quand elle garde son
    // texte.
    std::optional<QString> infoBulleGrille(int ligne) const;
    // Le point du canevas aligné sur le point de départ en mode orthogonal.
    void alignementOrtho(double& x, double& y) const;

    // --- Hachures d'une pièce (hachures_pieces.cpp) ---
    // La pièce k montrée (`Hachures`) : la couche des hachures effacée puis, sous plancher
    // chauffant, sa grille de pose avec ses marges ; la couche se montre dans le contour
    // de la pièce, bordé de vert olive, jusqu'au prochain redessin. Le côté remis à la
    // grille est le segment pointé ou le plus long.
    void Hachures(int k);
    // Le côté d'alignement changé dans le dialogue des pièces (`AfficheCôtéAlignement`) :
    // la pièce `ObjetSélectionné` (sa copie de travail faite) montrée avec sa grille, le
    // côté `côté` marqué en rouge sombre, largeur 10, puis le plan redessiné par-dessus.
    void AfficheCôtéAlignement(int côté);
    // Le point (x, y) du canevas tiré sur la grille de pose de la pièce k, sous plancher
    // chauffant seulement ; l'aimant est alors montré armé.
    void RecherchePointIntersectionLignesHachures(int k, double& x, double& y);
    // Le plan redessiné sur la couche des hachures, par-dessus ce qu'elle montre (après
    // la validation d'une boucle).
    void RedessineSurHachures();

    // --- Textes du plan (textes_plan.cpp) ---
    // Crée un texte au point (x, y) du canevas (`prog_texte`) : le patron prend le texte,
    // son coin haut et gauche en unités du plan, la couleur courante et la primitive de la
    // commande ; hors traitement (`EtatTraitement` à 0) il devient un objet terminé et la
    // commande s'arrête. Un texte vide ne crée rien.
    void prog_texte(double x, double y, const QString& texte);
    // Clic gauche de la commande « Texte multiple » : la fenêtre de saisie au point du
    // clic, avec le dernier texte saisi ; sa validation crée le texte ; la commande finit.
    void SaisieTexteAuClic(double x, double y);
    // Modification du texte de l'objet k (bouton « Propriétés ») : la fenêtre de saisie à
    // son coin, avec son texte ; sa validation ne change que le texte de cet objet. Faux
    // quand k n'est pas un texte ou que la fenêtre est fermée sans validation.
    bool ModifieTexte(int k);
    // Ce que la fenêtre de saisie montrera à sa prochaine ouverture pour un texte nouveau.
    const QString& dernierTexteSaisi() const { return m_dernierTexteSaisi; }

    // --- Boucles de chauffage (identification_boucle.cpp) ---
    // Le dialogue des tubes pour le tube k (terminé à l'instant ou choisi) ; faux quand le
    // dialogue l'a supprimé.
    bool IdentifieBoucle(int k);
    IdentificationBoucle& identificationBoucle() { return m_boucle; }

    // --- Mise aux dimensions de l'image de fond (echelle_fond.cpp) ---
    // Largeur et hauteur de l'image de fond multipliées par Après / Avant (arrondies à
    // l'entier pair le plus proche), son coin haut et gauche gardé, puis le plan redessiné
    // (`ImageMiseAEchelle`). Refusé avec un message, sans rien changer, quand une taille
    // sortirait des entiers 32 bits ou tomberait sous une unité. Vrai quand l'image a
    // changé.
    bool ImageMiseAEchelle(double Avant, double Après);
    // « Valider la nouvelle dimension » : les deux dimensions se lisent comme on les tape
    // (la virgule ou le point décimal ; la dimension adaptée est réécrite avec le point).
    // Rien de mesuré, ou une dimension qui n'est pas une longueur au-dessus de 0 : un
    // message qui nomme le champ, et rien ne change. Deux dimensions égales : rien. Sinon
    // l'image est mise à l'échelle.
    bool ValideNouvelleDimension(QString& mesurée, QString& adaptée);
    // « Terminer », ou la fermeture du dialogue : les clics du canevas redeviennent des
    // clics ordinaires.
    void TermineÉchelle();

    // --- Crochets de superposition ---
    // Chaque crochet dessine par-dessus la couche du plan, après ce que l'éditeur y met, à
    // chaque mouvement et à chaque redessin (hachures d'une pièce, repères d'autres
    // commandes). Rend son numéro, pour l'enlever.
    using CrochetSuperposition = std::function<void(SurfaceDessin&)>;
    int ajouteSuperposition(CrochetSuperposition crochet);
    void enlèveSuperposition(int numéro);

    // --- Redessin ---
    // Redessin du plan sur le canevas branché (`Redessine`) : la couche du plan est
    // redessinée si le plan, la vue ou le fond ont changé, la couche de suivi est effacée
    // et reçoit ce qui se pose par-dessus ; la pièce choisie reste montrée avec ses
    // hachures. Rien pendant `EtatTraitement` = 1. Faux quand le canevas a gardé son dessin.
    bool Redessine();
    // Le canevas va se peindre à l'écran : la couche du plan laissée de côté tant qu'il
    // n'était pas montré est peinte maintenant.
    void peintCoucheEnAttente();
    // Nombre de fois que la couche du plan a été peinte.
    int peinturesCouchePlan() const { return m_peinturesCouchePlan; }
    // La couche du plan d'un canevas à l'écran ne montre plus le plan tel qu'il est (un
    // dialogue l'a changé sans redessin) : le prochain `Redessine` la refera.
    bool couchePérimée() const;
    // La couche du plan est à redessiner au prochain redessin (le canevas a été effacé ou
    // a changé de taille).
    void coucheAOublier()
    {
        m_couchePlan.oublie();
        m_coucheHachures.oublie();
    }
    // Ce que le dernier redessin a laissé (textes, baies du mur sélectionné).
    TravailRedessin& travailRedessin() { return m_travail; }

    // --- Redessin sur une surface ---
    // Ce que le redessin lit de l'éditeur : sélection, déplacement en cours, curseur du
    // mode de vue, type de chauffage.
    ContexteRedessin contexteRedessin() const;
    // Le plan tel que le canevas le montre, dessiné sur une autre surface (la page
    // imprimée) : le même redessin, avec sa propre zone de travail, sans rien changer à
    // l'éditeur ; le drapeau `EtatTraitement` n'y fait pas obstacle et garde sa valeur.
    // Vrai quand la page est dessinée.
    bool DessinePlanCommeLeCanevas(SurfaceDessin& surface);

private:
    // Un geste, de son début à sa fin : le plus extérieur, en finissant, le dit au port.
    class Geste {
    public:
        explicit Geste(SessionÉditeur& session) : m_session(session) { ++m_session.m_gestesEnCours; }
        ~Geste();
        Geste(const Geste&) = delete;
        Geste& operator=(const Geste&) = delete;

    private:
        SessionÉditeur& m_session;
    };

    // Couche de suivi effacée, puis ce qui se pose par-dessus le plan.
    void effaceSuivi();
    // La pièce choisie (par un clic, la grille des propriétés ou son menu) montrée avec ses
    // hachures tant qu'elle l'est : ce que la grille, la bande d'aide et Suppr disent choisi
    // se voit choisi sur le plan.
    void montrePièceChoisie();
    // La couche de suivi, ou rien sans canevas.
    SurfaceDessin* suivi();
    // Le segment retenu, de (x1, y1) à (x2, y2) sur le canevas, seul sur la couche de
    // suivi : l'élastique qui allait au pointeur disparaît.
    void montreSegmentRetenu(double x1, double y1, double x2, double y2);
    // Le type du patron de l'objet en construction, sa famille.
    QString typePatron() const;
    QString famillePatron() const;
    // Le premier point d'un tracé, en (x, y) sur le canevas.
    void premierPoint(double x, double y);
    // Le tracé en cours s'arrête : plus de point de départ, plus de primitive, la boîte cachée.
    void finTracé();
    // Plus de commande ni d'étape, plus rien de choisi ni de pointé.
    void oublieÉtapes();
    // L'enveloppe de boucle en attente est abandonnée.
    void videEnveloppe();
    // Fin commune des clics des commandes de dessin.
    void finCommuneLigne();
    void finCommunePolyligne();
    // Lecture de la boîte : le point à l'angle et à la longueur de la boîte depuis le
    // point de départ ; faux quand la boîte ne donne pas de longueur positive.
    bool pointDeLaBoîte(double& x, double& y, bool arrondiTroisDécimales);
    // Un champ tapé dans la boîte qui ne se lit pas comme un angle ou une longueur, ou une
    // lecture entière tapée d'une autre forme : le message qui le refuse est montré et vrai
    // est rendu ; le point n'est pas posé et la boîte montre de nouveau l'élastique, son
    // champ choisi prêt à être retapé.
    bool boîteRefusée();
    // Le texte de la boîte pour sa lecture par un clic : les champs qui n'ont pas été
    // tapés suivent l'élastique, comme la minuterie les montrerait.
    QString texteBoîteÀLire() const;
    // L'angle et la longueur que la boîte donne à un clic (ce qu'elle ne donne pas suit
    // l'élastique), ou le refus de son texte.
    LectureBoîte lectureBoîte() const;
    // Annulation complète de l'éditeur (Échap du canevas, clic droit de la grille).
    void remiseÀZéroÉchap();
    // Ferme la surface en construction et crée sa pièce (bouton droit d'une surface) ;
    // faux quand la surface n'avait aucun côté (le clic s'arrête là).
    bool fermeSurface(double x, double y);
    // Le segment (x1, y1)–(x2, y2) du canevas dans l'emplacement k, comme une ligne.
    void stockeLigne(int k, double x1, double y1, double x2, double y2);
    // Les poignées et le surlignage d'un segment de polyligne touché.
    void surligneSegment(const ObjetSousPoint& trouvé);
    // Le point (x, y) du canevas est-il dans la boîte du texte k (de son point de placement,
    // vers la droite et le bas, de la taille de l'étiquette de mesure) ?
    bool texteSous(int k, double x, double y) const;
    // Le premier segment de la polyligne k sous le point (x, y) du canevas : son numéro (à
    // partir de 1) et ses extrémités dans le plan ; un segment de longueur nulle n'est
    // jamais touché.
    std::optional<std::pair<int, QLineF>> segmentSous(int k, double x, double y) const;
    // Le clic de sélection sous la garde du drapeau `EtatTraitement`.
    void cliqueSélection(double x, double y);
    // Les objets choisis par le clic de sélection.
    void ligneChoisie(int k, QPointF début, QPointF fin, double x, double y);
    // Les lignes de la ligne k (extrémités dans le plan) dans la grille des propriétés ;
    // vrai pour un mur de plusieurs parties (la barre des parties est alors bornée).
    bool grilleLigne(int k, QPointF début, QPointF fin);
    // Le dialogue du mur k fermé : tant que le mur reste choisi, la grille montre ce que
    // le dialogue en a fait (type, baies, surfaces, U) et « Propriétés » l'ouvre de
    // nouveau ; sinon la grille se vide et « Propriétés » se cache.
    void paroiAprèsDialogue(int k);
    void texteChoisi(int k, double x, double y);
    // La pièce r choisie, ses sommets retenus ; l'aide la nomme quand `avecAide`.
    void pièceChoisie(int r, double x, double y, bool avecAide);
    void tubeChoisi(int k, int segment, const QLineF& l, double x, double y);
    // Le segment `segment` (extrémités l dans le plan) de la polyligne k devient le segment
    // choisi, et k l'objet choisi.
    void choisitSegment(int k, int segment, const QLineF& l);
    // Le texte k devient l'objet choisi (sa poignée comme segment choisi), pris au point
    // (X, Y) du plan.
    void choisitTexte(int k, double X, double Y);
    // Les lignes d'un segment de tube et d'un texte dans la grille des propriétés ; les
    // libellés du passage par Tab finissent par « : ».
    void grilleTube(int k, int segment, const QLineF& l, bool parTab);
    void grilleTexte(int k, bool parTab);
    // Ce que devient l'objet choisi au clic suivant (un texte se met à suivre la souris).
    void élémentTenu(double x, double y);
    // La pièce k montrée et choisie (la fin de `ChercheSurface` quand elle trouve).
    void montrePièce(int k, double& x, double& y);
    // Les sommets de la pièce k sur le canevas (`SommetsSurface`).
    void sommetsPièce(int k);
    // Déplacer et copier : objet pris, point de base, destination (faux quand l'objet n'est
    // ni une ligne, ni une polyligne, ni un texte : le clic est alors un clic de sélection).
    void déplacementObjetPris(bool tube);
    void déplacementPointDeBase(double x, double y);
    bool déplacementDestination(double x, double y);
    // Tourner : ligne prise, centre choisi, angle donné.
    void rotationLignePrise();
    void rotationCentre(double x, double y);
    void rotationAngle(const QString& texte);
    void finAttenteAngle();
    // Couper et prolonger : la référence prise, la ligne k ajustée au clic (x, y).
    void référenceCoupeEtend(QPointF début, QPointF fin);
    void ajusteLigne(int k, double x, double y);
    void finCoupeEtend();
    void basculeGenreParoi(int k, bool patron);
    void prendTubeÀNouveau();
    // L'objet en construction : le tube repris, sinon le patron (`IndiceObjetEnCours`).
    int objetEnConstruction() const;
    // Une reprise de tube annulée rend au tube ses listes d'avant.
    void rendTubeRepris();
    // La reprise finit : le tube garde ce qu'il a.
    void finitTubeRepris();
    // Taille du canevas (twips) ; 0 sans canevas.
    double largeurCanevas();
    double hauteurCanevas();
    // Le clic de l'aimant armé sur (x, y), puis l'alignement des tubes doubles.
    void aimantDuClic(double& x, double& y);
    void zoomeAuClic(BoutonSouris bouton, int touches, double& x, double& y, bool avant);
    void déplaceSegmentSurligné(bool versLaDroite);
    void supprimeSélection();
    // La couche des hachures dessinée pour la demande (ou gardée telle qu'elle l'a déjà
    // été), puis montrée dans le contour de la pièce.
    void montreHachures(const DemandeHachures& demande);
    // Ce que montre la pièce k choisie, qu'elle vienne d'être cliquée ou qu'elle se remontre
    // après un redessin (`montrePièceChoisie`) : sous plancher chauffant, sa grille de pose,
    // le plan redessiné par-dessus (ses tubes, ses textes et ses cloisons restent visibles)
    // et son côté d'alignement marqué ; le côté remis à la grille est le segment pointé.
    DemandeHachures demandePièceChoisie(int k);
    void dessineHachures(const DemandeHachures& demande, const PièceMontrée& pièce);
    void cibleAimant(double& x, double& y);
    void DessineCible(double x, double y);

    ModèlePlan& m_plan;
    Grille& m_propriétés;
    PortÉditeur& m_port;
    FenêtresÉditeur* m_fenêtres;
    std::unique_ptr<FenêtresÉditeur> m_fenêtresVides;
    CanevasÉditeur* m_canevas = nullptr;
    ÉtatÉditeur m_état;
    CouchePlan m_couchePlan;
    bool m_coucheEnAttente = false;
    int m_peinturesCouchePlan = 0;
    CoucheHachures m_coucheHachures;
    PiècesDuPlan m_pièces;
    TravailRedessin m_travail;
    QList<std::pair<int, CrochetSuperposition>> m_superpositions;
    int m_prochaineSuperposition = 1;
    QString m_dernierTexteSaisi;
    IdentificationBoucle m_boucle{*this};
    // Gestes en cours, l'un dans l'autre.
    int m_gestesEnCours = 0;
};

// Texte de la fenêtre de saisie d'un texte à sa première ouverture, et après un nouveau
// dessin : « Entrez votre texte » suivi d'un saut de ligne (CR LF).
const QString& TexteSaisieInitial();

// Messages du tube dans le local.
namespace MessagesTubeDansLocal {
QString HorsSurface();   // « L'enveloppe d'une boucle ne peut pas être située en dehors d'une surface. »
QString SansSegment();   // le tube n'a pas encore de segment
QString Titre();         // « Vestrane. »
} // namespace MessagesTubeDansLocal

// Messages du tracé. (Une structure plutôt qu'un espace de noms : le moc refuse un espace
// de noms accentué dans un en-tête qu'il lit.)
struct MessagesTracé {
    static QString SegmentNul();             // un segment de longueur nulle n'est pas enregistré
    static QString PlanComplet();            // le plan ne peut plus grandir
    static QString SurfaceTropPetite();      // une surface de moins de trois côtés n'est pas enregistrée
    static QString SurfaceCroisée();         // deux côtés qui se croisent : pas enregistrée
    static QString SurfacePlate();           // des coins en ligne, sans aire : pas enregistrée
    static QString EnveloppeHorsSurface();   // « L'enveloppe de la boucle doit être située dans une surface »
    static QString EnveloppeDansPlusieurs(); // « … dans plusieurs surfaces à la fois. »
    static QString QuestionSuppression(const QString& type); // avant la touche Suppr
    static QString Titre();                  // « Vestrane. »
};

// Refus d'une mise à l'échelle de l'image de fond qui la rendrait trop grande ou nulle.
QString MessageÉchelleHorsPortée();
// « Valider la nouvelle dimension » avant que deux clics n'aient mesuré une dimension.
QString MessageAucuneMesure();

// Texte de la boîte d'aide après l'annulation d'une commande.
QString AideRepos();

// Ligne que la boîte d'aide montre en tête tant que l'aimant est armé (`AimantEnGras`) :
// le clic, ou Entrée dans la boîte flottante quand rien n'y est tapé, pose le point
// accroché sous le pointeur ; un angle ou une longueur tapés dans la boîte l'emportent.
QString AideAimantArmé();
// La même ligne quand c'est la grille de pose d'une pièce qui prend le point d'un tube
// (`ÉtatÉditeur::grilleDePose`) : F3 ne l'arrête pas.
QString AideGrilleDePose();

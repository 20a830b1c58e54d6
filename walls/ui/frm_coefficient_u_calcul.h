#pragma once
// La fenêtre de la feuille des coefficients U : la bibliothèque générale des parois montrée
// comme une feuille de calcul, le pavé de commandes (insérer, supprimer, rechercher, vidéo,
// OK), la boîte d'aide et la liste des natures et des teintes.
//
// Elle montre la `FeuilleU` qu'on lui donne (elle lui survit) et appelle la logique sans
// fenêtre (`FenêtreFeuilleU`, calcul, modèles, édition). Ouverte modale par `ouvre` ; OK la
// cache ; la case de fermeture et Échap la ferment sans rien garder, ou après la question
// quand quelque chose a changé (fenetre_feuille_u.h).
//
// Souris et clavier : la logique sans fenêtre `CommandesFeuilleU` (commandes_feuille_u.h)
// reçoit les touches traduites en codes de touches virtuelles, les clics, les appuis et
// l'éditeur ; la fenêtre montre la liste et l'éditeur d'après son état et fait traiter par
// la grille, une fois le gestionnaire revenu, les touches qu'elle met en file. La liste des
// natures, des teintes ou des couleurs, posée sur la cellule, s'ouvre au relâchement du
// bouton droit sur l'élément que la cellule tient et prend le clavier (core/ui/liste_au_clavier.h) :
// les lettres tapées y cherchent, Entrée, Tab ou un clic choisissent pour la cellule où elle
// s'est ouverte, Échap la referme puis la cache sans rien changer. Un clic droit
// agit sur la cellule pointée, que la vue rend d'abord courante ; la feuille ne défile pas
// sous un clic. Sur les colonnes 6, 7 et 9 il ouvre le sélecteur que le libellé de la ligne appelle
// (catalogue des composants, résistance superficielle, conductivité du sol, aides des
// surfaces). Le bouton de recherche ouvre l'arbre des parois (`Frm_Recherche`).

#include <QDialog>
#include <QIcon>
#include <QPoint>

#include <array>
#include <memory>

class CommandesFeuilleU;
class FenêtreFeuilleU;
class Frm_Recherche;
class Frm_Composants;
class Frm_UVitrages;
class PortFeuilleUParois;
class FeuilleU;
class Messages;
class LanceurDétaché;
class PassagesFeuilleU;
class VérificationCondensation;
class VérificationCondensationQt;
class QFrame;
class QLabel;
class QLineEdit;
class PortBlocFenêtreParois;
struct MémoireSaisieFenêtre;
class QListWidget;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class VueGrille;
struct DrapeauxTraitement;
struct ServicesFeuilleU;

// Icône de la fenêtre : la coupe d'une paroi.
QIcon IcôneFeuilleU();
// Images des quatre boutons du pavé : 0 insérer une ligne, 1 supprimer une ligne,
// 2 rechercher, 3 vidéo d'aide.
QIcon IcôneBoutonFeuilleU(int indice);

class Frm_Coefficient_U_Calcul : public QDialog {
    Q_OBJECT
public:
    // `autres` : les passages vers la condensation, la saisie et le calcul des fenêtres et
    // les listes du projet (sans effet quand rien n'est donné).
    Frm_Coefficient_U_Calcul(FeuilleU& feuille, Messages& messages, DrapeauxTraitement& drapeaux,
                             const QString& cheminBibliothèque, PassagesFeuilleU* autres = nullptr,
                             QWidget* parent = nullptr);
    ~Frm_Coefficient_U_Calcul() override;

    // Charge la fenêtre si elle ne l'est pas, puis la montre, modale.
    int ouvre();
    // Chargement sans montrer (pour une ouverture non modale, les tests).
    void charge();

    FenêtreFeuilleU& logique() { return *m_logique; }
    CommandesFeuilleU& commandes() { return *m_commandes; }

    // La vérification de condensation que la feuille montre après le calcul d'un bloc
    // opaque (les passages donnés n'y changent rien) : la fenêtre de condensation, sauf si
    // une autre est fixée ici (tests). Elle se montre sans prendre le clavier à la feuille,
    // qui la ferme dès que la personne y reprend la main (touche, clic, commande), et quand
    // elle se cache.
    void fixeVérificationCondensation(VérificationCondensation* vérification) { m_condensation = vérification; }

    // Contrôles, pour les tests.
    VueGrille* feuille() const { return m_grille; }
    QComboBox* listeType() const { return m_combo3; }
    QLineEdit* éditeur() const { return m_text1; }
    QPlainTextEdit* boîteAide() const { return m_text2; }
    QToolButton* bouton(int indice) const { return m_boutons.at(std::size_t(indice)); }
    QPushButton* boutonOK() const { return m_ok; }
    // L'arbre de recherche des parois, tant qu'il est ouvert.
    Frm_Recherche* arbreParois() const { return m_recherche; }
    // Catalogue des composants et fenêtre des options, quand ils sont chargés.
    Frm_Composants* catalogue() const { return m_catalogue.get(); }
    Frm_UVitrages* fenêtreOptions() const { return m_options.get(); }
    // Décharge le catalogue des composants (et son panneau des lames d'air).
    void déchargeCatalogue();

    // La case de fermeture et Échap : sans changement depuis l'ouverture, la fenêtre se
    // ferme ; sinon la question de `FenêtreFeuilleU::Form_QueryUnload` (Oui : comme OK, Non :
    // les changements défaits, Annuler : la fenêtre reste). Ce qui est tapé dans l'éditeur
    // sans être validé n'est jamais pris.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    class Passages;
    void construit();
    void dispose();
    void actualise();
    void montreAide(const QString& texte);
    void appui(Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);
    void touche(int touche, Qt::KeyboardModifiers modificateurs);
    void choixListe(int élément);
    // La liste quittée sans choix (Échap, Tab) : cachée, la feuille reprend la main.
    void quitteListe();
    // La liste cachée ; le clavier qu'elle tenait revient à la feuille.
    void cacheListe();
    void cacheListesEtÉditeur();
    // La liste et l'éditeur montrés d'après l'état des commandes ; la grille redessinée.
    void suitCommandes(bool suivreCellule = true);
    void planifie(int suite);
    void valide();
    // La place de la fenêtre, gardée dans le fichier de la bibliothèque.
    void notePlace();
    void montreArbreParois();
    void ouvreSélecteur(int sélecteur);
    void ouvreCatalogue();
    void ouvreOptions(int sélecteur);

    FeuilleU& m_feuille;
    Messages& m_messages;
    std::unique_ptr<Passages> m_passages;
    std::unique_ptr<ServicesFeuilleU> m_services;
    std::unique_ptr<FenêtreFeuilleU> m_logique;
    std::unique_ptr<CommandesFeuilleU> m_commandes;
    Frm_Recherche* m_recherche = nullptr;
    QPoint m_celluleSuivie{-1, -1}; // cellule courante que la vue montrait au dernier suivi
    std::unique_ptr<LanceurDétaché> m_lanceur;
    std::unique_ptr<VérificationCondensationQt> m_condensationQt;
    VérificationCondensation* m_condensation = nullptr;
    void montreCondensation(FeuilleU& f);
    // La fenêtre de condensation montrée se ferme (rien quand il n'y en a pas) ; elle rend
    // l'activation à la feuille, sauf quand celle-ci se cache.
    void fermeCondensation(bool feuilleQuiSeCache = false);
    std::unique_ptr<PortFeuilleUParois> m_port;
    // Le bloc de fenêtre donné à la saisie des fenêtres et aux bibliothèques des parties de
    // fenêtre ; ce que la saisie garde d'une ouverture à l'autre.
    std::unique_ptr<PortBlocFenêtreParois> m_portBloc;
    std::unique_ptr<MémoireSaisieFenêtre> m_mémoireSaisie;
    void montreSaisieFenêtre();
    std::unique_ptr<Frm_Composants> m_catalogue;
    std::unique_ptr<Frm_UVitrages> m_options;

    VueGrille* m_grille = nullptr;        // MSHFlexGrid(0)
    QFrame* m_frame1 = nullptr;           // pavé de commandes
    std::array<QToolButton*, 4> m_boutons{}; // Command1(0) à Command1(3)
    QPushButton* m_ok = nullptr;          // Command2
    QPlainTextEdit* m_text2 = nullptr;    // boîte d'aide
    QLineEdit* m_text1 = nullptr;         // éditeur de cellule
    QComboBox* m_combo1 = nullptr;        // listes des sélecteurs (à venir)
    QListWidget* m_combo2 = nullptr;
    QComboBox* m_combo3 = nullptr;        // natures et teintes
    // La liste montrée par l'appui du bouton droit s'ouvre à son relâchement.
    bool m_listeÀOuvrir = false;
    QLabel* m_labelTestLongueur = nullptr;
};

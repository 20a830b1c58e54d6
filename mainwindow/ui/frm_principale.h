#pragma once
// La fenêtre principale d'Ombrelis : le canevas et ses barres de défilement, la bande
// d'aide, le panneau latéral avec la barre d'outils des 32 commandes, les boutons de
// fichier, le type de chauffage, la grille des propriétés et les boutons « Exportation
// Dideveraviva », « Paramétrage » et « Quitter ».
//
// La logique est dans `FenêtrePrincipale` (sans fenêtre) ; cette classe la montre :
// après chaque action elle se règle sur `logique().état` par `actualise()`. Les clics de
// la barre d'outils passent par `boutonBarreClique` à la session de l'éditeur du plan
// (`logique().éditeur`), qui écrit dans l'état ; la fenêtre s'actualise ensuite. Le
// redessin du plan sur le canevas est branché sur `logique().Redessine`.

#include "core/grille.h"
#include "editor/redessin.h"
#include "mainwindow/fenetre_principale.h"

#include "walls/feuille_u.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class Etude;
class Frm_Coefficient_U_Calcul;
class Frm_ParoiExtSelection;
class Messages;
class PassagesParoisÉtude;
class CanevasÉditeurQt;
class FenêtresAnnexesQt;
class FenêtresÉditeurQt;
class SaisieFlottanteQt;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class QComboBox;
class VueGrille;
class ZoneDessin;

class Frm_Principale : public QMainWindow {
    Q_OBJECT
public:
    Frm_Principale(Etude& étude, Messages& messages, QWidget* parent = nullptr);
    ~Frm_Principale() override;

    FenêtrePrincipale& logique() { return m_logique; }

    // Démarrage du programme (suite de démarrage, dessin de la ligne de commande), puis
    // l'état montré.
    void démarre(const QString& ligneCommande);
    // Le lancement du programme : la suite de démarrage, la fenêtre montrée agrandie,
    // puis, dès qu'elle s'est peinte à l'écran, le dessin de la ligne de commande (un
    // message de lecture vient par-dessus elle, non sur un écran encore vide) et le message
    // des sauvegardes automatiques des programmes arrêtés sans finir, s'il en est.
    void lance(const QString& ligneCommande);
    // Le dessin de la ligne de commande, ou le message des sauvegardes, attend encore que la
    // fenêtre se peigne.
    bool dessinEnAttente() const { return m_dessinÀOuvrir.has_value() || m_annonceSauvegardes; }
    // Règle les contrôles sur l'état de la logique.
    void actualise();
    // Règle ce qu'un événement du canevas peut changer (barre, aide, boîte flottante,
    // étiquettes, curseur, focus, grille des propriétés quand elle a changé), sans le
    // reste de la fenêtre : c'est ce qui suit chaque mouvement de la souris.
    void actualiseÉditeur();

    // Contrôles, pour l'éditeur du plan et les tests.
    ZoneDessin* canevas() const { return m_canevas; }
    QToolButton* boutonBarre(BoutonBarre bouton) const { return m_barre.at(std::size_t(bouton)); }
    QToolButton* boutonFichier(BoutonFichier bouton) const { return m_fichiers.at(std::size_t(bouton)); }
    QPlainTextEdit* boîteAide() const { return m_aide; }
    QScrollBar* barreHorizontale() const { return m_hs1; }
    QScrollBar* barreVerticale() const { return m_vs1; }
    VueGrille* grillePropriétés() const { return m_propriétés; }
    QLineEdit* saisieFlottante() const { return m_text2; }

    // Menu du clic droit de la grille des propriétés : le site de l'étude (ses lignes de
    // la feuille des déperditions, écrites dans « Dideveraviva.ini » à la fermeture) et
    // la table des coefficients b en consultation.
    void montreSiteEtude();
    void montreCoefficientsB();

    // Ce que le dernier redessin du plan a laissé (textes, baies du mur sélectionné).
    TravailRedessin& travailRedessin() { return m_logique.éditeur.travailRedessin(); }

    // Valeur d'une barre de défilement dans les unités du plan (du minimum au maximum
    // décroissant) et sa position Qt.
    static int valeurBarre(bool horizontale, int position);
    static int positionBarre(bool horizontale, int valeur);

    // La feuille des coefficients U (bibliothèque générale des parois), modale ; le
    // dialogue des parois l'ouvre aussi en mode « projet ».
    void montreBibliothèqueParois() { montreBibliothèqueParois(ModeBibliothèque::Générale); }
    void montreBibliothèqueParois(ModeBibliothèque mode);
    // Le dialogue des parois (créé au premier appel).
    Frm_ParoiExtSelection& dialogueParoi();
    QToolButton* boutonBibliothèqueParois() const { return m_bibliothèqueParois; }
    Frm_Coefficient_U_Calcul* fenêtreFeuilleU() const { return m_fenêtreFeuilleU; }

signals:
    // Un bouton de la barre d'outils a été pressé (une fois par pression) ; le canevas a
    // le focus. Branché sur les commandes de la barre d'outils.
    void boutonBarreClique(int indice);
    // Le bouton « Propriétés ».
    void proprietesDemandees();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Voit se refermer les fenêtres modales de tout le programme.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construit();
    void dispose();
    void clicBarre(int indice);
    void clicFichier(BoutonFichier bouton);
    void barreChangée(bool horizontale, int position);
    // Le texte de l'aide dans sa boîte, sauf pendant une saisie dans la boîte.
    void montreAide();
    void ouvreDessinEnAttente();
    // Après la fermeture d'une fenêtre modale, le plan qu'elle a changé est redessiné
    // tout de suite, sans attendre que le pointeur bouge sur le canevas.
    void redessineAprèsModale();
    void redessine();
    void brancheCanevas();

    FenêtrePrincipale m_logique;
    std::unique_ptr<CanevasÉditeurQt> m_canevasÉditeur;
    SaisieFlottanteQt* m_saisieFlottante = nullptr;
    Grille m_grilleMontrée;
    QList<bool> m_barreMontrée;
    int m_curseurMontré = 0;
    FocusÉditeur m_focusMontré = FocusÉditeur::Canevas;
    // Le suivi du focus de l'application, défait par le destructeur.
    QMetaObject::Connection m_suiviFocus;
    std::unique_ptr<FenêtresAnnexesQt> m_annexes;
    std::unique_ptr<FenêtresÉditeurQt> m_fenêtresÉditeur;
    bool m_fin = false;
    bool m_actualisation = false;
    // Une fenêtre modale s'est refermée depuis la dernière actualisation ; la minuterie
    // est en train de passer.
    bool m_modaleRefermée = false;
    bool m_minuterieEnCours = false;
    // La ligne de commande du lancement, tant que son dessin attend la première peinture.
    std::optional<QString> m_dessinÀOuvrir;
    bool m_ouverturePrévue = false;
    // Au lancement : dire, la fenêtre peinte, les sauvegardes des programmes arrêtés sans finir.
    bool m_annonceSauvegardes = false;

    QWidget* m_centre = nullptr;
    ZoneDessin* m_canevas = nullptr;
    QWidget* m_bordCanevas = nullptr;
    QScrollBar* m_hs1 = nullptr;
    QScrollBar* m_vs1 = nullptr;
    QWidget* m_bandeAide = nullptr;   // Picture3
    QPlainTextEdit* m_aide = nullptr; // LabelMessage
    QLabel* m_ortho = nullptr;
    QLabel* m_aimant = nullptr;
    QLineEdit* m_text2 = nullptr;
    QWidget* m_panneau = nullptr;     // Picture1
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    std::array<QToolButton*, 32> m_barre{};
    std::array<QToolButton*, 4> m_fichiers{};
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_command4 = nullptr;
    VueGrille* m_propriétés = nullptr;
    QScrollBar* m_hscroll1 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_command3 = nullptr;
    QLineEdit* m_textOffset = nullptr;
    QLineEdit* m_text1 = nullptr;
    QTimer* m_minuterie = nullptr;
    QToolButton* m_bibliothèqueParois = nullptr;
    // La fenêtre de la feuille des coefficients U, créée à la première ouverture, et ses
    // passages vers les listes de parois du projet.
    Frm_Coefficient_U_Calcul* m_fenêtreFeuilleU = nullptr;
    std::unique_ptr<PassagesParoisÉtude> m_passagesParois;
};

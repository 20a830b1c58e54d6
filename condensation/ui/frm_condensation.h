#pragma once
// La fenêtre « Evolutions dans la paroi. » : les ambiances intérieure et extérieure
// réglées par quatre barres de défilement, l'altitude et la pression du site, les
// pressions de vapeur et les températures de surface, et la coupe de la paroi avec ses
// courbes et ses avertissements. Le calcul est celui de `CondensationParoi` ; la fenêtre
// ne fait que le montrer.
//
// Sans modalité : elle se montre au-dessus de la feuille des coefficients U sans lui prendre
// le clavier (`VérificationCondensationQt`). La personne qui la rend active le lui donne, par
// un clic dedans, un clic ou un glissement de sa barre de titre, Alt+Tab ou son bouton dans
// la barre des tâches : ce qu'elle tape ensuite va à cette fenêtre seule (à la cellule
// courante de ses ambiances), jamais à la feuille. Une ambiance (Ta, Hri, Te, Hre) se tape
// aussi dans sa cellule : un caractère, Entrée, F2 ou un double clic y ouvrent un éditeur ;
// Entrée, Tab ou un clic ailleurs valident (un nombre entier de la plage de sa barre, ou un
// refus qui le dit), Échap l'abandonne. Elle ne touche pas aux drapeaux de traitement de la
// fenêtre principale.
//
// Sa fermeture garde ses ambiances et sa place dans « Condensation.txt ». Échap et sa case
// de fermeture font la même chose : une ambiance encore dans l'éditeur n'est pas prise, et
// quand les ambiances ont changé depuis l'ouverture, la question « Des changements ont été
// faits dans cette fenêtre. Les garder ? » vient d'abord : Oui les garde et ferme, Non ferme
// en gardant celles de l'ouverture, Annuler laisse la fenêtre ouverte. Fermée par la feuille
// des coefficients U (un autre calcul, la feuille fermée), elle garde ce qu'elle montre sans
// rien demander.

#include "condensation/condensation_paroi.h"
#include "condensation/verification_condensation.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <array>

class LanceurProcessus;
class Messages;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class VueGrille;
class ZoneDessin;

class Frm_Condensation : public QDialog {
    Q_OBJECT
public:
    Frm_Condensation(CondensationParoi& condensation, FeuilleCondensation feuille, Messages& messages,
                     LanceurProcessus& lanceur, QWidget* parent = nullptr);

    // Contrôles, pour les tests.
    QLabel* libelléAltitude() const { return m_altitude; }           // « Label1 »
    QLabel* libelléPression() const { return m_pression; }           // « Label6 »
    QPushButton* boutonDiagramme() const { return m_diagramme; }     // « Command1 »
    QPushButton* boutonRéférences() const { return m_références; }   // « Command2 »
    VueGrille* vueSaisies() const { return m_vue; }                  // « FlexGrid1(1) »
    QLineEdit* éditeur() const { return m_éditeur; }                 // l'éditeur d'une ambiance
    QScrollBar* barre(int i) const { return m_barres[size_t(i)]; }   // « ScrollBar1(i) »
    ZoneDessin* zoneDessin() const { return m_zone; }                // « Picture3 »
    QLabel* lecture() const { return m_lecture; }                    // « Label5 »
    QLabel* avisVapeur() const { return m_avis; }
    QList<QLabel*> légende() const { return m_légende; }             // « Label2 » à « Label4 »
    // Le dernier dessin de la coupe (échelle, avertissement et sa place).
    const DessinParoi& dessin() const { return m_condensation.dessin; }

    // Rend la fenêtre telle qu'elle s'affiche (pour les tests et les captures).
    QImage capture();

    // La fenêtre qui garde le clavier pendant que celle-ci est montrée (la feuille des
    // coefficients U, ou le sélecteur ouvert sur elle ; à défaut, la fenêtre parente) :
    // activée par le système de fenêtres qui la montre, celle-ci lui rend l'activation ;
    // activée par une personne (un clic dedans ; ensuite, quel que soit le geste), elle la
    // garde ; fermée, elle la lui rend.
    void laisseLeClavierÀ(QWidget* fenêtre);
    // La fenêtre qui garde le clavier se cache (la feuille fermée) : celle-ci ne lui rend
    // plus l'activation.
    void oublieLeClavier() { m_rendClavier = false; }

    void done(int r) override;
    void reject() override;
    // Fermée par la feuille des coefficients U, sans question.
    void fermeParLaFeuille();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private slots:
    void barreChangee(int indice);
    void clicSaisie(int ligne, int colonne);
    void survolSaisie(int ligne, int colonne);
    void survolDessin(double xTwips, double yTwips);
    void diagramme();
    void references();

private:
    void actualise();
    LégendeCondensation légendeEnTwips() const;
    // Active la fenêtre qui garde le clavier (`laisseLeClavierÀ`), quand elle est montrée.
    void rendsLeClavier();
    // Vrai tant qu'elle vient d'arriver à l'écran : une activation est alors peut-être celle
    // du gestionnaire de fenêtres qui la montre.
    bool montréeÀLInstant() const;
    // La personne a cliqué dans la fenêtre : elle y garde le clavier.
    void prendsLeClavier();
    // L'éditeur d'une ambiance : ouvert sur la cellule courante avec le caractère tapé (ou,
    // sans caractère, sur la valeur de la cellule, choisie) ; validé ; abandonné.
    void ouvreÉditeur(const QString& caractère);
    void valideÉditeur();
    void abandonneÉditeur();

    CondensationParoi& m_condensation;
    Messages& m_messages;
    LanceurProcessus& m_lanceur;
    bool m_fermée = false;
    bool m_parLaFeuille = false;
    bool m_rendClavier = false;
    bool m_clavierPris = false; // la personne a rendu la fenêtre active
    bool m_peinte = false;
    QElapsedTimer m_àLÉcranDepuis; // depuis sa première peinture à l'écran
    // Activée à l'écran sans clic : l'attente de l'appui qui suit l'activation d'un clic.
    QTimer* m_activationSansClic = nullptr;
    int m_colonneÉditée = -1; // la colonne de l'ambiance dans l'éditeur ; -1 : fermé
    QPointer<QWidget> m_clavier;

    QLabel* m_altitude = nullptr;
    QLabel* m_pression = nullptr;
    QPushButton* m_diagramme = nullptr;
    QPushButton* m_références = nullptr;
    VueGrille* m_vue = nullptr;
    QLineEdit* m_éditeur = nullptr;
    std::array<QScrollBar*, 4> m_barres{};
    ZoneDessin* m_zone = nullptr;
    QList<QLabel*> m_légende;
    QLabel* m_lecture = nullptr;
    QLabel* m_avis = nullptr;
};

// La vérification de condensation du programme : à chaque demande, une `Frm_Condensation`
// neuve à la place de celle qui était montrée, sur un état gardé d'une demande à l'autre.
// Elle se montre sans être activée : la fenêtre qui avait le clavier le garde.
class VérificationCondensationQt : public VérificationCondensation {
public:
    VérificationCondensationQt(Messages& messages, LanceurProcessus& lanceur, QWidget* parent = nullptr);
    ~VérificationCondensationQt() override;
    void montre(FeuilleCondensation feuille) override;
    void ferme() override;

    CondensationParoi& condensation() { return m_condensation; }
    // La fenêtre montrée, tant qu'elle l'est.
    Frm_Condensation* fenêtre() const { return m_fenêtre.data(); }

private:
    Messages& m_messages;
    LanceurProcessus& m_lanceur;
    QWidget* m_parent;
    CondensationParoi m_condensation;
    QPointer<Frm_Condensation> m_fenêtre;
};

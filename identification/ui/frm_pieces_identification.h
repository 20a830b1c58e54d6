#pragma once
// Le dialogue des pièces « Identification du local : » (`frm_PiècesIdentification`) :
// créé une fois, puis seulement caché. Chaque montrée lit la pièce sélectionnée
// (`ÉditionPièce::ouvre`) ; chaque geste de l'utilisateur passe à `ÉditionPièce`, puis les
// contrôles reprennent l'état, sans que ces écritures ne repassent par les gestionnaires.
// La case de fermeture et Échap ferment le dialogue sans rien changer : ce qui a été tapé
// ou choisi depuis sa montrée est défait (`ÉditionPièce::ferme`), comme dans le dialogue
// des tubes ; seul « Valider » garde.
//
// Au clavier : le focus part du nom de la pièce à chaque montrée ; Entrée ou Espace sur un
// bouton l'appuie ; Entrée ailleurs fait « Valider » (dans une boîte de nombre, une fois la
// saisie terminée : la première Entrée termine ce qui y est tapé). La fenêtre des types de
// plancher ou celle des déperditions fermée, le dialogue redevient la fenêtre active, le
// focus là où la personne était avant le bouton qui l'a ouverte.

#include "core/couleurs.h"

#include <QDialog>

#include <functional>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class ÉditionPièce;
enum class BoîtePièce;

class Frm_PiecesIdentification : public QDialog {
    Q_OBJECT
public:
    // `couleurInterface` : la couleur des boîtes verrouillées (« Couleur.txt »).
    Frm_PiecesIdentification(ÉditionPièce& édition, std::function<Couleur()> couleurInterface,
                             QWidget* parent = nullptr);
    ~Frm_PiecesIdentification() override;

    // Ouvre la pièce `ObjetSélectionné` et montre le dialogue, modal, jusqu'à sa
    // validation. Rien quand l'objet n'est pas une pièce qu'on peut ouvrir.
    void montre();
    // Les contrôles repris de l'état (après un changement fait hors du dialogue).
    void rafraîchit();

    // Contrôles, pour les essais.
    QComboBox* nom() const { return m_combo6; }
    QLineEdit* boîte(int indice) const { return m_text1[indice]; }
    QComboBox* plancher() const { return m_combo3[0]; }
    QComboBox* plafond() const { return m_combo3[1]; }
    QLineEdit* tauPlancher() const { return m_text2; }
    QLineEdit* tauPlafond() const { return m_text3; }
    QLineEdit* surfacePlancher() const { return m_text7; }
    QLineEdit* surfacePlafond() const { return m_text8; }
    QComboBox* typePlancher() const { return m_combo1; }
    QComboBox* perméabilité() const { return m_combo4; }
    QComboBox* ventilation() const { return m_combo5; }
    QLineEdit* débitAir() const { return m_text4; }
    QLineEdit* ponts() const { return m_text5; }
    QScrollBar* côtéAlignement() const { return m_hscroll1; }
    QLabel* libelléCôté() const { return m_label1_2; }
    // La ligne qui rappelle ce qui ne compte pas dans les pertes de la pièce (cachée quand
    // rien), au-dessus des boutons ; sa bulle en dit tout le texte.
    QLabel* ligneRappel() const { return m_rappel; }
    // La ligne sous la température qui dit la température qu'un nom choisi dans la liste
    // vient de remplacer (cachée sinon) ; ce qui est dessous descend pour elle.
    QLabel* avisTempérature() const { return m_avisTempérature; }
    // La ligne sous le volume qui dit la surface et le volume que la feuille des pertes
    // compte quand ils ne sont pas ceux des boîtes (un placard tracé dans la pièce), cachée
    // sinon ; ce qui est dessous descend pour elle.
    QLabel* noteSurface() const { return m_noteSurface; }
    QPushButton* boutonValider() const { return m_command1; }
    QPushButton* boutonSupprimer() const { return m_command2; }
    QPushButton* boutonDéperditions() const { return m_command3[1]; }
    QPushButton* boutonTypesPlancher() const { return m_command3[2]; }
    QGroupBox* cadreVentilation() const { return m_frame4; }

    // « Valider » (`Command1_Click`) : vrai quand le dialogue s'est caché.
    bool Command1_Click();
    // Échap et la case de fermeture : le dialogue se cache sans rien changer (toujours vrai).
    bool ferme();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void construit();
    void dispose();
    void relie();
    void après(const std::function<void()>& geste);
    // « … », « + » et les « Choix » de Tau : une fenêtre ouverte du dialogue, ce qui est tapé
    // gardé ; elle fermée, le dialogue reprend la main.
    void sousFenêtre(const std::function<void()>& ouvre);
    void boîteChangée(int indice, const QString& texte);
    void colore(QLineEdit* boîte, bool verrouillée);
    // La boîte de nombre du champ nommé ; aucune pour un autre nom.
    QLineEdit* boîteDuChamp(const QString& champ) const;

    ÉditionPièce& m_édition;
    std::function<Couleur()> m_couleurInterface;
    bool m_fermeture = false;

    QGroupBox* m_frame1 = nullptr; // « Plancher chauffant : »
    QGroupBox* m_frame2 = nullptr; // « Local : »
    QGroupBox* m_frame4 = nullptr; // « Ventilation : »
    QGroupBox* m_frame5 = nullptr; // plancher
    QGroupBox* m_frame6 = nullptr; // plafond
    QGroupBox* m_frame7 = nullptr; // « Ponts thermiques : »
    // Le numéro de la partie et sa barre, sur le titre du plancher et du plafond : posés sur
    // le cadre « Local : », ils se montrent et se cachent avec le cadre de leur partie.
    QList<QWidget*> m_numérosParties;
    QComboBox* m_combo6 = nullptr;
    QLineEdit* m_text1[8] = {};
    QLabel* m_label1_2 = nullptr;
    QLabel* m_rappel = nullptr;
    QLabel* m_avisTempérature = nullptr;
    QLabel* m_noteSurface = nullptr;
    // Les contrôles du cadre « Local : » sous la température, et leur hauteur sans l'avis ;
    // de même sous le volume, sans la note de la surface.
    QList<std::pair<QWidget*, int>> m_sousLaTempérature;
    QList<std::pair<QWidget*, int>> m_sousLeVolume;
    QComboBox* m_combo3[2] = {};
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QLineEdit* m_text7 = nullptr;
    QLineEdit* m_text8 = nullptr;
    QPushButton* m_command4 = nullptr;
    QPushButton* m_command5 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_combo4 = nullptr;
    QComboBox* m_combo5 = nullptr;
    QLineEdit* m_text4 = nullptr;
    QLineEdit* m_text5 = nullptr;
    QScrollBar* m_hscroll1 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command8 = nullptr;
    QPushButton* m_command9 = nullptr;
    QPushButton* m_command3[3] = {};
    QList<QWidget*> m_plancherChauffant; // contrôles du cadre « Plancher chauffant : »
};

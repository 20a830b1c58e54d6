#pragma once
// `Frm_ParoiExtSélection` : le dialogue d'identification d'un mur ou d'une cloison du plan.
// Il montre l'état du dialogue (identification/etat_paroi.h) et lui passe chaque geste :
// un onglet par partie du mur, le type de paroi du projet, les trois hauteurs, Tau et son
// sélecteur, les deux bibliothèques, la grille des baies (clic gauche : une baie de plus,
// autre bouton : une de moins, sur la ligne sous le pointeur ; au clavier, sur la ligne
// courante, Espace ou « + » : une de plus, « - » ou la touche Menu : une de moins ; ses
// colonnes de données cachées) et l'élévation de la partie
// montrée, dessinée sur une surface de dessin à l'échelle du millimètre. À droite, la
// grille des ponts thermiques de la paroi, vide à l'ouverture de chaque mur : le bouton
// droit relâché sur elle ouvre la bibliothèque des ponts thermiques, dont le pont retenu
// prend la première ligne libre ; le survol d'une ligne montre l'image du pont.
//
// Au clavier : le focus part du type de paroi à chaque ouverture ; Tab passe d'un contrôle
// à l'autre, les cellules d'une grille comprises, et Ctrl + Tab sort d'une grille ; la
// touche Menu (ou Majuscule + F10) sur la grille des ponts thermiques ouvre leur
// bibliothèque, comme le bouton droit ; Entrée
// fait « Valider », sauf dans une boîte de nombre où elle termine d'abord ce qui y est
// tapé ; Entrée ou Espace sur un bouton l'appuie. Une fenêtre ouverte du dialogue (une
// bibliothèque, le choix de Tau) fermée, le dialogue reprend la main, le focus là où la
// personne était avant le bouton qui l'a ouverte (Entrée ne la rouvre pas).
//
// Créé une fois, puis caché entre deux murs. « Valider » enregistre le mur et cache le
// dialogue, sauf quand une valeur d'une partie est de celles que sa boîte refuserait : le
// refus est dit et le dialogue reste ouvert. Échap et la case de fermeture cachent le
// dialogue sans garder ce que la personne y a changé, ce qui est en train d'être tapé
// compris (`ÉtatParoi::annule`) : un mur qu'on vient de tracer est enregistré tel que le
// dialogue le montrait en s'ouvrant, un autre reste tel qu'il était.

#include "core/couleurs.h"
#include "identification/etat_paroi.h"

#include <QDialog>

#include <array>
#include <memory>

class Grille;
class Messages;
class ModèlePlan;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabBar;
class QToolButton;
class VueGrille;
class ZoneDessin;
class ÉtudeDéperditions;

class Frm_ParoiExtSelection : public QDialog {
    Q_OBJECT
public:
    Frm_ParoiExtSelection(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ServicesParoi& services,
                          QWidget* parent = nullptr);
    ~Frm_ParoiExtSelection() override;

    // Ouvre le dialogue, modal, pour le mur `ObjetSélectionné` ; rien quand la sélection
    // n'est pas un emplacement du plan.
    void montre();
    // Fin du programme : la fermeture seulement pour un mur en cours d'identification.
    void fermeSiOuvert();

    ÉtatParoi& état() { return *m_état; }

    // Contrôles, pour les essais.
    QTabBar* onglets() const { return m_ssTab1; }
    QComboBox* types() const { return m_combo1; }
    QLineEdit* hauteur(int i) const { return m_text1.at(std::size_t(i)); }
    QLineEdit* boîteTau() const { return m_text2; }
    VueGrille* grilleBaies() const { return m_flexGrid1; }
    VueGrille* grillePonts() const { return m_flexGrid2; }
    QLabel* imagePont() const { return m_imagePont; }
    // `FeuillePontsParoi`.
    Grille& pontsParoi() { return *m_ponts; }
    ZoneDessin* élévation() const { return m_picture1; }
    QGroupBox* cadrePartie() const { return m_frame2; }
    QPlainTextEdit* aide() const { return m_text3; }
    QPushButton* valider() const { return m_command3; }
    QPushButton* choix() const { return m_command2; }
    QPushButton* bibliothèqueGénérale() const { return m_command1; }
    QPushButton* bibliothèqueProjet() const { return m_command5; }

    // `DessineParoi(0)` : l'élévation de la partie montrée.
    void DessineParoi();
    // Les contrôles repris de l'état.
    void actualise();

    // Échap et la case de fermeture : le dialogue se cache sans rien garder.
    void annule();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construit();
    // Les boîtes des hauteurs et de Tau liées à la règle des saisies.
    void relieNombres();
    void Command3_Click();
    // Une valeur gardée d'une partie du mur que sa boîte refuserait : sa partie montrée, le
    // refus dit, le curseur dans sa boîte ; vrai alors, le mur n'étant pas enregistré.
    bool refuseValeurGardée();
    void Command2_Click();
    void appuiGrille(int ligne, int colonne, Qt::MouseButton bouton);
    // Espace ou « + » (une baie de plus), « - » (une de moins) sur la grille des baies ;
    // faux pour une autre touche.
    bool toucheBaies(const QKeyEvent& touche);
    void MSHFlexGrid2_MouseUp(Qt::MouseButton bouton);
    void survolPonts(int ligne);

    ModèlePlan& m_plan;
    ServicesParoi& m_services;
    std::unique_ptr<ÉtatParoi> m_état;
    std::unique_ptr<Grille> m_ponts;
    bool m_actualisation = false;
    bool m_fermeture = false;

    QGroupBox* m_frame1 = nullptr;
    QTabBar* m_ssTab1 = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QLabel* m_label1 = nullptr;
    std::array<QLineEdit*, 3> m_text1{};
    QGroupBox* m_frame6 = nullptr;
    QPushButton* m_command2 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command5 = nullptr;
    QGroupBox* m_frame5 = nullptr;
    VueGrille* m_flexGrid1 = nullptr;
    ZoneDessin* m_picture1 = nullptr;
    QPushButton* m_command3 = nullptr;
    QToolButton* m_command4 = nullptr;
    QPlainTextEdit* m_text3 = nullptr;
    QGroupBox* m_frame7 = nullptr;
    VueGrille* m_flexGrid2 = nullptr;
    QLabel* m_imagePont = nullptr;
    QString m_cheminImagePont; // l'image montrée, vide quand aucune
};

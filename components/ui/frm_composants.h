#pragma once
// La fenêtre du catalogue des composants de parois (`frm_Composants`) : l'arbre à gauche, la
// recherche sous l'arbre, à droite les légendes et valeurs du composant cliqué (ou un
// message), en bas « Valider », « Supprimer », « Modifier » / « Enregistrer » et le bouton
// de la vidéo d'aide. La logique est dans `CatalogueComposants`.
//
// Ouverte modale par la feuille des coefficients U ; « Valider » la cache (la prochaine
// ouverture la montre telle qu'elle a été laissée, le composant montré relu quand un autre
// programme l'a changé entre-temps), Échap, sa case de fermeture et le
// « Valider » du panneau des lames d'air la déchargent : `àDécharger` le dit à la feuille,
// qui la détruit.
//
// Échap et la case de fermeture font la même chose : un nombre tapé et pas encore validé
// n'est pas pris. Quand la feuille a été écrite depuis que la fenêtre s'est montrée (un
// composant pris, une lame d'air) ou qu'un composant en cours de modification a changé, la
// question « Des changements ont été faits dans cette fenêtre. Les garder ? » vient : Oui
// garde ce qui a été écrit dans la feuille et enregistre le composant modifié (un refus
// laisse la fenêtre ouverte), Non remet la feuille telle qu'elle était quand la fenêtre
// s'est montrée et n'enregistre rien, Annuler laisse la fenêtre ouverte. Sans changement,
// la fenêtre se ferme sans question.

#include "components/port_feuille_u.h"

#include <QDialog>

#include <array>
#include <memory>

class CatalogueComposants;
enum class ÉtatCatalogue;
class Frm_LameAirResistance;
class FeuilleSuivie;
class Messages;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class Frm_Composants : public QDialog {
    Q_OBJECT
public:
    Frm_Composants(PortFeuilleU& feuille, Messages& messages, const QString& dossier, QWidget* parent = nullptr);
    ~Frm_Composants() override;

    CatalogueComposants& logique() { return *m_logique; }
    // La fenêtre doit-elle être détruite (case de fermeture, « Valider » du panneau) ?
    bool àDécharger() const { return m_àDécharger; }

    // Contrôles, pour les tests.
    QTreeWidget* arbre() const { return m_tree; }
    QTreeWidgetItem* élément(int nœud) const;
    QLineEdit* recherche() const { return m_text2; }
    QPushButton* bouton(int numéro) const; // 1 Modifier, 2 Supprimer, 4 Valider, 5 « - », 6 « + »
    QLabel* légende(int i) const { return m_label1.at(std::size_t(i)); }
    QWidget* caseValeur(int i) const;
    QString texteCase(int i) const;
    void fixeTexteCase(int i, const QString& texte);
    Frm_LameAirResistance* panneauLameAir() const { return m_panneau; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construit();
    void dispose();
    void actualise();
    void refaitArbre();
    void placeCases();
    void écritCase(int i);
    void recopieCases();
    void clicNœud(QTreeWidgetItem* élément);
    // Entrée : le nœud choisi est pris, comme par un clic.
    void prendSélection();
    void valideLameAir();
    // Les cases d'un composant en cours de modification ont-elles changé depuis « Modifier » ?
    bool casesChangées() const;

    // La feuille, qui note ce que le catalogue y écrit, et telle qu'elle était quand la
    // fenêtre s'est montrée.
    std::unique_ptr<FeuilleSuivie> m_feuille;
    std::unique_ptr<PortFeuilleU::État> m_avant;
    std::unique_ptr<CatalogueComposants> m_logique;
    Messages& m_messages;
    bool m_àDécharger = false;
    int m_versionMontrée = -1;
    int m_versionLameMontrée = 0;
    ÉtatCatalogue m_étatMontré{};

    QTreeWidget* m_tree = nullptr;          // TreeViewCtl
    QLineEdit* m_text2 = nullptr;           // recherche
    QPushButton* m_command5 = nullptr;      // « - »
    QPushButton* m_command6 = nullptr;      // « + »
    std::array<QLabel*, 10> m_label1{};
    std::array<QLineEdit*, 9> m_text1{};    // Text1(0) à Text1(8)
    std::array<QString, 9> m_valeursCases;  // leurs valeurs entières
    std::array<bool, 9> m_coupées{};        // la case montre sa valeur coupée
    std::array<QString, 10> m_casesAvantÉdition; // les cases quand « Modifier » a été cliqué
    QPlainTextEdit* m_commentaire = nullptr; // Text1(9)
    QLabel* m_label2 = nullptr;             // mesure des textes
    QPushButton* m_command1 = nullptr;      // Modifier / Enregistrer
    QPushButton* m_command2 = nullptr;      // Supprimer
    QToolButton* m_command3 = nullptr;      // vidéo d'aide
    QPushButton* m_command4 = nullptr;      // Valider
    Frm_LameAirResistance* m_panneau = nullptr;
};

#pragma once
// Fenêtre des types de plancher chauffant « Calcul plancher chauffant. » : l'arbre de la
// bibliothèque à gauche, deux onglets (la feuille des couches avec le tableau des
// émissions et la coupe du plancher ; le recueil des matériaux), les options « Calculs » et
// « Schéma » au coin de leur barre, la boîte d'aide en bas.
// Toute la logique est dans `CalculsPlancher` ; la fenêtre montre son état et lui passe
// les gestes de l'utilisateur.
//
// Ouverture : `OuvreFenêtrePlanchers`, modale ; elle est appelée par le bouton du type de
// plancher du dialogue des pièces, et porte sur « Planchers.ini » ce qu'elle a changé des
// planchers cochés à sa validation ou à sa fermeture, en refaisant la liste des types de
// plancher chauffant qu'on lui donne d'après ce que le fichier tient.

#include "core/ui/messages_qt.h"
#include "floorheating/calculs_plancher.h"
#include "floorheating/molette_plancher.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class VueGrille;
class ZoneDessin;

class Frm_CalculsPlancher : public QDialog {
    Q_OBJECT
public:
    // `typesPlancher` : la liste des types de plancher chauffant du dialogue des pièces ;
    // `messages` : ceux du programme (sans eux, la fenêtre montre les siens) ; `tube` : le
    // tube de l'étude, que le tableau des émissions montre (sans lui, le premier de la liste).
    explicit Frm_CalculsPlancher(ListeChoix& typesPlancher, QWidget* parent = nullptr, Messages* messages = nullptr,
                                 std::optional<TubeÉtude> tube = std::nullopt);

    CalculsPlancher& calculs() { return m_calculs; }

    // Contrôles, pour les tests de la fenêtre.
    QTreeWidget* arbre() const { return m_arbre; }
    VueGrille* vue(GrillePlancher g) const;
    QLineEdit* éditeur() const { return m_éditeur; }
    QComboBox* liste() const { return m_liste; }
    QPushButton* boutonAjouter() const { return m_ajouter; }
    QPushButton* boutonSupprimer() const { return m_supprimer; }
    QPushButton* boutonValider() const { return m_valider; }
    QTabWidget* onglets() const { return m_onglets; }
    ZoneDessin* coupe() const { return m_coupe; }
    QRadioButton* optionCalculs() const { return m_calculsOption; }
    QRadioButton* optionSchéma() const { return m_schémaOption; }
    QPlainTextEdit* aide() const { return m_aide; }
    QTreeWidgetItem* élément(IdNoeud id) const { return m_éléments.value(id); }

    // Montre l'état de la logique (grilles, éditeurs, arbre, boutons, aide).
    void rafraîchit();

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;
    bool event(QEvent* e) override;
    // Échap et la case de fermeture : sans changement, la fenêtre se ferme sans rien écrire
    // (la liste des types de plancher suit ce que « Planchers.ini » tient) ; avec des
    // changements (un plancher, les planchers cochés, le recueil, un texte tapé dans l'éditeur
    // et pas encore dans sa case), elle demande s'il faut les garder : Oui ferme comme
    // « Valider les planchers sélectionnés », Non ferme sans rien écrire et rend aux planchers
    // enregistrés depuis l'ouverture ce qu'ils tenaient, Annuler la laisse ouverte, rien de
    // perdu.
    void reject() override;
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void disposeContrôles();
    void dispose(); // règles de disposition
    // La largeur de l'arbre (twips) : 5000, moins quand la fenêtre, réduite à un petit
    // écran, n'a pas la place de montrer à côté de lui toute la feuille des couches ; jamais
    // moins que ses noms entiers tant que la page garde la place du tableau des émissions.
    double largeurArbre() const;
    // Largeur (pixels) que les noms de l'arbre demandent pour s'écrire entiers, retraits
    // compris.
    int largeurNomsArbre() const;
    void refaitArbre();
    // La coupe du plancher sur les colonnes de calcul de la feuille, quand « Schéma » est
    // choisi.
    void placeCoupe();
    void placeÉditeurs();
    void molette(int rotation);
    void noeudClique(QTreeWidgetItem* item);
    void noeudChange(QTreeWidgetItem* item);

    MessagesQt m_messagesQt;
    Messages& m_messages;
    CalculsPlancher m_calculs;
    QTreeWidget* m_arbre = nullptr;
    QPushButton* m_ajouter = nullptr;
    QPushButton* m_supprimer = nullptr;
    QPushButton* m_valider = nullptr;
    QTabWidget* m_onglets = nullptr;
    QWidget* m_page0 = nullptr;
    QWidget* m_page1 = nullptr;
    VueGrille* m_vues[3] = {nullptr, nullptr, nullptr};
    ZoneDessin* m_coupe = nullptr;
    QFrame* m_cadreOptions = nullptr;
    QRadioButton* m_calculsOption = nullptr;
    QRadioButton* m_schémaOption = nullptr;
    QLineEdit* m_éditeur = nullptr;
    QComboBox* m_liste = nullptr;
    QPlainTextEdit* m_aide = nullptr;
    QHash<IdNoeud, QTreeWidgetItem*> m_éléments;
    QList<IdNoeud> m_idsMontrés;
    CransMolette m_crans;
    bool m_remplissage = false;
    IdNoeud m_cocheTraitée = 0;
    bool m_défilementMolette = false;
};

// Ouvre la fenêtre, modale, et rend la main quand elle est fermée. `typesPlancher` est la
// liste de la part de l'étude du plancher chauffant (`ÉtudePlancherChauffant`), que la
// fenêtre refait en écrivant « Planchers.ini » ; `messages`, ceux du programme ; `tube`, le
// tube de l'étude (tube_etude.h).
void OuvreFenêtrePlanchers(ListeChoix& typesPlancher, QWidget* parent = nullptr, Messages* messages = nullptr,
                           std::optional<TubeÉtude> tube = std::nullopt);

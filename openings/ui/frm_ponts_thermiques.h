#pragma once
// La bibliothèque des ponts thermiques (`Frm_PontsThermiques`) : à gauche l'arbre du dossier
// « Ponts Thermiques », à droite la table choisie (classement, image, tableau, données et ψ,
// description) avec « Valider », « Modifier » (« Enregistrer » pendant l'édition) et
// « Supprimer ». Le ψ se recalcule à chaque changement des données. « Valider » ajoute le
// pont à la liste des ponts choisis et ferme ; la référence retenue va à la grille des ponts
// de la paroi.
//
// La racine de la bibliothèque n'est jamais supprimée ; les noms d'une table devenus
// chemins restent dans la bibliothèque (openings/table_pont.h). Le fichier d'une table est
// partagé par les programmes ouverts sur le même dossier programme
// (openings/table_pont_partagee.h) : « Enregistrer » n'y porte que ce que la fenêtre a changé
// depuis qu'elle l'a lu, sur ce qu'il tient maintenant, une question tranchant une même valeur
// changée des deux côtés ; un fichier qui ne se lit pas ou ne s'écrit pas est nommé avec la
// cause, et la table reste en modification.
//
// Échap et la case de fermeture font la même chose : ce qui est tapé et pas encore validé
// (une case en cours de saisie, l'éditeur d'une cellule du tableau) n'est pas pris, et aucun
// pont n'est retenu. Une table en cours de modification qui a changé depuis « Modifier »
// fait poser la question « Des changements ont été faits dans cette fenêtre. Les garder ? » :
// Oui l'enregistre comme « Enregistrer » puis ferme, Non ferme sans l'enregistrer, Annuler
// laisse la fenêtre ouverte. Sans changement, la fenêtre se ferme sans question.

#include "core/couleurs.h"

#include <QDialog>
#include <QList>

#include <memory>

class ArbrePonts;
class Messages;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct TablePont;
class TablePontPartagée;
struct ÉtudeOuvertures;

class Frm_PontsThermiques : public QDialog {
    Q_OBJECT
public:
    // `racine` : le dossier « Ponts Thermiques » ; `dessins` : « Dessins Ponts Thermiques » ;
    // `séparation` : la couleur des lignes de séparation de la liste des ponts choisis.
    Frm_PontsThermiques(ÉtudeOuvertures& ouvertures, Messages& messages, const QString& racine,
                        const QString& dessins, Couleur séparation, QWidget* parent = nullptr);
    ~Frm_PontsThermiques() override;

    // La référence du pont retenu par « Valider » (vide sinon).
    QString référenceRetenue() const { return m_retenue; }

    // Commandes et contrôles, pour les essais.
    void ouvreNœud(int nœud);
    void valide();       // « Valider »
    void modifie();      // « Modifier » / « Enregistrer »
    void supprime();     // « Supprimer »
    bool enÉdition() const { return m_édition; }
    const ArbrePonts& arbre() const { return *m_arbre; }
    QTreeWidget* arbreVue() const { return m_vueArbre; }
    QLineEdit* nom(int i) const { return m_noms.at(i); }
    QLineEdit* donnée(int i) const { return m_données.at(i); }
    QLineEdit* résultat() const { return m_psi; }
    QTableWidget* valeurs() const { return m_valeurs; }
    QPushButton* bouton(int i) const { return m_boutons.at(i); }
    QWidget* panneau() const { return m_panneau; }
    QScrollBar* défilement() const { return m_défilement; } // `HScroll1`

    void reject() override;

private:
    void construit();
    void construitArbre();
    void montreTable();
    void litTableDesCases();
    void dimensionneGrilles();
    void recalcule();
    void passeEnVue();
    int nœudCourant() const;
    // L'élément du nœud devient l'élément courant de l'arbre, montré.
    void metEnSurbrillance(int nœud);
    // L'élément courant de l'arbre a changé (flèches du clavier, clic) : sa table est
    // montrée ; un dossier ne montre rien.
    void montreÉlémentCourant();
    // Un dossier atteint au clavier : la partie droite se cache.
    void montreDossier(int nœud);

    ÉtudeOuvertures& m_ouvertures;
    Messages& m_messages;
    QString m_racine;
    QString m_dessins;
    Couleur m_séparation;
    std::unique_ptr<ArbrePonts> m_arbre;
    std::unique_ptr<TablePont> m_table;
    // Le fichier de la table montrée, tel que la fenêtre l'a lu ou écrit en dernier : ce
    // qu'« Enregistrer » y porte est ce que la fenêtre a changé depuis (un autre programme
    // ouvert sur le même dossier programme a pu changer autre chose).
    std::unique_ptr<TablePontPartagée> m_partagée;
    QString m_retenue;
    bool m_édition = false;
    // La table telle qu'elle s'écrivait quand « Modifier » a commencé l'édition.
    QByteArray m_tableAvantÉdition;
    bool m_remplissage = false;
    int m_nœud = -1;

    QTreeWidget* m_vueArbre = nullptr;
    QWidget* m_panneau = nullptr;   // `Frame2`
    QList<QLineEdit*> m_noms;       // `Text3(0)` à `Text3(12)`
    QList<QLineEdit*> m_tableau;    // `Text4(0)` à `Text4(2)`
    QList<QLineEdit*> m_données;    // `Text1(0)` à `Text1(2)`
    QLineEdit* m_psi = nullptr;     // `Text1(3)`
    QLabel* m_symbolePsi = nullptr; // « ψ », devant le libellé du résultat
    QLabel* m_unitéPsi = nullptr;   // « W/(m·K) », après le résultat
    QLineEdit* m_coin = nullptr;
    QTableWidget* m_plages = nullptr;
    QTableWidget* m_colonnes = nullptr;
    QTableWidget* m_valeurs = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLabel* m_image = nullptr;
    QScrollBar* m_défilement = nullptr;
    QList<QPushButton*> m_boutons; // Valider, Modifier, Supprimer
    QList<QWidget*> m_ligneBornes;
    QList<QWidget*> m_ligneLignes;
    QList<QWidget*> m_ligneColonnes;
    QList<QWidget*> m_ligneTroisième;
};

// Ouvre la bibliothèque, modale, sur le dossier programme ; la référence retenue, ou vide.
QString ChoisitPontThermique(QWidget* parent, ÉtudeOuvertures& ouvertures, Messages& messages, Couleur séparation);

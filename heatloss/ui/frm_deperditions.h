#pragma once
// Fenêtre des déperditions « Estimation des pertes de chaleur. » : la feuille de calcul
// d'une pièce (onglet « Calculs ») et le recueil des parois du projet (onglet « Recueil de
// parois »), montrés par la vue des grilles, avec la boîte et la liste flottantes de
// l'édition en place et le défilement à la molette de la feuille.
//
// Créée une fois, cachée ; montrée en fenêtre modale. Chaque affichage recalcule la pièce
// sélectionnée ; chaque valeur validée (Entrée, Tab, un clic ailleurs, un choix dans la
// liste) compte aussitôt, et la fenêtre n'a pas de bouton qui valide. Sa fermeture (Échap
// ou la case, qui font la même chose) abandonne ce qui est tapé sans être validé, écrit
// « Dideveraviva.ini » et ne fait que la cacher. Toute la
// conduite est dans `FenêtreDéperditions` ; la fenêtre ne fait que la montrer. Une bande
// d'aide sous la feuille dit ce que prend la ligne courante, ou où se change sa valeur quand
// elle ne prend pas de saisie ; l'infobulle d'une ligne le dit au survol.

#include "core/ui/sous_classement.h"
#include "heatloss/fenetre_deperditions.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class VueGrille;

class Frm_Deperditions : public QDialog, public ISubclasser {
    Q_OBJECT
public:
    Frm_Deperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions, const Paramétrage& paramétrage,
                     ValeursPièce& valeurs, Messages& messages, ServicesDéperditions services,
                     QWidget* parent = nullptr);
    ~Frm_Deperditions() override;

    FenêtreDéperditions& logique() { return m_logique; }

    // Montre la fenêtre, modale, jusqu'à sa fermeture.
    void montre();
    // Remet les contrôles au diapason de la logique (après un changement fait ailleurs).
    void synchronise();

    // Contrôles, pour les tests.
    QTabWidget* onglets() const { return m_onglets; }
    VueGrille* vueFeuille() const { return m_feuille; }
    VueGrille* vueRecueil() const { return m_recueil; }
    QLineEdit* boîte() const { return m_text1; }
    QComboBox* liste() const { return m_combo1; }
    QLabel* aide() const { return m_aide; }

    bool WindowProc(QObject* fenêtre, QEvent* événement) override;
    // Fermeture (case de fermeture, Échap, qui font la même chose) : ce qui est tapé dans la
    // boîte ouverte sans être validé abandonné, la liste ouverte refermée sans choix,
    // « Dideveraviva.ini » écrit, la fenêtre cachée.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    void construit();
    ServicesDéperditions avecDistanceMer(ServicesDéperditions services, Messages& messages);
    void dispose();
    void celluleChangée(int grille);

    // La question de la distance à la mer, quand les services n'en donnent pas.
    std::unique_ptr<Demande<QString>> m_distanceMer;
    FenêtreDéperditions m_logique;
    ÉtudeDéperditions& m_déperditions;
    SubclassState m_molette;
    QTabWidget* m_onglets = nullptr;
    VueGrille* m_feuille = nullptr;
    VueGrille* m_recueil = nullptr;
    QLineEdit* m_text1 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QLabel* m_aide = nullptr;
    QStatusBar* m_barreÉtat = nullptr;
    int m_lignePrécédente = 14;
    int m_ouvertureListe = 0; // la dernière ouverture de la liste qui a pris le clavier
    bool m_synchronisation = false;
};

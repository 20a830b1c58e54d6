#pragma once
// La fenêtre de paramétrage : distances d'installation et matière des tubes, liste des
// types de locaux et valeurs par défaut. Elle montre et modifie le `Paramétrage` de
// l'étude, qui lui survit : créée une fois, elle n'est que cachée.
//
// Les valeurs par défaut qu'elle montre sont celles de l'étude (celles du dessin ouvert),
// et ce qu'un autre programme a changé du paramétrage général depuis que celui-ci l'a lu
// (mainwindow/parametrage_general.h) ; « Valider » les garde pour l'étude et n'écrit dans
// le paramétrage général (« ParamétrageDépers.txt », « LocauxListe.txt ») que ce que la
// personne a changé depuis l'ouverture de la fenêtre (mainwindow/reglages.h).
//
// Échap et sa case de fermeture font la même chose : sans rien de changé depuis son
// ouverture, elle se ferme comme par « Valider », sans question ; sinon la question « Des
// changements ont été faits dans cette fenêtre. Les garder ? » : « Oui » valide comme
// « Valider », « Non » rend au paramétrage ce qu'il tenait à l'ouverture et ferme sans rien
// écrire, « Annuler » laisse la fenêtre ouverte, rien de perdu. Un texte tapé et pas encore
// validé (une boîte sans Entrée, l'éditeur d'une cellule encore ouvert) compte pour un
// changement : la case de fermeture ne le prend jamais sans la question.
//
// Les nombres tapés (les distances, les valeurs par défaut, les températures des locaux)
// suivent la règle commune des saisies : la saisie se termine par Entrée, quand le focus
// s'en va, ou par « Valider » ; un texte refusé est dit, la boîte ou la cellule reprend sa
// valeur, le curseur y revient et la fenêtre reste ouverte. Échap dans l'éditeur d'une
// cellule abandonne sa saisie : la cellule reprend ce qu'elle tenait. L'éditeur d'une cellule choisie
// d'un clic s'ouvre sur son texte sélectionné, et le reprend sélectionné après un refus : une
// touche le remplace, comme dans un tableur (core/ui/editeur_en_place.h).

#include "core/parametrage.h"

#include <QDialog>
#include <QString>

#include <array>

class FenêtrePrincipale;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class VueGrille;

class Frm_Parametrage : public QDialog {
    Q_OBJECT
public:
    Frm_Parametrage(FenêtrePrincipale& logique, QWidget* parent = nullptr);

    // Règle les contrôles sur le paramétrage et montre la fenêtre, modale.
    void montre();
    // Règle les contrôles sur le paramétrage (sans montrer).
    void charge();
    // « Valider » : validation, ce qui a changé écrit au paramétrage général, fenêtre
    // cachée. Faux, la fenêtre restant ouverte, quand un nombre tapé est refusé.
    bool valide();

    // Contrôles, pour les tests.
    QLineEdit* distance(int i) const { return m_distances.at(std::size_t(i)); }
    QRadioButton* matière(int i) const { return m_matières.at(std::size_t(i)); }
    VueGrille* grilleLocaux() const { return m_locaux; }
    VueGrille* grilleDéfauts() const { return m_défauts; }
    QLineEdit* éditeurLocaux() const { return m_éditeurLocaux; }
    QLineEdit* éditeurDéfauts() const { return m_éditeurDéfauts; }
    QPushButton* boutonValider() const { return m_valider; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Quelque chose a-t-il changé depuis l'ouverture, un texte tapé pas encore validé compris ?
    bool aChangé() const;
    // Échap ou la case de fermeture : vrai quand la fenêtre se ferme.
    bool ferme();
    // « Non » à la question : le paramétrage rendu tel qu'il était à l'ouverture, rien écrit.
    void abandonneTout();

    // L'édition d'une cellule par l'éditeur posé sur elle : la cellule, et ce qu'elle
    // tenait quand l'éditeur s'y est ouvert.
    struct CelluleÉditée {
        VueGrille* vue = nullptr;
        QLineEdit* éditeur = nullptr;
        int ligne = -1;
        int colonne = -1;
        QString avant;
        bool ouverte() const { return ligne >= 0; }
    };

    void dispose();
    void ouvreÉditeur(CelluleÉditée& cellule);
    void clicDéfauts();
    void entrée(CelluleÉditée& cellule);
    // Termine la saisie de la cellule éditée ; faux quand son nombre est refusé (la
    // cellule et l'éditeur reprennent ce qu'ils tenaient).
    bool termineCellule(CelluleÉditée& cellule);
    void fermeÉditeur(CelluleÉditée& cellule);
    // Échap dans l'éditeur : la cellule reprend ce qu'elle tenait, l'éditeur se ferme.
    void abandonne(CelluleÉditée& cellule);
    // L'éditeur rendu à la cellule dont la saisie vient d'être refusée.
    void revientÀLaCellule(CelluleÉditée& cellule);

    FenêtrePrincipale& m_logique;
    Paramétrage& m_p;
    std::array<QLineEdit*, 4> m_distances{};
    std::array<QRadioButton*, 4> m_matières{};
    QGroupBox* m_frame4 = nullptr;
    QGroupBox* m_frame5 = nullptr;
    VueGrille* m_locaux = nullptr;
    VueGrille* m_défauts = nullptr;
    QLineEdit* m_éditeurLocaux = nullptr;  // Text2
    QLineEdit* m_éditeurDéfauts = nullptr; // Text3
    CelluleÉditée m_celluleLocaux;
    CelluleÉditée m_celluleDéfauts;
    QPushButton* m_valider = nullptr;
    // Le paramétrage tel qu'il était à l'ouverture de la fenêtre.
    Paramétrage m_àLOuverture;
    bool m_chargement = false;
    // Une fin de saisie en cours : son message ôte le focus à l'éditeur, ce qui ne
    // termine rien de plus.
    bool m_finCellule = false;
};

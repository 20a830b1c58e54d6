#pragma once
// La fenêtre de paramétrage : distances d'installation et matière des tubes, liste des
// types de locaux et valeurs par défaut. Elle montre et modifie le `Paramétrage` de
// l'étude, qui lui survit : créée une fois, elle n'est que cachée ; sa case de fermeture
// valide comme « Valider » et ne perd rien.

#include <QDialog>

#include <array>

class FenêtrePrincipale;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class VueGrille;
struct Paramétrage;

class Frm_Parametrage : public QDialog {
    Q_OBJECT
public:
    Frm_Parametrage(FenêtrePrincipale& logique, QWidget* parent = nullptr);

    // Règle les contrôles sur le paramétrage et montre la fenêtre, modale.
    void montre();
    // Règle les contrôles sur le paramétrage (sans montrer).
    void charge();
    // « Valider » : validation, fichiers écrits, fenêtre cachée.
    void valide();

    // Contrôles, pour les tests.
    QLineEdit* distance(int i) const { return m_distances.at(std::size_t(i)); }
    QRadioButton* matière(int i) const { return m_matières.at(std::size_t(i)); }
    VueGrille* grilleLocaux() const { return m_locaux; }
    VueGrille* grilleDéfauts() const { return m_défauts; }
    QLineEdit* éditeurLocaux() const { return m_éditeurLocaux; }
    QLineEdit* éditeurDéfauts() const { return m_éditeurDéfauts; }
    QPushButton* boutonValider() const { return m_valider; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void dispose();
    void ouvreÉditeur(VueGrille* vue, QLineEdit* éditeur);
    void clicDéfauts();
    void entrée(VueGrille* vue, QLineEdit* éditeur);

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
    QPushButton* m_valider = nullptr;
    bool m_chargement = false;
};

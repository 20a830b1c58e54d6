#pragma once
// Le dialogue des tubes (`Frm_TubesIdentification`, « Identification boucle : ») : le nom
// de la boucle, la nature du tube, le diamètre nominal (changé par des clics sur sa boîte),
// la longueur mesurée, ce qui fera refuser la boucle au calcul des boucles quand il la
// refusera (le dialogue grandit pour le dire en entier), et les boutons « Valider la
// boucle » et « Supprimer la boucle ». Il montre l'identification de boucle qu'on lui donne
// et lui passe chaque geste ; la case de fermeture le ferme sans rien écrire.

#include <QDialog>

class IdentificationBoucle;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_TubesIdentification : public QDialog {
    Q_OBJECT
public:
    Frm_TubesIdentification(IdentificationBoucle& boucle, QWidget* parent = nullptr);

    QLineEdit* nom() const { return m_nom; }
    QLineEdit* diametre() const { return m_diamètre; }
    QComboBox* materiau() const { return m_matériau; }
    QLabel* longueur() const { return m_longueur; }
    QLabel* refus() const { return m_refus; }
    QPushButton* valider() const { return m_valider; }
    QPushButton* supprimer() const { return m_supprimer; }

protected:
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    // Les contrôles montrent l'identification.
    void montre();
    // Les places du texte du refus, des boutons et la taille du dialogue.
    void dispose();

    IdentificationBoucle& m_boucle;
    QLineEdit* m_nom;
    QLineEdit* m_diamètre;
    QComboBox* m_matériau;
    QLabel* m_longueur;
    QLabel* m_refus;
    QPushButton* m_valider;
    QPushButton* m_supprimer;
};

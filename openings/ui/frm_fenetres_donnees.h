#pragma once
// L'ancienne feuille des dimensions d'une baie (`Frm_FenêtresDonnées`) : les dimensions
// d'une baie tapées dans une colonne de cases, les surfaces et longueurs recalculées dès
// l'ouverture puis à chaque nombre qui se lit (openings/feuille_baie_ancienne.h) ; une
// formule tapée est remplacée par sa valeur à la fin de la saisie. Elle ne garde rien et
// ne donne rien à une autre fenêtre ; la saisie des fenêtres l'offre par son bouton
// « Feuille des dimensions ». Échap et la case de fermeture la ferment sans rien dire d'un
// nombre tapé et pas encore validé.

#include <QDialog>
#include <QHash>
#include <QList>

class Messages;
class QLineEdit;
class QPushButton;

class Frm_FenetresDonnees : public QDialog {
    Q_OBJECT
public:
    explicit Frm_FenetresDonnees(Messages& messages, QWidget* parent = nullptr);
    ~Frm_FenetresDonnees() override;

    // `Text1(0)` à `Text1(18)`.
    QLineEdit* caseTexte(int i) const { return m_cases.at(i); }
    QPushButton* validation() const { return m_validation; }

    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void calcule();

    QList<QLineEdit*> m_cases;
    // Le nombre que garde chaque case de nombre, écrit avec le point.
    QHash<QLineEdit*, QString> m_gardés;
    QList<QLineEdit*> m_masques; // Z1, X1, X2, Z2, Z3, X3, X5, X4, Z4
    QPushButton* m_validation = nullptr;
};

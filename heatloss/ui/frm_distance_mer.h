#pragma once
// `Frm_DistanceMer` : le petit dialogue modal qui demande la distance du site à la mer
// quand le site est dans un département côtier. Il n'exige qu'une chose : que la boîte
// ne soit pas vide. « OK » ou Entrée le valident ; le fermer par sa barre de titre, par
// Alt+F4 ou par Échap ne dit aucune distance, qui compte alors pour 0 km
// (`DistanceMerRépondue`, heatloss/temperature_exterieure.h).

#include "core/demande.h"

#include <QDialog>
#include <QString>

#include <optional>

class Messages;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_DistanceMer : public QDialog {
    Q_OBJECT
public:
    explicit Frm_DistanceMer(Messages& messages, QWidget* parent = nullptr);

    // Le texte tapé.
    QString distance() const;

    // Montre le dialogue modal : le texte validé, rien quand il est fermé sans valider.
    static std::optional<QString> demande(Messages& messages, QWidget* parent);

    // Contrôles, pour les tests.
    QLineEdit* boîte() const { return m_text1; }
    QPushButton* boutonOk() const { return m_command1; }

private:
    // « OK » : une boîte vide est refusée par un message, le dialogue reste ouvert.
    void Command1_Click();

    Messages& m_messages;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
};

// La question de la distance à la mer posée par ce dialogue.
class DemandeDistanceMerQt : public Demande<QString> {
public:
    DemandeDistanceMerQt(Messages& messages, QWidget* parent) : m_messages(messages), m_parent(parent) {}
    std::optional<QString> demande() override { return Frm_DistanceMer::demande(m_messages, m_parent); }

private:
    Messages& m_messages;
    QWidget* m_parent;
};

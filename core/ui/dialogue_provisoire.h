#pragma once
// Dialogue provisoire : tient la place d'une fenêtre d'identification qui n'existe pas
// encore. Il dit ce qui est gardé et se ferme par « OK » ; l'élément reste tel qu'il est.
// Jamais une impasse : la touche Échap et la case de fermeture le ferment aussi.

#include <QDialog>

class QLabel;

class DialogueProvisoire : public QDialog {
    Q_OBJECT
public:
    DialogueProvisoire(const QString& titre, const QString& texte, QWidget* parent = nullptr);

    QString texte() const;

private:
    QLabel* m_texte = nullptr;
};

// Montre le dialogue, modal, et attend sa fermeture.
void MontreDialogueProvisoire(QWidget* parent, const QString& titre, const QString& texte);

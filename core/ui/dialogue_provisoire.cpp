/*
 * Builds a small modal message box, a wrapped text above an OK button, and offers a blocking call
 * that shows it.
 */
#include "core/ui/dialogue_provisoire.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogueProvisoire::DialogueProvisoire(const QString& titre, const QString& texte, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogueProvisoire"));
    setWindowTitle(titre);
    setModal(true);
    auto* disposition = new QVBoxLayout(this);
    m_texte = new QLabel(texte, this);
    m_texte->setWordWrap(true);
    m_texte->setMinimumWidth(360);
    disposition->addWidget(m_texte);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Sets the label explicitly, so it doesn't depend on Qt's translation or the platform style.
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    // accept() hides the dialog and ends the exec() loop.
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    disposition->addWidget(boutons);
}

QString DialogueProvisoire::texte() const
{
    return m_texte->text();
}

void MontreDialogueProvisoire(QWidget* parent, const QString& titre, const QString& texte)
{
    // Lives on the stack: exec() returns only once the dialog is closed, and its result is
    // ignored.
    DialogueProvisoire dialogue(titre, texte, parent);
    dialogue.exec();
}

#include "editor/ui/fenetres_editeur_qt.h"

#include "core/messages.h"
#include "editor/impression.h"
#include "editor/ui/impression_qt.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

FenetresEditeurQt::FenetresEditeurQt(Messages& messages, QWidget* parent, std::function<QSize()> tailleCanevas)
    : m_messages(messages)
    , m_parent(parent)
    , m_tailleCanevas(std::move(tailleCanevas))
{
}

void FenetresEditeurQt::imprimePlan(const DessinPage& dessin)
{
    const QSize taille = m_tailleCanevas ? m_tailleCanevas() : QSize();
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageOrientation(PageAlItalienne(QSizeF(taille)) ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    QPrintDialog dialogue(&imprimante, m_parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    if (!ImprimePage(imprimante, taille, dessin))
        m_messages.information(MessageEchecImpression(), IcôneMessage::Exclamation, QStringLiteral("Imprimer"));
}

QString FenetresEditeurQt::MessageEchecImpression()
{
    return QStringLiteral("Le plan n'a pas pu être imprimé : vérifier l'imprimante choisie, puis recommencer.");
}

#include "editor/ui/fenetres_editeur_qt.h"

#include "core/messages.h"
#include "core/ui/dialogue_provisoire.h"
#include "editor/impression.h"
#include "editor/ui/impression_qt.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

FenêtresÉditeurQt::FenêtresÉditeurQt(Messages& messages, QWidget* parent, std::function<QSize()> tailleCanevas)
    : m_messages(messages)
    , m_parent(parent)
    , m_tailleCanevas(std::move(tailleCanevas))
{
}

void FenêtresÉditeurQt::imprimePlan(const DessinPage& dessin)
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
        m_messages.information(MessageÉchecImpression(), IcôneMessage::Exclamation, QStringLiteral("Imprimer"));
}

QString FenêtresÉditeurQt::MessageÉchecImpression()
{
    return QStringLiteral("Le plan n'a pas pu être imprimé : vérifier l'imprimante choisie, puis recommencer.");
}

void FenêtresÉditeurQt::montreDialogueTube(int k)
{
    MontreDialogueProvisoire(m_parent, QStringLiteral("Identification des boucles"), TexteProvisoireTube(k));
}

QString FenêtresÉditeurQt::TexteProvisoireTube(int k)
{
    return QStringLiteral("Le tube n° %1 est enregistré tel qu'il est tracé. Son nom de boucle, son matériau et "
                          "son diamètre se donneront dans la fenêtre d'identification des boucles, qui n'est pas "
                          "encore disponible.")
        .arg(k);
}

/*
 * Opens the editor's windows on behalf of the session and hands their results back. Printing, the
 * tube dialog and text entry are modal: each runs with exec() on a local object and is gone when
 * its method returns. The scale window instead stays open beside the canvas and deletes itself on
 * closing. A QPointer follows it, so the methods that touch it test the pointer first, and a later
 * request builds a new window.
 */
#include "editor/ui/fenetres_editeur_qt.h"

#include "core/messages.h"
#include "core/ui/impression_sans_imprimante.h"
#include "editor/impression.h"
#include "editor/session_editeur.h"
#include "editor/ui/frm_dessin_echelle.h"
#include "editor/ui/frm_texte.h"
#include "editor/ui/frm_tubes_identification.h"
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

// The scale window belongs to the parent widget, not to this object, so it could outlive it.
// Closing it this way keeps its closing from calling the session during destruction.
FenêtresÉditeurQt::~FenêtresÉditeurQt()
{
    if (m_échelle)
        m_échelle->fermeSansTerminer();
}

void FenêtresÉditeurQt::imprimePlan(const DessinPage& dessin)
{
    // Without the callback the size is invalid, and ImprimePage returns false before drawing
    // anything.
    const QSize taille = m_tailleCanevas ? m_tailleCanevas() : QSize();
    const ÉtudeImprimée étude = m_étudeImprimée ? m_étudeImprimée() : ÉtudeDuDessin({}, QDate::currentDate());
    const QString document = QStringLiteral("Plan");
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageOrientation(PageAlItalienne(QSizeF(taille)) ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    // Sans imprimante, le plan va dans un fichier PDF.
    if (AucuneImprimante()) {
        if (!ChoisitFichierPdf(imprimante, m_parent, document, étude))
            return;
    } else {
        imprimante.setDocName(NomDocumentImprimé(étude, document));
        QPrintDialog dialogue(&imprimante, m_parent);
        dialogue.setWindowTitle(QStringLiteral("Imprimer"));
        if (dialogue.exec() != QDialog::Accepted)
            return;
    }
    QString erreurFichier;
    // An empty erreurFichier means the failure did not come from writing a file, so the general
    // printer message is shown instead.
    if (!ImprimePage(imprimante, taille, dessin, EnTêteImpression(étude), &erreurFichier))
        m_messages.information(erreurFichier.isEmpty()
                                   ? MessageÉchecImpression()
                                   : QStringLiteral("Le plan n'a pas été imprimé. %1").arg(erreurFichier),
                               IcôneMessage::Exclamation, QStringLiteral("Imprimer"));
}

QString FenêtresÉditeurQt::MessageÉchecImpression()
{
    return QStringLiteral("Le plan n'a pas pu être imprimé : vérifier l'imprimante choisie, puis recommencer.");
}

void FenêtresÉditeurQt::montreDialogueTube(IdentificationBoucle& boucle)
{
    Frm_TubesIdentification dialogue(boucle, m_parent);
    dialogue.exec();
}

std::optional<QString> FenêtresÉditeurQt::montreSaisieTexte(double x, double y, const QString& texte)
{
    Frm_Texte fenêtre(m_parent, &m_messages);
    fenêtre.fixeTexte(texte);
    if (m_versÉcran)
        fenêtre.move(m_versÉcran(x, y));
    // A cancelled entry gives nullopt, which the caller can tell from an accepted empty text.
    if (fenêtre.exec() != QDialog::Accepted)
        return std::nullopt;
    return fenêtre.texte();
}

void FenêtresÉditeurQt::montreÉchelleFond()
{
    if (!m_échelle) {
        // The callbacks copy the session pointer as it is now: a session connected later does not
        // reach a window already open, and this one must live as long as the window can call it.
        SessionÉditeur* session = m_session;
        auto valide = [session](QString& mesurée, QString& adaptée) {
            if (session)
                session->ValideNouvelleDimension(mesurée, adaptée);
        };
        auto termine = [session] {
            if (session)
                session->TermineÉchelle();
        };
        const QColor fond = m_couleurInterface ? m_couleurInterface() : QColor(Qt::white);
        m_échelle = new Frm_DessinEchelle(valide, termine, fond, m_parent, &m_messages);
    }
    m_échelle->show();
    m_échelle->raise();
}

void FenêtresÉditeurQt::écritDimensionMesurée(const QString& texte)
{
    // A measurement that arrives while no window is open is dropped.
    if (m_échelle)
        m_échelle->ecritDimensionMesuree(texte);
}

void FenêtresÉditeurQt::fermeÉchelleFond()
{
    if (m_échelle)
        m_échelle->fermeSansTerminer();
}

#include "core/ui/impression_sans_imprimante.h"

#include "core/fichiers.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool AucuneImprimante()
{
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

bool ChoisitFichierPdf(QPrinter& imprimante, QWidget* parent, const QString& document, const ÉtudeImprimée& étude)
{
    imprimante.setDocName(NomDocumentImprimé(étude, document));
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(FichierPdfProposé(étude, document, QDir::homePath()));
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    return dialogue.exec() == QDialog::Accepted;
}

QRectF PeintEnTêteImpression(QPainter& peintre, const QRectF& zone, const QString& texte)
{
    if (texte.isEmpty())
        return zone;
    QFont police = peintre.font();
    police.setPointSizeF(10);
    peintre.save();
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    const QFontMetricsF mesure(police, peintre.device());
    const QRectF ligne(zone.left(), zone.top(), zone.width(), mesure.height());
    peintre.drawText(ligne, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     mesure.elidedText(texte, Qt::ElideMiddle, zone.width()));
    peintre.restore();
    const double sous = ligne.height() * 1.5;
    return zone.adjusted(0, sous, 0, 0);
}

namespace {

// La page sous les marges de `appareil`, en pixels de sa résolution `résolution`.
QRectF ZonePage(const QPagedPaintDevice& appareil, int résolution)
{
    return QRectF(QPointF(0, 0), appareil.pageLayout().paintRectPixels(résolution).size());
}

} // namespace

bool ImprimeUnePage(QPrinter& imprimante, const std::function<void(QPainter&, const QRectF& zone)>& peint,
                    QString* erreurFichier)
{
    QPainter peintre;
    if (imprimante.outputFormat() != QPrinter::PdfFormat || imprimante.outputFileName().isEmpty()) {
        if (!peintre.begin(&imprimante))
            return false;
        peint(peintre, ZonePage(imprimante, imprimante.resolution()));
        return peintre.end();
    }
    // Le moteur PDF de Qt écrit son fichier au fil de l'eau sans en vérifier les écritures :
    // sur un disque plein, il laissait un fichier coupé ou vide sans rien dire. La page est
    // faite en mémoire, avec la mise en page et la résolution choisies, puis enregistrée.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setPdfVersion(imprimante.pdfVersion());
        pdf.setTitle(imprimante.docName());
        pdf.setCreator(imprimante.creator());
        pdf.setResolution(imprimante.resolution());
        pdf.setPageLayout(imprimante.pageLayout());
        if (!peintre.begin(&pdf))
            return false;
        peint(peintre, ZonePage(pdf, pdf.resolution()));
        if (!peintre.end())
            return false;
    }
    return EnregistreFichier(imprimante.outputFileName(), tampon.data(), erreurFichier);
}

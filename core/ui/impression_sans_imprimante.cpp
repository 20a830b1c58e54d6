#include "core/ui/impression_sans_imprimante.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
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

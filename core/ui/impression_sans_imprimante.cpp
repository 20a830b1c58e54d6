#include "core/ui/impression_sans_imprimante.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool AucuneImprimante()
{
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

bool ChoisitFichierPdf(QPrinter& imprimante, QWidget* parent, const QString& document)
{
    imprimante.setDocName(document);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QDir::home().filePath(document + QStringLiteral(".pdf")));
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    return dialogue.exec() == QDialog::Accepted;
}

#include "core/impression_etude.h"

#include <QDir>
#include <QFileInfo>

ÉtudeImprimée ÉtudeDuDessin(const QString& cheminDessin, const QDate& date)
{
    ÉtudeImprimée étude;
    étude.date = date;
    if (cheminDessin.trimmed().isEmpty())
        return étude;
    const QFileInfo info(cheminDessin);
    étude.nom = info.completeBaseName();
    étude.dossier = info.absolutePath();
    return étude;
}

QString EnTêteImpression(const ÉtudeImprimée& étude)
{
    const QString date = étude.date.toString(QStringLiteral("dd/MM/yyyy"));
    if (étude.nom.isEmpty())
        return QStringLiteral("Étude non enregistrée, imprimée le %1").arg(date);
    return QStringLiteral("Étude « %1 », imprimée le %2").arg(étude.nom, date);
}

QString NomDocumentImprimé(const ÉtudeImprimée& étude, const QString& document)
{
    return (étude.nom.isEmpty() ? QStringLiteral("Dessin") : étude.nom) + QStringLiteral(" - ") + document;
}

QString FichierPdfProposé(const ÉtudeImprimée& étude, const QString& document, const QString& dossierParDéfaut)
{
    const QDir dossier(étude.dossier.isEmpty() ? dossierParDéfaut : étude.dossier);
    const QString base = NomDocumentImprimé(étude, document);
    QString chemin = dossier.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(chemin) && n < 10000; ++n)
        chemin = dossier.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return chemin;
}

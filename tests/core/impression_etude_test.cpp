// Ce qu'une impression porte de l'étude : l'en-tête de la page et le fichier PDF proposé.

#include "core/impression_etude.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Feeds a drawing path and a date to ÉtudeDuDessin, then checks the page header and the PDF path
// derived from the result. Two temporary folders stand for the drawing's own folder and the
// personal one, so a path landing in the wrong folder shows. Each case creates its existing files
// before asking for a proposal and removes them afterwards, because the saved-drawing cases share
// one folder.
TEST(ImpressionEtude, EnTêteEtFichierProposé)
{
    QTemporaryDir dossier, personnel;
    ASSERT_TRUE(dossier.isValid() && personnel.isValid());
    const QDate jour(2026, 12, 17);
    // The name has two dots on purpose: only the last suffix goes, so "Maison Dupont.rez.vec"
    // gives "Maison Dupont.rez".
    const QString dessin = dossier.filePath(QStringLiteral("Maison Dupont.rez.vec"));
    struct Cas {
        const char* nom;
        QString cheminDessin;
        // With the plain name and « (2) » both taken, the proposal must move on to « (3) ».
        QStringList existants; // dans le dossier où le fichier est proposé
        QString entête;
        QString proposé;
    };
    const Cas cas[] = {
        {"étude enregistrée", dessin, {}, QStringLiteral("Étude « Maison Dupont.rez », imprimée le 17/12/2026"),
         dossier.filePath(QStringLiteral("Maison Dupont.rez - Plan.pdf"))},
        {"le plan déjà imprimé deux fois", dessin,
         {QStringLiteral("Maison Dupont.rez - Plan.pdf"), QStringLiteral("Maison Dupont.rez - Plan (2).pdf")},
         QStringLiteral("Étude « Maison Dupont.rez », imprimée le 17/12/2026"),
         dossier.filePath(QStringLiteral("Maison Dupont.rez - Plan (3).pdf"))},
        {"étude pas encore enregistrée", QStringLiteral("  "), {},
         QStringLiteral("Étude non enregistrée, imprimée le 17/12/2026"),
         personnel.filePath(QStringLiteral("Dessin - Plan.pdf"))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ÉtudeImprimée étude = ÉtudeDuDessin(c.cheminDessin, jour);
        // A path made of blanks counts as no path, hence the trim before choosing the folder.
        const QString ici = c.cheminDessin.trimmed().isEmpty() ? personnel.path() : dossier.path();
        for (const QString& f : c.existants) {
            QFile fichier(ici + u'/' + f);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(EnTêteImpression(étude), c.entête);
        EXPECT_EQ(FichierPdfProposé(étude, QStringLiteral("Plan"), personnel.path()), c.proposé);
        for (const QString& f : c.existants)
            QFile::remove(ici + u'/' + f);
    }
}

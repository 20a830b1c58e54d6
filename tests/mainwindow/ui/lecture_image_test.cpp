// La taille des images de fond lue par les lecteurs d'images de Qt : BMP, PNG et JPEG, une
// copie renommée « rdc.bmp(1) », un fichier qui n'est pas une image.

#include "mainwindow/ui/lecture_image_qt.h"

#include "core/messages.h"
#include "core/plan_model.h"
#include "mainwindow/import_image.h"
#include "mainwindow/etude.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LectureImage, FormatsCourantsEtCopieRenommée)
{
    QTemporaryDir dossier;
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        SCOPED_TRACE(format);
        const QString chemin = dossier.filePath(QStringLiteral("plan.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(image.save(chemin, format));
        EXPECT_EQ(TailleImageQt(chemin), std::optional<QSize>(QSize(300, 200)));
        // La copie nommée comme l'import la nomme quand le nom est pris.
        const QString copie = chemin + QStringLiteral("(1)");
        ASSERT_TRUE(QFile::copy(chemin, copie));
        EXPECT_EQ(TailleImageQt(copie), std::optional<QSize>(QSize(300, 200)));
    }
    QFile texte(dossier.filePath(QStringLiteral("faux.bmp")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("ceci n'est pas une image");
    texte.close();
    EXPECT_EQ(TailleImageQt(texte.fileName()), std::nullopt);
    EXPECT_EQ(TailleImageQt(dossier.filePath(QStringLiteral("absent.png"))), std::nullopt);
}

TEST(LectureImage, ImportDUneGrandeImage)
{
    // Une image de 3000 × 2000 pixels importée au zoom 5 : 9000 × 6000 unités (sa mise à
    // l'échelle au-delà de 16 bits est vue avec l'éditeur).
    QTemporaryDir programme, ailleurs;
    const QByteArray ancien = qgetenv("OMBRELIS_DOSSIER");
    qputenv("OMBRELIS_DOSSIER", programme.path().toUtf8());
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString source = ailleurs.filePath(QStringLiteral("rdc.bmp"));
    ASSERT_TRUE(image.save(source, "BMP"));

    ModèlePlan plan;
    plan.vue.fixeZoom(5);
    MessagesScriptés messages;
    DemandeScriptée<QString, DialogueFichier> dialogues({source});
    ASSERT_EQ(ImportImage(plan, dialogues, TailleImageQt, messages), IssueImportImage::Importée);
    EXPECT_EQ(plan.ImageFondLargeur, 9000);
    EXPECT_EQ(plan.ImageFondHauteur, 6000);
    EXPECT_EQ(TailleImageQt(plan.CheminImageFond), std::optional<QSize>(QSize(3000, 2000)));
    qputenv("OMBRELIS_DOSSIER", ancien);
}

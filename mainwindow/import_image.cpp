/*
 * Takes an image from the file dialog to its place behind the plan. The file is first measured,
 * then its name is checked, then it is copied, and only after the last possible refusal are the
 * plan's background fields set. Each refusal shows one message and leaves the plan as it was;
 * giving up in the dialog is silent. The message texts are built by separate functions at the end,
 * which take the file name and, where useful, the characters or the cause to blame.
 */
#include "mainwindow/import_image.h"

#include "core/caracteres_fichier.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/surface_dessin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Les caractères du nom que le dessin ne relit pas dans le chemin de son image de fond :
// « \\ » (le séparateur des chemins enregistrés), « : » et les caractères de contrôle, que
// le dossier des images refuse dans un nom (`DossierProgramme::nomSûr`).
QStringList CaractèresNomRefusés(const QString& nom)
{
    QStringList refusés;
    // Each offending character is listed once, in order of first appearance: "a:b:c" gives a
    // single ":".
    for (const QChar c : nom)
        if ((c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F) && !refusés.contains(QString(c)))
            refusés << QString(c);
    return refusés;
}

} // namespace

QString CheminCopieLibre(const QString& dossier, const QString& nom)
{
    const QDir d(dossier);
    QString chemin = d.filePath(nom);
    // The suffix is always added to the original name, not to the previous attempt, so numbers do
    // not pile up: after "rdc.bmp(1)" comes "rdc.bmp(2)", not "rdc.bmp(1)(2)".
    for (int n = 1; QFileInfo::exists(chemin); ++n)
        chemin = d.filePath(nom + u'(' + QString::number(n) + u')');
    return chemin;
}

DialogueFichier DialogueImportImage()
{
    DialogueFichier d;
    d.genre = DialogueFichier::Genre::Ouvrir;
    // Description and patterns alternate, separated by "|". The filter only helps the choice;
    // whether the file is an image is decided later by reading its size.
    d.filtre = QStringLiteral("Dessin (*.bmp *.png *.jpg *.jpeg)|*.bmp;*.png;*.jpg;*.jpeg|Dessin (*.bmp)|*.bmp");
    d.indiceFiltre = 1;
    return d;
}

IssueImportImage ImportImage(ModèlePlan& plan, DemandeFichier& dialogues, const LectureTailleImage& lecture,
                             Messages& messages)
{
    const std::optional<QString> source = dialogues.demande(DialogueImportImage());
    // No answer and an empty path both count as giving up, so no message is shown.
    if (!source || source->isEmpty())
        return IssueImportImage::Annulée;
    const QString nom = QFileInfo(*source).fileName();

    // The reader may be an empty function, and calling one would throw. Without a reader, the file
    // is refused like an unreadable image, as is a size with a zero or negative side.
    const std::optional<QSize> pixels = lecture ? lecture(*source) : std::nullopt;
    if (!pixels || pixels->width() <= 0 || pixels->height() <= 0) {
        messages.information(TextesImportImage::PasUneImage(nom), IcôneMessage::Critique, TextesImportImage::Titre());
        return IssueImportImage::Refusée;
    }
    // Le dessin ne garde que le nom de la copie, relu sous « DessinPlans » : il doit être
    // un simple nom, sans « \ » (le séparateur des chemins enregistrés).
    const QString dossier = DossierProgramme::chemin(QStringLiteral("\\DessinPlans"));
    // The name can be refused although none of the listed characters is in it; the list is then
    // empty and the message uses its shorter form.
    if (!DossierProgramme::nomSûr(nom) || nom.contains(u'\\')) {
        messages.information(TextesImportImage::NomRefusé(nom, CaractèresNomRefusés(nom)), IcôneMessage::Critique,
                             TextesImportImage::Titre());
        return IssueImportImage::Refusée;
    }
    // Le dessin s'écrit en Windows-1252 : un nom qui y perdrait un caractère (« ? » à sa
    // place) ne retrouverait plus sa copie à la réouverture.
    if (const QStringList hors = CaractèresHorsFichier(nom); !hors.isEmpty()) {
        messages.information(TextesImportImage::NomHorsDuDessin(nom, hors), IcôneMessage::Critique,
                             TextesImportImage::Titre());
        return IssueImportImage::Refusée;
    }
    // The name checks are done by now, so a refused name leaves nothing on disk.
    const QString cible = CheminCopieLibre(dossier, nom);
    QString cause;
    // The copy is tried only once the folder is there, and both steps report through the same
    // variable, so the message gives the cause of the one that failed.
    if (!CréeDossier(dossier, &cause) || !CopieFichierEntier(*source, cible, false, &cause)) {
        messages.information(TextesImportImage::CopieImpossible(nom, dossier, cause), IcôneMessage::Critique,
                             TextesImportImage::Titre());
        return IssueImportImage::Refusée;
    }

    // Twips en unités du plan ; le coin haut et gauche du canevas visible.
    const double zoom = plan.vue.Zoom();
    // At zoom 2, an image 800 pixels wide takes 800 * 15 / 2 = 6000 plan units. A very small zoom
    // can push the result beyond 32 bits, in which case there is no value.
    const std::optional<qint32> largeur = EnEntier32(pixels->width() * TwipsParPixel / zoom);
    const std::optional<qint32> hauteur = EnEntier32(pixels->height() * TwipsParPixel / zoom);
    if (!largeur || !hauteur) {
        // The copy already exists at this point; it is removed so that this refusal does not leave
        // an unused file behind.
        QFile::remove(cible);
        messages.information(TextesImportImage::PasUneImage(nom), IcôneMessage::Critique, TextesImportImage::Titre());
        return IssueImportImage::Refusée;
    }
    // From here on nothing can refuse the import, so the path, size and position change together.
    plan.CheminImageFond = cible;
    plan.ImageFondLargeur = *largeur;
    plan.ImageFondHauteur = *hauteur;
    // One unit at the current zoom, rounded to a whole number, then shifted by the scroll offsets:
    // at zoom 1 with a horizontal offset of 300, the left edge is 1 - 300 = -299.
    const double origine = double(ArrondiPair(1 / zoom));
    plan.ImageFondX = float(origine - plan.vue.DéfilementH);
    plan.ImageFondY = float(origine - plan.vue.DéfilementV);
    return IssueImportImage::Importée;
}

namespace TextesImportImage {

QString PasUneImage(const QString& nom)
{
    // Also used when the size of a readable image does not fit the plan's 32-bit fields.
    return QStringLiteral("Le fichier « %1 » n'est pas une image lisible (BMP, PNG ou JPEG). L'image de fond n'a "
                          "pas changé.")
        .arg(nom);
}

QString NomRefusé(const QString& nom, const QStringList& caractères)
{
    if (caractères.isEmpty())
        return QStringLiteral("Le nom du fichier « %1 » ne peut pas être gardé dans le dessin. Renommer le fichier, "
                              "puis recommencer l'import. L'image de fond n'a pas changé.")
            .arg(nom);
    // The second placeholder agrees in number with the list, and the third names the characters.
    // All three are replaced in one call, so a "%2" in the file name stays intact.
    return QStringLiteral("Le nom du fichier « %1 » ne peut pas être gardé dans le dessin : il tient %2 %3, que le "
                          "dessin ne relit pas dans le nom de son image de fond (elle serait perdue à sa "
                          "réouverture). Renommer le fichier, puis recommencer l'import. L'image de fond n'a pas "
                          "changé.")
        .arg(nom, caractères.size() == 1 ? QStringLiteral("le caractère") : QStringLiteral("les caractères"),
             CaractèresNommés(caractères));
}

QString NomHorsDuDessin(const QString& nom, const QStringList& caractères)
{
    return QStringLiteral("Le nom du fichier « %1 » ne peut pas être gardé dans le dessin : le fichier du dessin "
                          "s'écrit en Windows-1252, qui n'a pas %2 %3. Renommer le fichier, puis recommencer "
                          "l'import. L'image de fond n'a pas changé.")
        .arg(nom, caractères.size() == 1 ? QStringLiteral("le caractère") : QStringLiteral("les caractères"),
             CaractèresNommés(caractères));
}

QString CopieImpossible(const QString& nom, const QString& dossier, const QString& cause)
{
    return QStringLiteral("L'image « %1 » n'a pas pu être copiée dans le dossier « %2 » (%3). L'image de fond n'a "
                          "pas changé.")
        .arg(nom, QDir::toNativeSeparators(dossier), cause);
}

QString Titre()
{
    return QStringLiteral("Vestrane.");
}

} // namespace TextesImportImage

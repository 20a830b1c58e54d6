/*
 * Turns names into library paths and decides which names and paths are accepted. RefusNom judges a
 * single typed name and words the refusal. Chemin joins names under the library folder and returns
 * the path only if SousLaBibliothèque, which compares both sides in canonical form, finds it below
 * that folder.
 */
#include "floorheating/bibliotheque_planchers.h"

#include "core/dossier_programme.h"

#include <QDir>
#include <QFileInfo>

namespace BibliothèquePlanchers {

QString dossier()
{
    return DossierProgramme::chemin(QStringLiteral("\\Planchers Chauffants"));
}

QString RefusNom(const QString& nom)
{
    QString sansBlancs = nom;
    sansBlancs.remove(u' ');
    if (sansBlancs.isEmpty())
        return QStringLiteral("Le nom ne peut pas être vide.");
    bool contrôle = false;
    for (QChar c : nom)
        contrôle = contrôle || c.unicode() < 0x20 || c.unicode() == 0x7F;
    if (contrôle || nom.contains(u'/') || nom.contains(u'\\') || nom.contains(QStringLiteral(".."))
        || nom.contains(u':') || nom.contains(u'"') || !DossierProgramme::nomSûr(nom)) {
        // A name holding a control character is shown as « … », so that the character does not
        // reach the message.
        return QStringLiteral("Le nom « %1 » ne peut pas servir de nom de dossier ou de fichier : il ne doit "
                              "contenir ni « / », ni « \\ », ni « .. », ni « : », ni guillemet, ni caractère "
                              "de contrôle.")
            .arg(contrôle ? QStringLiteral("…") : nom);
    }
    return QString();
}

std::optional<QString> Chemin(const QString& dossierBibliothèque, const QStringList& noms)
{
    QString chemin = QDir::cleanPath(dossierBibliothèque);
    for (const QString& n : noms) {
        if (!DossierProgramme::nomSûr(n) || n.contains(u'/') || n.contains(u'\\'))
            return std::nullopt;
        chemin += u'/' + n;
    }
    // With no names the path is the library folder itself, which does not count as below itself,
    // so nothing is returned.
    if (!SousLaBibliothèque(dossierBibliothèque, chemin))
        return std::nullopt;
    return chemin;
}

namespace {
// Forme canonique d'un chemin : ce qui existe résolu, le reste ajouté tel quel.
QString Canonique(const QString& chemin)
{
    QString existant = QDir::cleanPath(chemin);
    QString reste;
    // Climbs to the nearest existing folder: for « /lib/Bois/a.txt » where only « /lib » exists,
    // `reste` becomes « /Bois/a.txt » and « /lib » alone is resolved.
    while (!existant.isEmpty() && !QFileInfo::exists(existant)) {
        const qsizetype barre = existant.lastIndexOf(u'/');
        if (barre <= 0)
            return QDir::cleanPath(chemin);
        reste.prepend(existant.mid(barre));
        existant = existant.left(barre);
    }
    const QString résolu = QFileInfo(existant).canonicalFilePath();
    return résolu.isEmpty() ? QDir::cleanPath(chemin) : résolu + reste;
}
} // namespace

bool SousLaBibliothèque(const QString& dossierBibliothèque, const QString& chemin)
{
    const QString racine = Canonique(dossierBibliothèque);
    const QString c = Canonique(chemin);
    // The added « / » keeps « /lib2 » from passing as part of « /lib ».
    return c.startsWith(racine + u'/') && !c.mid(racine.size()).contains(QStringLiteral("/../"));
}

} // namespace BibliothèquePlanchers

/*
 * Locates the folder shared by the suite, completes it from the shipped data and builds paths
 * beneath it. The root is not cached: each call to racine reads the environment again, so path
 * building and the startup copy both follow its current value. Paths fixed in code go through
 * chemin, while names from data must pass nomSûr before they are joined.
 */
#include "core/dossier_programme.h"

#include "core/fichiers.h"
#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DossierProgramme {

QString racine()
{
    const QString env = qEnvironmentVariable("OMBRELIS_DOSSIER");
    // A relative value is resolved against the current directory at the time of the call.
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    const QString données = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(données + QStringLiteral("/Ombrelis"));
}

QString donnéesLivrées()
{
    QStringList candidats;
    // applicationDirPath needs an application object, so without one these two candidates are left
    // out.
    if (QCoreApplication::instance()) {
        candidats << QCoreApplication::applicationDirPath() + QStringLiteral("/donnees");
        // Une installation : bin/ombrelis et share/ombrelis-donnees.
        candidats << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ombrelis-donnees");
    }
#ifdef OMBRELIS_DONNEES_SOURCE
    candidats << QStringLiteral(OMBRELIS_DONNEES_SOURCE);
#endif
    for (const QString& c : candidats)
        if (QFileInfo(c).isDir())
            return QDir::cleanPath(c);
    return {};
}

bool prépare(QString* erreur)
{
    const QString dossier = racine();
    QString cause;
    if (!CréeDossier(dossier, &cause)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier programme « %1 » (%2).").arg(dossier, cause);
        return false;
    }
    // Chaque démarrage complète le dossier de ce qui lui manque encore des données livrées
    // (un premier démarrage sur un disque plein n'en a copié qu'une partie).
    const QString livré = donnéesLivrées();
    // No shipped folder counts as success: the program folder exists by now and there is nothing
    // to complete it from.
    if (livré.isEmpty())
        return true;
    return copieManquants(livré, dossier, erreur);
}

void prépareAuDémarrage(Messages& messages, const QString& titre)
{
    QString erreur;
    if (!prépare(&erreur))
        messages.information(erreur, IcôneMessage::Critique, titre);
}

QString chemin(const QString& relatif)
{
    QString r = relatif;
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/'))
        r.remove(0, 1);
    return racine() + u'/' + r;
}

bool nomSûr(const QString& nom)
{
    if (nom.isEmpty() || nom == u"." || nom == u"..")
        return false;
    // Only the whole names . and .. are refused above; a..b passes, whereas C:x is stopped here by
    // its colon.
    for (QChar c : nom) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    if (nom.trimmed().isEmpty())
        return false;
    return true;
}

std::optional<QString> joint(const QString& dossier, const QString& nom)
{
    if (!nomSûr(nom))
        return std::nullopt;
    return QDir::cleanPath(dossier) + u'/' + nom;
}

std::optional<QString> jointNoms(const QStringList& noms)
{
    QString r = racine();
    // One refused name rejects the whole path, and an empty list yields the root itself.
    for (const QString& n : noms) {
        if (!nomSûr(n))
            return std::nullopt;
        r += u'/' + n;
    }
    return r;
}

} // namespace DossierProgramme

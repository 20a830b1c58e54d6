#include "core/dossier_programme.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DossierProgramme {

QString racine()
{
    const QString env = qEnvironmentVariable("OMBRELIS_DOSSIER");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    const QString données = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(données + QStringLiteral("/Ombrelis"));
}

QString donnéesLivrées()
{
    QStringList candidats;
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

bool copieManquants(const QString& source, const QString& cible, QString* erreur)
{
    const QDir dossierSource(source);
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QString dernierDossier;
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString relatif = dossierSource.relativeFilePath(fichier);
        const QString destination = cible + u'/' + relatif;
        if (QFileInfo::exists(destination))
            continue;
        // Copie par lecture et écriture : le dossier livré compte des milliers de petits
        // fichiers (données météo), que `QFile::copy` copierait trente fois plus
        // lentement. Une copie interrompue est retirée.
        const QString dossier = QFileInfo(destination).absolutePath();
        bool copié = dossier == dernierDossier || QDir().mkpath(dossier);
        if (copié) {
            dernierDossier = dossier;
            QFile lu(fichier);
            QFile écrit(destination);
            copié = lu.open(QIODevice::ReadOnly) && écrit.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            if (copié) {
                const QByteArray octets = lu.readAll();
                copié = écrit.write(octets) == octets.size() && écrit.flush();
                if (!copié)
                    écrit.remove();
            }
        }
        if (!copié) {
            if (erreur)
                *erreur = QStringLiteral("Impossible de copier « %1 » dans le dossier programme « %2 ».")
                              .arg(relatif, cible);
            return false;
        }
    }
    return true;
}

bool prépare(QString* erreur)
{
    const QString dossier = racine();
    const bool neuf = !QFileInfo(dossier).isDir()
        || QDir(dossier).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (!QDir().mkpath(dossier)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier programme « %1 ».").arg(dossier);
        return false;
    }
    // Un dossier donné par $OMBRELIS_DOSSIER n'est rempli que s'il est neuf ; le dossier
    // de l'utilisateur reçoit à chaque démarrage les fichiers livrés qui lui manquent.
    if (!qEnvironmentVariable("OMBRELIS_DOSSIER").isEmpty() && !neuf)
        return true;
    const QString livré = donnéesLivrées();
    if (livré.isEmpty())
        return true;
    return copieManquants(livré, dossier, erreur);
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
    for (const QString& n : noms) {
        if (!nomSûr(n))
            return std::nullopt;
        r += u'/' + n;
    }
    return r;
}

} // namespace DossierProgramme

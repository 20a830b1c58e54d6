#include "core/fichiers.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Retire les restes des enregistrements interrompus de `chemin`. QSaveFile écrit le
// fichier temporaire « <fichier>.XXXXXX » (six lettres tirées au hasard parmi les
// majuscules et les minuscules) dans le dossier du fichier, puis le renomme : un programme
// tué entre les deux le laisse. Un suffixe tout en minuscules ou tout en majuscules
// (« plan.vec.backup ») est un nom donné par l'utilisateur : il est gardé.
void retireRestesEnregistrement(const QString& chemin)
{
    // QSaveFile écrit à côté du fichier que désigne un lien symbolique.
    const QString vrai = QFileInfo(chemin).canonicalFilePath();
    const QFileInfo info(vrai.isEmpty() ? chemin : vrai);
    const QRegularExpression forme(QLatin1Char('^') + QRegularExpression::escape(info.fileName())
                                   + QStringLiteral("\\.([A-Za-z]{6})$"));
    QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nom : noms) {
        const QRegularExpressionMatch m = forme.match(nom);
        if (!m.hasMatch())
            continue;
        const QString suffixe = m.captured(1);
        if (suffixe != suffixe.toLower() && suffixe != suffixe.toUpper())
            dossier.remove(nom);
    }
}

} // namespace

bool EnregistreFichier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    const QFileInfo info(chemin);
    if (!QDir().mkpath(info.absolutePath())) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(info.absolutePath());
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'écrire le fichier « %1 » (%2).")
                          .arg(chemin, RaisonÉchecFichier(fichier, true));
        return false;
    }
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        if (erreur)
            *erreur = QStringLiteral("L'enregistrement du fichier « %1 » a échoué (%2) ; "
                                     "le fichier précédent est conservé.")
                          .arg(chemin, RaisonÉchecFichier(fichier, true));
        fichier.cancelWriting();
        return false;
    }
    retireRestesEnregistrement(chemin);
    return true;
}

bool LitFichier(const QString& chemin, QByteArray* octets, QString* erreur, qint64 tailleMax)
{
    QFile fichier(chemin);
    if (!fichier.exists()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier « %1 » est introuvable.").arg(chemin);
        return false;
    }
    if (!fichier.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'ouvrir le fichier « %1 » (%2).")
                          .arg(chemin, RaisonÉchecFichier(fichier, false));
        return false;
    }
    if (fichier.size() > tailleMax) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier « %1 » est trop gros pour être lu.").arg(chemin);
        return false;
    }
    *octets = fichier.readAll();
    return true;
}

bool LitFichierTexte(const QString& chemin, QString* texte, QString* erreur)
{
    QByteArray octets;
    if (!LitFichier(chemin, &octets, erreur))
        return false;
    *texte = DécodeTexteFichier(octets);
    return true;
}

QString RaisonÉchecFichier(const QFileDevice& fichier, bool écriture)
{
    const QFileInfo info(fichier.fileName());
    // Un chemin qui désigne un dossier : Qt le dit par une erreur d'ouverture ou
    // d'écriture, selon la classe du fichier.
    if (info.isDir())
        return QStringLiteral("c'est un dossier, pas un fichier");
    switch (fichier.error()) {
    case QFileDevice::OpenError: {
        if (!écriture) {
            if (!info.exists())
                return QStringLiteral("le fichier n'existe pas");
            if (!info.isReadable())
                return QStringLiteral("la lecture du fichier n'est pas permise");
            return QStringLiteral("le fichier ne s'ouvre pas en lecture");
        }
        const QFileInfo dossier(info.absolutePath());
        if (!dossier.isDir())
            return QStringLiteral("son dossier n'existe pas");
        if (info.exists() && !info.isWritable())
            return QStringLiteral("l'écriture du fichier n'est pas permise");
        if (!dossier.isWritable())
            return QStringLiteral("l'écriture dans son dossier n'est pas permise");
        return QStringLiteral("le fichier ne s'ouvre pas en écriture");
    }
    case QFileDevice::ReadError:
        return QStringLiteral("la lecture a échoué (support illisible ou retiré ?)");
    case QFileDevice::WriteError:
        return QStringLiteral("l'écriture a échoué (disque plein ou support retiré ?)");
    case QFileDevice::ResourceError:
        return QStringLiteral("le système manque de ressources (disque plein, trop de fichiers ouverts ?)");
    case QFileDevice::FatalError:
        return QStringLiteral("erreur grave du système de fichiers");
    case QFileDevice::AbortError:
        return QStringLiteral("l'opération a été abandonnée");
    case QFileDevice::TimeOutError:
        return QStringLiteral("le délai d'attente est dépassé");
    case QFileDevice::RemoveError:
        return QStringLiteral("le fichier ne peut pas être supprimé");
    case QFileDevice::RenameError:
        return écriture ? QStringLiteral("le fichier écrit n'a pas pu remplacer l'ancien")
                        : QStringLiteral("le fichier ne peut pas être renommé");
    case QFileDevice::PositionError:
        return QStringLiteral("la position demandée dans le fichier n'existe pas");
    case QFileDevice::ResizeError:
        return QStringLiteral("la taille du fichier ne peut pas être changée");
    case QFileDevice::PermissionsError:
        return QStringLiteral("les droits du fichier ne peuvent pas être changés");
    case QFileDevice::CopyError:
        return QStringLiteral("le fichier ne peut pas être copié");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("erreur inconnue du système de fichiers");
}

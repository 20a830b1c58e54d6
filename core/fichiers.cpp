#include "core/fichiers.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Les causes d'échec que le système donne, dites en français. Qt garde d'une écriture
// ou d'une ouverture qui échoue le texte de l'erreur du système (qt_error_string), pas
// son numéro : la cause se retrouve en comparant ce texte à celui de chaque numéro.
struct CauseSystème {
    int numéro;
    const char* texte;
};
constexpr CauseSystème causesSystème[] = {
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "le quota de disque de l'utilisateur est atteint"},
    {EFBIG, "le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou limite de taille)"},
    {EROFS, "le disque est en lecture seule"},
    {EACCES, "l'écriture n'est pas permise"},
    {EPERM, "l'opération n'est pas permise"},
    {EIO, "erreur d'entrée-sortie du disque (support défectueux ou retiré ?)"},
    {ENAMETOOLONG, "le nom du fichier est trop long"},
    {ENOENT, "son dossier n'existe pas"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier, pas un fichier"},
    {EMFILE, "trop de fichiers sont ouverts"},
    {ENFILE, "trop de fichiers sont ouverts dans le système"},
    {ENOMEM, "la mémoire manque"},
    {ETXTBSY, "le fichier est occupé"},
};

QString causeDuNuméro(int numéro)
{
    for (const CauseSystème& c : causesSystème)
        if (c.numéro == numéro)
            return QString::fromUtf8(c.texte);
    return {};
}

// La cause d'après le texte d'erreur que Qt a gardé ; vide quand il n'est celui d'aucune
// cause connue.
QString causeDuTexteQt(const QString& texte)
{
    if (texte.isEmpty())
        return {};
    for (const CauseSystème& c : causesSystème)
        if (texte == qt_error_string(c.numéro))
            return QString::fromUtf8(c.texte);
    return {};
}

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
    // Un programme limité en taille de fichier (ulimit -f) recevrait SIGXFSZ, qui l'arrête,
    // à l'écriture qui dépasse : l'écriture doit échouer et être dite, comme sur un disque
    // plein.
    std::signal(SIGXFSZ, SIG_IGN);

    const bool existait = info.exists();
    const auto échec = [&](const QString& cause) {
        if (erreur)
            *erreur = existait ? QStringLiteral("L'enregistrement du fichier « %1 » a échoué (%2) ; "
                                                "le fichier précédent est conservé.")
                                     .arg(chemin, cause)
                               : QStringLiteral("L'enregistrement du fichier « %1 » a échoué (%2) ; "
                                                "le fichier n'a pas été créé.")
                                     .arg(chemin, cause);
        return false;
    };

    QSaveFile fichier(chemin);
    // Sans tampon : chaque écriture va au système, et une écriture refusée (disque plein)
    // est vue ici ; le tampon de Qt n'était vidé qu'à la validation, qui n'en vérifiait pas
    // l'échec et remplaçait l'ancien fichier par un fichier vide ou coupé.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'écrire le fichier « %1 » (%2).")
                          .arg(chemin, RaisonÉchecFichier(fichier, true));
        return false;
    }
    // Une écriture peut n'en écrire qu'une partie (le disque se remplit en chemin) : la
    // suite est redemandée, et c'est elle qui rapporte la cause.
    qint64 écrits = 0;
    while (écrits < octets.size()) {
        const qint64 n = fichier.write(octets.constData() + écrits, octets.size() - écrits);
        if (n <= 0) {
            const QString cause = RaisonÉchecFichier(fichier, true);
            fichier.cancelWriting();
            return échec(cause);
        }
        écrits += n;
    }
    // Les blocs mis de côté par le système (disque réseau, quota) ne sont écrits qu'ici :
    // leur échec aussi garde l'ancien fichier.
    if (::fsync(fichier.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const int numéro = errno;
        fichier.cancelWriting();
        const QString cause = causeDuNuméro(numéro);
        return échec(cause.isEmpty() ? qt_error_string(numéro) : cause);
    }
    if (!fichier.commit()) {
        const QString cause = RaisonÉchecFichier(fichier, true);
        return échec(cause);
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
    // La cause que le système a donnée, quand elle est connue.
    if (fichier.error() != QFileDevice::NoError) {
        const QString cause = causeDuTexteQt(fichier.errorString());
        if (!cause.isEmpty() && !(écriture && fichier.error() == QFileDevice::OpenError
                                  && cause == causeDuNuméro(EACCES)))
            return cause;
    }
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
        return QStringLiteral("l'écriture a échoué");
    case QFileDevice::ResourceError:
        return QStringLiteral("le disque est plein");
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

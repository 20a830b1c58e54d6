#include "core/fichiers.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Les causes d'échec que le système donne, dites en français. Qt garde d'une écriture
// ou d'une ouverture qui échoue le texte de l'erreur du système (qt_error_string), pas
// son numéro : la cause se retrouve en comparant ce texte à celui de chaque numéro.
struct CauseConnue {
    int numéro;
    const char* texte;
};
constexpr CauseConnue causesConnues[] = {
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "le quota de disque de l'utilisateur est atteint"},
    {EFBIG, "le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou limite de taille)"},
    {EROFS, "le disque est en lecture seule"},
    {EACCES, "l'accès n'est pas permis"},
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

// Le numéro de l'erreur du système d'après le texte que Qt en a gardé ; 0 quand il n'est
// celui d'aucune cause connue.
int numéroDuTexteQt(const QString& texte)
{
    if (texte.isEmpty())
        return 0;
    for (const CauseConnue& c : causesConnues)
        if (texte == qt_error_string(c.numéro))
            return c.numéro;
    return 0;
}

// « l'utilisateur « dupont » » : celui à qui est le fichier (son numéro s'il n'a pas de nom).
QString propriétaire(const QFileInfo& info)
{
    const QString nom = info.owner();
    return QStringLiteral("l'utilisateur « %1 »").arg(nom.isEmpty() ? QString::number(info.ownerId()) : nom);
}

// Le droit qui manque pour lire ou écrire `info` : le fichier en lecture seule ou d'un
// autre utilisateur, son dossier où l'on ne peut pas écrire ou entrer, un disque en
// lecture seule. Vide quand aucun ne manque. Les droits sont ceux de l'utilisateur
// effectif du programme.
QString droitQuiManque(const QFileInfo& info, bool écriture)
{
    const auto refusé = [](const QString& chemin, int mode, int* numéro) {
        if (::faccessat(AT_FDCWD, QFile::encodeName(chemin).constData(), mode, AT_EACCESS) == 0)
            return false;
        *numéro = errno;
        return *numéro == EACCES || *numéro == EPERM || *numéro == EROFS;
    };
    const bool àUnAutre = info.exists() && info.ownerId() != ::geteuid();
    int numéro = 0;
    const QString dossier = info.absolutePath();
    if (refusé(dossier, X_OK, &numéro))
        return QStringLiteral("l'accès à son dossier « %1 » n'est pas permis").arg(dossier);
    if (!écriture) {
        if (info.exists() && refusé(info.absoluteFilePath(), R_OK, &numéro))
            return àUnAutre ? QStringLiteral("la lecture n'est pas permise : le fichier appartient à %1")
                                  .arg(propriétaire(info))
                            : QStringLiteral("la lecture du fichier n'est pas permise");
        return {};
    }
    if (info.exists() && refusé(info.absoluteFilePath(), W_OK, &numéro)) {
        if (numéro == EROFS)
            return CauseSystème(EROFS);
        return àUnAutre ? QStringLiteral("l'écriture n'est pas permise : le fichier appartient à %1")
                              .arg(propriétaire(info))
                        : QStringLiteral("le fichier est en lecture seule");
    }
    // Un enregistrement écrit un fichier temporaire à côté du fichier, puis le renomme : il
    // lui faut le droit d'écrire dans le dossier.
    if (refusé(dossier, W_OK, &numéro)) {
        if (numéro == EROFS)
            return CauseSystème(EROFS);
        const QFileInfo d(dossier);
        return d.ownerId() != ::geteuid()
            ? QStringLiteral("l'écriture dans son dossier « %1 » n'est pas permise : il appartient à %2")
                  .arg(dossier, propriétaire(d))
            : QStringLiteral("l'écriture dans son dossier « %1 » n'est pas permise (dossier en lecture seule)")
                  .arg(dossier);
    }
    return {};
}

// Six lettres tirées au hasard, majuscules et minuscules mêlées : le suffixe des fichiers
// temporaires, comme ceux de QSaveFile (que `retireRestesEnregistrement` reconnaît).
QString suffixeTemporaire()
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString s;
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(lettres[QRandomGenerator::global()->bounded(52)]);
    s[0] = s[0].toUpper();
    s[1] = s[1].toLower();
    return s;
}

// Renomme `de` en `vers` sans jamais remplacer un fichier `vers` (même créé pendant la
// copie). Faux avec errno (EEXIST quand `vers` existe).
bool renommeSansRemplacer(const QByteArray& de, const QByteArray& vers)
{
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Un système de fichiers qui n'offre pas ce renommage : un lien, puis le temporaire
    // retiré (le lien ne se fait pas sur un nom pris).
    if (::link(de.constData(), vers.constData()) != 0)
        return false;
    ::unlink(de.constData());
    return true;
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
        if (EstSuffixeTemporaire(m.captured(1)))
            dossier.remove(nom);
    }
}

} // namespace

bool EstSuffixeTemporaire(const QString& suffixe)
{
    if (suffixe.size() != 6)
        return false;
    for (const QChar c : suffixe)
        if (c.unicode() > 0x7f || !c.isLetter())
            return false;
    return suffixe != suffixe.toLower() && suffixe != suffixe.toUpper();
}

bool EnregistreFichier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    const QFileInfo info(chemin);
    QString causeDossier;
    if (!CréeDossier(info.absolutePath(), &causeDossier)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier « %1 » (%2).").arg(info.absolutePath(), causeDossier);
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
        const QString cause = CauseSystème(numéro);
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
        // Un dossier où l'on ne peut pas entrer cache ce qu'il tient : c'est ce droit qui
        // manque, non le fichier.
        const QString droit = droitQuiManque(QFileInfo(chemin), false);
        if (erreur)
            *erreur = droit.isEmpty() ? QStringLiteral("Le fichier « %1 » est introuvable.").arg(chemin)
                                      : QStringLiteral("Impossible d'ouvrir le fichier « %1 » (%2).").arg(chemin, droit);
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
    // La cause que le système a donnée, quand elle est connue ; un droit refusé est dit
    // d'après ce qui le refuse. QSaveFile refuse de lui-même un fichier qu'on ne peut pas
    // écrire (erreur d'écriture, texte à lui).
    const int numéro = fichier.error() == QFileDevice::NoError ? 0 : numéroDuTexteQt(fichier.errorString());
    if (numéro != 0 && numéro != EACCES && numéro != EPERM)
        return CauseSystème(numéro);
    if (numéro != 0 || fichier.error() == QFileDevice::OpenError || fichier.error() == QFileDevice::WriteError) {
        const QString droit = droitQuiManque(info, écriture);
        if (!droit.isEmpty())
            return droit;
    }
    if (numéro != 0)
        return écriture ? QStringLiteral("l'écriture n'est pas permise") : QStringLiteral("la lecture n'est pas permise");
    switch (fichier.error()) {
    case QFileDevice::OpenError: {
        if (!écriture) {
            if (!info.exists())
                return QStringLiteral("le fichier n'existe pas");
            return QStringLiteral("le fichier ne s'ouvre pas en lecture");
        }
        if (!QFileInfo(info.absolutePath()).isDir())
            return QStringLiteral("son dossier n'existe pas");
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

QString CauseSystème(int numéro)
{
    for (const CauseConnue& c : causesConnues)
        if (c.numéro == numéro)
            return QString::fromUtf8(c.texte);
    return {};
}

bool CréeDossier(const QString& chemin, QString* cause)
{
    const QString voulu = QDir::cleanPath(QDir(chemin).absolutePath());
    if (QFileInfo(voulu).isDir())
        return true;
    const auto échec = [cause](const QString& texte) {
        if (cause)
            *cause = texte;
        return false;
    };
    // Les dossiers qui manquent, du plus haut au plus bas, sous le premier qui existe.
    QStringList àCréer;
    QString existant = voulu;
    while (!QFileInfo::exists(existant)) {
        àCréer.prepend(existant);
        const QString parent = QFileInfo(existant).path();
        if (parent == existant)
            break;
        existant = parent;
    }
    if (!QFileInfo(existant).isDir())
        return échec(QStringLiteral("« %1 » est un fichier, pas un dossier").arg(existant));
    QString parent = existant;
    for (const QString& d : std::as_const(àCréer)) {
        if (::mkdir(QFile::encodeName(d).constData(), 0777) != 0 && !(errno == EEXIST && QFileInfo(d).isDir())) {
            const int numéro = errno;
            if (numéro == EEXIST)
                return échec(QStringLiteral("« %1 » est un fichier, pas un dossier").arg(d));
            if (numéro == EACCES || numéro == EPERM)
                return échec(QStringLiteral("la création d'un dossier dans « %1 » n'est pas permise").arg(parent));
            const QString texte = CauseSystème(numéro);
            return échec(texte.isEmpty() ? qt_error_string(numéro) : texte);
        }
        parent = d;
    }
    return true;
}

bool CopieFichierEntier(const QString& source, const QString& cible, bool remplace, QString* cause)
{
    // Comme à l'enregistrement : une limite de taille des fichiers fait échouer l'écriture
    // au lieu d'arrêter le programme.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto échec = [cause](const QString& texte) {
        if (cause)
            *cause = texte;
        return false;
    };
    QFile lu(source);
    if (!lu.open(QIODevice::ReadOnly))
        return échec(QStringLiteral("le fichier d'origine « %1 » ne se lit pas : %2")
                         .arg(source, RaisonÉchecFichier(lu, false)));
    const QByteArray octets = lu.readAll();
    if (lu.error() != QFileDevice::NoError)
        return échec(QStringLiteral("le fichier d'origine « %1 » ne se lit pas : %2")
                         .arg(source, RaisonÉchecFichier(lu, false)));
    lu.close();
    if (!remplace && QFileInfo::exists(cible))
        return échec(QStringLiteral("un fichier de ce nom existe déjà"));

    QFile temporaire;
    for (int essai = 0;; ++essai) {
        temporaire.setFileName(cible + u'.' + suffixeTemporaire());
        if (temporaire.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (!QFileInfo::exists(temporaire.fileName()) || essai == 20)
            return échec(RaisonÉchecFichier(temporaire, true));
    }
    const QString nomTemporaire = temporaire.fileName();
    // Verrouillé tant qu'il s'écrit : le démarrage d'un autre programme qui retire les restes
    // des copies interrompues le laisse (core/completion_dossier.cpp).
    ::flock(temporaire.handle(), LOCK_EX | LOCK_NB);
    const auto abandonne = [&](const QString& texte) {
        temporaire.close();
        QFile::remove(nomTemporaire);
        return échec(texte);
    };
    // Une écriture peut n'en écrire qu'une partie (le disque se remplit en chemin) : la
    // suite est redemandée, et c'est elle qui rapporte la cause.
    qint64 écrits = 0;
    while (écrits < octets.size()) {
        const qint64 n = temporaire.write(octets.constData() + écrits, octets.size() - écrits);
        if (n <= 0)
            return abandonne(RaisonÉchecFichier(temporaire, true));
        écrits += n;
    }
    // Un disque réseau ou un quota peut ne refuser l'écriture qu'à la fermeture : la copie
    // n'est alors pas entière.
    temporaire.close();
    if (temporaire.error() != QFileDevice::NoError)
        return abandonne(RaisonÉchecFichier(temporaire, true));
    const QByteArray de = QFile::encodeName(nomTemporaire);
    const QByteArray vers = QFile::encodeName(cible);
    if (remplace ? std::rename(de.constData(), vers.constData()) == 0 : renommeSansRemplacer(de, vers))
        return true;
    const int numéro = errno;
    QFile::remove(nomTemporaire);
    if (numéro == EEXIST)
        return échec(QStringLiteral("un fichier de ce nom existe déjà"));
    const QString texte = CauseSystème(numéro);
    return échec(texte.isEmpty() ? qt_error_string(numéro) : texte);
}

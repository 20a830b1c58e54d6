// Le dossier programme complété à partir des données livrées, à chaque démarrage
// (`DossierProgramme::copieManquants`, déclaré dans core/dossier_programme.h).
//
// Chaque fichier est copié entier ou pas du tout (`CopieFichierEntier` : un temporaire
// renommé) ; le registre des fichiers reçus dit ce que le dossier a déjà eu. Un dossier
// complet porte en tête de son registre l'empreinte des dossiers livrés (leurs chemins et
// leurs dates de modification, qui changent dès qu'un fichier y est ajouté) : un démarrage
// ordinaire ne fait que la comparer à celle du dossier livré, sans lire la liste de ses
// milliers de fichiers ni toucher au dossier programme.

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/nombres.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DossierProgramme {

const QString RegistreFichiersReçus = QStringLiteral(".fichiers livrés reçus");

namespace {

const QByteArray EnTêteRegistre =
    "# Fichiers livrés que ce dossier programme a reçus entiers (ou qu'il avait déjà) : un par ligne.\n";
// La seconde ligne d'un registre complet, suivie de l'empreinte des dossiers livrés.
const QByteArray MarqueComplet = "# Complet pour les données livrées : ";

// Les fichiers de la gestion des sources (« .gitattributes », « .gitkeep »…) que le dossier
// livré peut tenir ne sont à personne : ils ne vont jamais dans un dossier programme.
bool EstFichierLivré(const QString& nom)
{
    return !nom.startsWith(QStringLiteral(".git"));
}

struct FichierLivré {
    QString relatif; // « Météo/Auvergne-Rhône-Alpes/Ardèche/Chanas.met »
    qint64 taille = 0;
};

// Les fichiers du dossier livré : ceux de la racine d'abord (les réglages et les
// bibliothèques dont le programme a besoin), puis ceux des dossiers, dans l'ordre des
// chemins.
QList<FichierLivré> FichiersLivrés(const QString& source)
{
    QList<FichierLivré> fichiers;
    const int début = QDir::cleanPath(source).size() + 1;
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!EstFichierLivré(it.fileName()))
            continue;
        fichiers.append({QDir::cleanPath(it.filePath()).mid(début), it.fileInfo().size()});
    }
    std::sort(fichiers.begin(), fichiers.end(), [](const FichierLivré& a, const FichierLivré& b) {
        const bool aRacine = !a.relatif.contains(u'/');
        const bool bRacine = !b.relatif.contains(u'/');
        if (aRacine != bRacine)
            return aRacine;
        return a.relatif < b.relatif;
    });
    return fichiers;
}

// Les dossiers du dossier livré, relatifs (« » pour sa racine), triés.
QStringList DossiersLivrés(const QString& source)
{
    const int début = QDir::cleanPath(source).size() + 1;
    QStringList dossiers{QString()};
    QDirIterator it(source, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dossiers << QDir::cleanPath(it.next()).mid(début);
    dossiers.sort();
    return dossiers;
}

// L'empreinte des dossiers du dossier livré `dossiers` : leurs chemins et leurs dates de
// modification (un fichier ajouté change celle de son dossier).
QByteArray EmpreinteLivré(const QString& source, const QStringList& dossiers)
{
    QCryptographicHash empreinte(QCryptographicHash::Sha1);
    const QString racine = QDir::cleanPath(source);
    for (const QString& relatif : dossiers) {
        const QString d = relatif.isEmpty() ? racine : racine + u'/' + relatif;
        struct stat info {};
        if (::stat(QFile::encodeName(d).constData(), &info) != 0)
            return {};
        empreinte.addData(d.toUtf8());
        empreinte.addData(QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
                          + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + '\n');
    }
    return empreinte.result().toHex();
}

// Le registre dit-il le dossier complet pour le dossier livré d'empreinte `empreinte` ?
// (seules ses deux premières lignes sont lues)
bool RegistreComplet(const QString& chemin, const QByteArray& empreinte)
{
    QFile f(chemin);
    if (empreinte.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    return f.readLine() == EnTêteRegistre && f.readLine() == MarqueComplet + empreinte + '\n';
}

QSet<QString> LitRegistre(const QString& chemin)
{
    QSet<QString> reçus;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return reçus;
    const QByteArray octets = f.readAll();
    const QList<QByteArray> lignes = octets.split('\n');
    reçus.reserve(lignes.size());
    for (const QByteArray& l : lignes)
        if (!l.isEmpty() && !l.startsWith('#'))
            reçus.insert(QString::fromUtf8(l));
    return reçus;
}

// `empreinte` : celle du dossier livré quand le dossier est complet, sinon vide.
bool ÉcritRegistre(const QString& chemin, const QSet<QString>& reçus, const QByteArray& empreinte)
{
    QStringList triés(reçus.cbegin(), reçus.cend());
    triés.sort();
    QByteArray octets = EnTêteRegistre;
    if (!empreinte.isEmpty())
        octets += MarqueComplet + empreinte + '\n';
    for (const QString& r : std::as_const(triés))
        octets += r.toUtf8() + '\n';
    return EnregistreFichier(chemin, octets);
}

// `chemin` est-il le fichier livré `livré` coupé (par une copie interrompue d'une version
// précédente) : vide, ou son début arrêté au milieu d'une ligne ? Un début qui finit sur
// une fin de ligne peut être le fichier dont la personne a retiré les dernières lignes :
// il est gardé.
bool CoupéDuLivré(const QString& chemin, const QString& livré)
{
    QFile f(chemin);
    QFile l(livré);
    if (!f.open(QIODevice::ReadOnly) || !l.open(QIODevice::ReadOnly))
        return false;
    const QByteArray présent = f.readAll();
    return présent.size() < l.size() && !présent.endsWith('\n') && l.read(présent.size()) == présent;
}

// Un programme écrit-il encore le fichier `chemin` ? La copie d'un fichier livré verrouille
// son fichier temporaire tant qu'elle l'écrit (`CopieFichierEntier`).
bool FichierEnCoursDÉcriture(const QString& chemin)
{
    const int d = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (d < 0)
        return false;
    const bool tenu = ::flock(d, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(d);
    return tenu;
}

// Retire de `dossier` les restes de copies interrompues (programme tué) des fichiers
// livrés `noms` : « <nom>.XXXXXX », le suffixe du fichier temporaire de la copie. Un
// autre fichier n'est jamais touché, ni la copie qu'un autre programme qui démarre en même
// temps est en train d'écrire (elle est verrouillée tant qu'elle s'écrit), ni
// l'enregistrement d'un fichier du même nom qu'un programme en marche écrit à l'instant : un
// reste n'est retiré que vieux d'une minute. Faux quand un reste, trop jeune, est laissé :
// le dossier est à revoir au prochain démarrage.
bool RetireRestesDeCopie(const QString& dossier, const QSet<QString>& noms)
{
    static const QRegularExpression forme(QStringLiteral("^(.+)\\.([A-Za-z]{6})$"));
    constexpr qint64 ÂgeDUnReste = 60; // secondes
    QDir d(dossier);
    const QDateTime maintenant = QDateTime::currentDateTimeUtc();
    const QFileInfoList présents = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    bool toutRetiré = true;
    for (const QFileInfo& présent : présents) {
        const QRegularExpressionMatch m = forme.match(présent.fileName());
        if (!m.hasMatch() || !noms.contains(m.captured(1)) || !EstSuffixeTemporaire(m.captured(2)))
            continue;
        if (présent.lastModified().secsTo(maintenant) <= ÂgeDUnReste || FichierEnCoursDÉcriture(présent.filePath())) {
            toutRetiré = false;
            continue;
        }
        d.remove(présent.fileName());
    }
    return toutRetiré;
}

// Les noms des fichiers livrés du dossier livré `dossier`.
QSet<QString> NomsLivrés(const QString& dossier)
{
    QSet<QString> noms;
    for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
        if (EstFichierLivré(nom))
            noms.insert(nom);
    return noms;
}

// Les fichiers et dossiers livrés que le programme lui-même a retirés ou renommés (une
// bibliothèque dont la personne a supprimé une entrée) : relatifs au dossier programme.
const QString RetirésParLeProgramme = QStringLiteral(".fichiers livrés retirés");

QStringList LitRetirés(const QString& cible)
{
    QByteArray octets;
    if (!LitFichier(cible + u'/' + RetirésParLeProgramme, &octets))
        return {};
    QStringList retirés;
    for (const QByteArray& l : octets.split('\n'))
        if (!l.isEmpty() && !l.startsWith('#'))
            retirés << QString::fromUtf8(l);
    return retirés;
}

// Le fichier livré `relatif` a-t-il été retiré par le programme (lui, ou son dossier) ?
bool RetiréParLeProgramme(const QStringList& retirés, const QString& relatif)
{
    for (const QString& r : retirés)
        if (relatif == r || relatif.startsWith(r + u'/'))
            return true;
    return false;
}

// La date de modification de `chemin` ; rien quand il n'existe pas.
std::optional<timespec> DateModification(const QString& chemin)
{
    struct stat info {};
    if (::stat(QFile::encodeName(chemin).constData(), &info) != 0)
        return std::nullopt;
    return info.st_mtim;
}

bool PasAvant(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

// Une cause qui fera échouer toutes les copies suivantes : disque plein, quota atteint,
// taille limitée, disque en lecture seule.
bool CauseDuDisque(const QString& cause)
{
    for (int numéro : {ENOSPC, EDQUOT, EFBIG, EROFS})
        if (cause == CauseSystème(numéro))
            return true;
    return false;
}

} // namespace

namespace {

// Le message d'un dossier programme incomplet : le premier fichier non copié, sa cause, et ce
// qui manque encore.
QString MessageIncomplet(const QString& cible, const QString& premierÉchec, const QString& causeÉchec,
                         qsizetype manquants)
{
    const QString reste = manquants == 1
        ? QStringLiteral("1 fichier livré avec le programme y manque encore ; il y sera copié au prochain "
                         "démarrage.")
        : QStringLiteral("%1 fichiers livrés avec le programme y manquent encore ; ils y seront copiés au "
                         "prochain démarrage.")
              .arg(MilliersGroupés(QString::number(manquants)));
    return QStringLiteral("Le dossier programme « %1 » n'est pas complet : le fichier « %2 » n'a pas pu y "
                          "être copié (%3). %4")
        .arg(cible, premierÉchec, causeÉchec, reste);
}

// Un dossier complet : les fichiers livrés qui y manquent de nouveau (la personne les a
// supprimés pour recevoir la version livrée) y sont copiés, et les restes de copies
// interrompues y sont retirés. Seuls les dossiers changés depuis la dernière revue (la date
// du registre) sont relus, et toujours la racine, dont les fichiers sont peu nombreux : un
// démarrage ordinaire ne fait que regarder la date de chaque dossier. Le registre prend la
// date de la revue quand tout y est fait.
bool RemetLesFichiersRetirés(const QString& source, const QString& cible, const QString& registre,
                             const QStringList& dossiers, QString* erreur)
{
    const std::optional<timespec> revue = DateModification(registre);
    std::optional<QStringList> retirés;
    QString premierÉchec, causeÉchec;
    qsizetype manquants = 0;
    bool arrêt = false;
    bool àRevoir = false;
    for (const QString& relatif : dossiers) {
        const QString ici = relatif.isEmpty() ? cible : cible + u'/' + relatif;
        const std::optional<timespec> date = DateModification(ici);
        if (!relatif.isEmpty() && date && revue && !PasAvant(*date, *revue))
            continue;
        const QString livré = relatif.isEmpty() ? source : source + u'/' + relatif;
        // Un dossier livré vide (sa bibliothèque n'a encore rien : « Composants/Lame d'air »)
        // est refait comme ses fichiers.
        if (!date && !arrêt) {
            if (!retirés)
                retirés = LitRetirés(cible);
            if (!RetiréParLeProgramme(*retirés, relatif))
                CréeDossier(ici);
        }
        const QSet<QString> noms = NomsLivrés(livré);
        for (const QString& nom : noms) {
            const QString destination = ici + u'/' + nom;
            if (QFileInfo::exists(destination))
                continue;
            const QString relatifFichier = relatif.isEmpty() ? nom : relatif + u'/' + nom;
            if (!retirés)
                retirés = LitRetirés(cible);
            if (RetiréParLeProgramme(*retirés, relatifFichier))
                continue;
            if (arrêt) {
                ++manquants;
                continue;
            }
            QString cause;
            if (CréeDossier(ici, &cause) && CopieFichierEntier(livré + u'/' + nom, destination, false, &cause))
                continue;
            if (QFileInfo(destination).isFile())
                continue; // copié entre-temps par un autre programme qui démarre
            ++manquants;
            if (premierÉchec.isEmpty()) {
                premierÉchec = relatifFichier;
                causeÉchec = cause;
            }
            arrêt = CauseDuDisque(cause);
        }
        if (date && !RetireRestesDeCopie(ici, noms))
            àRevoir = true;
    }
    if (manquants == 0 && !àRevoir)
        ::utimensat(AT_FDCWD, QFile::encodeName(registre).constData(), nullptr, 0);
    if (manquants == 0)
        return true;
    if (erreur)
        *erreur = MessageIncomplet(cible, premierÉchec, causeÉchec, manquants);
    return false;
}

} // namespace

bool copieManquants(const QString& source, const QString& cible, QString* erreur)
{
    const QString registre = cible + u'/' + RegistreFichiersReçus;
    const QStringList dossiers = DossiersLivrés(source);
    const QByteArray empreinte = EmpreinteLivré(source, dossiers);
    if (RegistreComplet(registre, empreinte))
        return RemetLesFichiersRetirés(source, cible, registre, dossiers, erreur);
    QSet<QString> reçus = LitRegistre(registre);
    const qsizetype reçusAvant = reçus.size();
    const QList<FichierLivré> livrés = FichiersLivrés(source);
    const QStringList retirés = LitRetirés(cible);

    // Les noms livrés de chaque dossier (relatif), pour retirer les restes de copies
    // interrompues d'un dossier avant d'y copier, une fois : faits à la première copie.
    QHash<QString, QSet<QString>> nomsParDossier;
    QSet<QString> dossiersVus;
    const auto dossierDe = [](const QString& relatif) {
        const qsizetype barre = relatif.lastIndexOf(u'/');
        return barre < 0 ? QString() : relatif.left(barre);
    };
    const auto nomsDe = [&](const QString& relatifDossier) {
        if (nomsParDossier.isEmpty())
            for (const FichierLivré& g : livrés) {
                const QString d = dossierDe(g.relatif);
                nomsParDossier[d].insert(d.isEmpty() ? g.relatif : g.relatif.mid(d.size() + 1));
            }
        return nomsParDossier.value(relatifDossier);
    };
    QString premierÉchec, causeÉchec;
    bool arrêt = false;
    bool àRevoir = false;
    qsizetype manquants = 0;
    for (const FichierLivré& f : livrés) {
        const QString destination = cible + u'/' + f.relatif;
        // Reçu et toujours là, ou retiré par le programme lui-même : rien à faire. Reçu puis
        // supprimé par la personne : copié de nouveau.
        if (reçus.contains(f.relatif)
            && (RetiréParLeProgramme(retirés, f.relatif) || QFileInfo::exists(destination)))
            continue;
        const QString origine = source + u'/' + f.relatif;
        const QFileInfo présent(destination);
        bool remplace = false;
        if (présent.exists()) {
            // Déjà là sans être au registre : gardé, sauf s'il n'est que le fichier livré coupé.
            remplace = présent.isFile() && présent.size() < f.taille && CoupéDuLivré(destination, origine);
            if (!remplace) {
                reçus.insert(f.relatif);
                continue;
            }
        }
        // Le disque ne prend plus rien : ce qui reste à copier manque encore.
        if (arrêt) {
            ++manquants;
            continue;
        }
        const QString dossier = présent.absolutePath();
        QString cause;
        bool copié = CréeDossier(dossier, &cause);
        if (copié && !dossiersVus.contains(dossier)) {
            dossiersVus.insert(dossier);
            àRevoir |= !RetireRestesDeCopie(dossier, nomsDe(dossierDe(f.relatif)));
        }
        if (copié)
            copié = CopieFichierEntier(origine, destination, remplace, &cause);
        // Un autre programme qui démarre en même temps a pu le copier le premier.
        if (copié || (!remplace && QFileInfo(destination).isFile() && !CoupéDuLivré(destination, origine))) {
            reçus.insert(f.relatif);
            continue;
        }
        ++manquants;
        if (premierÉchec.isEmpty()) {
            premierÉchec = f.relatif;
            causeÉchec = cause;
        }
        arrêt = CauseDuDisque(cause);
    }
    // Le dossier complet : les dossiers livrés vides y sont faits (ceux dont la bibliothèque
    // n'a encore rien, « Composants/Lame d'air »), et les restes de copies interrompues des
    // dossiers où rien n'était à copier sont retirés aussi (un premier démarrage tué y en a
    // laissé), une fois.
    if (manquants == 0)
        for (const QString& relatif : dossiers) {
            const QString dossier = relatif.isEmpty() ? cible : cible + u'/' + relatif;
            if (!QFileInfo::exists(dossier) && !RetiréParLeProgramme(retirés, relatif))
                CréeDossier(dossier);
            if (!dossiersVus.contains(dossier) && QFileInfo(dossier).isDir())
                àRevoir |= !RetireRestesDeCopie(dossier, nomsDe(relatif));
        }
    // Le registre ne sert qu'à aller vite et à ne plus toucher ce qui a été reçu : s'il ne
    // s'écrit pas, les fichiers reçus, entiers, sont reconnus au prochain démarrage. Un
    // dossier complet le réécrit pour y porter l'empreinte du dossier livré.
    if (reçus.size() != reçusAvant || (manquants == 0 && !empreinte.isEmpty()))
        ÉcritRegistre(registre, reçus, manquants == 0 ? empreinte : QByteArray());
    // Un reste trop jeune pour être retiré : le prochain démarrage revoit les dossiers (le
    // registre daté d'avant eux).
    if (àRevoir) {
        const timespec dates[2] = {{0, UTIME_OMIT}, {0, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(registre).constData(), dates, 0);
    }
    if (manquants == 0)
        return true;
    if (erreur)
        *erreur = MessageIncomplet(cible, premierÉchec, causeÉchec, manquants);
    return false;
}

void NoteRetiréParLeProgramme(const QString& chemin)
{
    const QString base = QFileInfo(racine()).canonicalFilePath();
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    const QString dossier = QFileInfo(QFileInfo(absolu).absolutePath()).canonicalFilePath();
    if (base.isEmpty() || dossier.isEmpty())
        return;
    const QString complet = dossier + u'/' + QFileInfo(absolu).fileName();
    if (!complet.startsWith(base + u'/'))
        return;
    const QString relatif = complet.mid(base.size() + 1);
    QStringList retirés = LitRetirés(base);
    if (retirés.contains(relatif))
        return;
    retirés << relatif;
    QByteArray octets = "# Fichiers et dossiers livrés que le programme a retirés ou renommés : jamais remis.\n";
    for (const QString& r : std::as_const(retirés))
        octets += r.toUtf8() + '\n';
    EnregistreFichier(base + u'/' + RetirésParLeProgramme, octets);
}

} // namespace DossierProgramme

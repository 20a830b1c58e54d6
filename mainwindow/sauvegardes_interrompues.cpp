#include "mainwindow/sauvegardes_interrompues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString PlaceSauvegarde::SuffixeVerrou = QStringLiteral(".verrou");

namespace {

// Ce qu'un essai de prendre un verrou a trouvé.
enum class Verrou {
    Pris,       // libre, sans contenu : il est à nous (créé au besoin)
    Tenu,       // un programme en marche le tient
    Abandonné,  // libre mais écrit : son programme s'est arrêté sans finir (il est à nous
                // le temps de le traiter)
    Impossible, // ni créé ni ouvert
};

bool MêmeFichier(int descripteur, const QByteArray& nom)
{
    struct stat ouvert {};
    struct stat nommé {};
    return ::fstat(descripteur, &ouvert) == 0 && ::stat(nom.constData(), &nommé) == 0 &&
           ouvert.st_dev == nommé.st_dev && ouvert.st_ino == nommé.st_ino;
}

// Essaie de verrouiller le fichier `chemin` (créé quand `créer` est vrai et qu'il manque).
// Pris ou Abandonné : `descripteur` le tient ouvert et verrouillé.
Verrou PrendVerrou(const QString& chemin, bool créer, int* descripteur)
{
    const QByteArray nom = QFile::encodeName(chemin);
    for (int essai = 0; essai < 5; ++essai) {
        const int d = ::open(nom.constData(), O_RDWR | O_CLOEXEC | (créer ? O_CREAT : 0), 0644);
        if (d < 0)
            return Verrou::Impossible;
        if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
            const int erreur = errno;
            ::close(d);
            return erreur == EWOULDBLOCK ? Verrou::Tenu : Verrou::Impossible;
        }
        // Le verrou d'un fichier qu'un programme qui finissait a retiré entre-temps ne tient
        // plus rien : celui du nom, s'il en est un, est pris de nouveau.
        if (MêmeFichier(d, nom)) {
            struct stat état {};
            ::fstat(d, &état);
            *descripteur = d;
            return état.st_size > 0 ? Verrou::Abandonné : Verrou::Pris;
        }
        ::close(d);
        if (!créer)
            return Verrou::Impossible;
    }
    return Verrou::Impossible;
}

// Retire du disque le verrou que `descripteur` tient, puis le relâche. Un fichier qui n'est
// plus le sien (retiré, puis repris par un autre programme) n'est pas touché.
void RetireVerrou(const QString& chemin, int descripteur)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (MêmeFichier(descripteur, nom))
        ::unlink(nom.constData());
    ::close(descripteur);
}

// Le n-ième nom d'une sauvegarde voulue sous `voulu` : lui-même, puis « <radical> (n).<suffixe> ».
QString Candidat(const QString& voulu, int n)
{
    if (n == 1)
        return voulu;
    const QFileInfo f(voulu);
    const QString suffixe = f.suffix();
    const QString radical = suffixe.isEmpty() ? f.fileName() : f.completeBaseName();
    return f.dir().filePath(QStringLiteral("%1 (%2)%3")
                                .arg(radical)
                                .arg(n)
                                .arg(suffixe.isEmpty() ? QString() : u'.' + suffixe));
}

// Le nom sous lequel une sauvegarde interrompue est mise à part : un nom libre.
QString NomÀPart(const QString& sauvegarde, const QDateTime& écrite)
{
    const QFileInfo f(sauvegarde);
    const QString suffixe = f.suffix().isEmpty() ? QString() : u'.' + f.suffix();
    const QString radical = f.suffix().isEmpty() ? f.fileName() : f.completeBaseName();
    const QString date = écrite.toString(QStringLiteral("yyyy-MM-dd 'à' HH 'h' mm"));
    for (int n = 1;; ++n) {
        const QString quand = n == 1 ? date : QStringLiteral("%1, %2").arg(date).arg(n);
        const QString nom = f.dir().filePath(QStringLiteral("%1 (interrompu le %2)%3").arg(radical, quand, suffixe));
        if (!QFileInfo::exists(nom))
            return nom;
    }
}

// Le dessin qu'un verrou nomme (sa deuxième ligne).
QString DessinDuVerrou(const QString& verrou)
{
    QFile f(verrou);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lignes = f.readAll().split('\n');
    return lignes.size() > 1 ? QString::fromUtf8(lignes.at(1)) : QString();
}

QString DateLisible(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd/MM/yyyy 'à' HH 'h' mm"));
}

QString DessinLisible(const QString& dessin, const QString& sansFichier)
{
    if (dessin.isEmpty() || dessin == sansFichier)
        return QStringLiteral("un dessin pas encore enregistré");
    return QStringLiteral("le dessin « %1 »").arg(QDir::toNativeSeparators(dessin));
}

} // namespace

QString PlaceSauvegarde::chemin(const QString& voulu, const QString& dessin)
{
    if (m_verrou >= 0 && voulu == m_voulu) {
        if (dessin != m_dessin)
            écritVerrou(dessin);
        return m_chemin;
    }
    libère();
    if (!QDir().mkpath(QFileInfo(voulu).absolutePath()))
        return voulu;
    for (int n = 1; n <= 99; ++n) {
        const QString candidat = Candidat(voulu, n);
        int descripteur = -1;
        switch (PrendVerrou(candidat + SuffixeVerrou, true, &descripteur)) {
        case Verrou::Pris:
            m_voulu = voulu;
            m_chemin = candidat;
            m_verrou = descripteur;
            écritVerrou(dessin);
            return m_chemin;
        case Verrou::Abandonné:
            // La sauvegarde d'un programme arrêté sans finir : laissée telle quelle, pour être
            // mise à part et dite.
            ::close(descripteur);
            break;
        case Verrou::Tenu:
            break;
        case Verrou::Impossible:
            return voulu;
        }
    }
    return voulu;
}

void PlaceSauvegarde::libère()
{
    if (m_verrou >= 0)
        RetireVerrou(m_chemin + SuffixeVerrou, m_verrou);
    m_verrou = -1;
    m_voulu.clear();
    m_chemin.clear();
    m_dessin.clear();
}

void PlaceSauvegarde::écritVerrou(const QString& dessin)
{
    m_dessin = dessin;
    const QByteArray contenu = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + dessin.toUtf8() + '\n';
    if (::ftruncate(m_verrou, 0) != 0 || ::pwrite(m_verrou, contenu.constData(), size_t(contenu.size()), 0) < 0) {
        // Un verrou vide se prend comme un nom libre : la sauvegarde de ce programme ne
        // serait pas reconnue après un arrêt, sans qu'aucune soit écrasée.
    }
}

QList<SauvegardeGardée> GardeSauvegardesInterrompues(const QString& dossier)
{
    QList<SauvegardeGardée> gardées;
    const QDir d(dossier);
    const QStringList verrous =
        d.entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nom : verrous) {
        const QString verrou = d.filePath(nom);
        int descripteur = -1;
        const Verrou état = PrendVerrou(verrou, false, &descripteur);
        if (état == Verrou::Pris)
            ::close(descripteur); // vide : aucun programme n'y a rien écrit
        if (état != Verrou::Abandonné)
            continue;
        const QString sauvegarde = verrou.chopped(PlaceSauvegarde::SuffixeVerrou.size());
        const QFileInfo fichier(sauvegarde);
        if (fichier.exists()) {
            const QDateTime écrite = fichier.lastModified();
            const QString àPart = NomÀPart(sauvegarde, écrite);
            if (!QFile::rename(sauvegarde, àPart)) {
                // Gardée sous son nom, que son verrou réserve encore : un autre essai suivra.
                ::close(descripteur);
                continue;
            }
            const QString dessin = DessinDuVerrou(verrou);
            const QFileInfo enregistré(dessin);
            gardées.append({àPart, dessin, écrite,
                            enregistré.isAbsolute() && enregistré.isFile() ? enregistré.lastModified() : QDateTime()});
        }
        RetireVerrou(verrou, descripteur);
    }
    std::stable_sort(gardées.begin(), gardées.end(),
                     [](const SauvegardeGardée& a, const SauvegardeGardée& b) { return a.écrite < b.écrite; });
    return gardées;
}

bool DessinOuvertAilleurs(const QString& dossier, const QString& dessin)
{
    const QString cherché = QFileInfo(dessin).absoluteFilePath();
    const QByteArray moi = QByteArray::number(QCoreApplication::applicationPid());
    const QDir d(dossier);
    const QStringList verrous =
        d.entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nom : verrous) {
        const QString verrou = d.filePath(nom);
        QFile f(verrou);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lignes = f.readAll().split('\n');
        f.close();
        // Le verrou de ce programme-ci ne compte pas : le dessin qu'il tient est le sien.
        if (lignes.size() < 2 || lignes.at(0) == moi)
            continue;
        const QFileInfo nommé(QString::fromUtf8(lignes.at(1)));
        if (!nommé.isAbsolute() || nommé.absoluteFilePath() != cherché)
            continue;
        int descripteur = -1;
        const Verrou état = PrendVerrou(verrou, false, &descripteur);
        if (état == Verrou::Tenu)
            return true;
        if (état == Verrou::Pris || état == Verrou::Abandonné)
            ::close(descripteur); // le programme qui l'a écrit ne tourne plus
    }
    return false;
}

namespace {

// Ce que la sauvegarde tient par rapport au dessin enregistré, quand il l'est.
QString PlusRécent(const SauvegardeGardée& g)
{
    if (!g.dessinEnregistré.isValid())
        return {};
    if (g.dessinEnregistré > g.écrite)
        return QStringLiteral("Le dessin a été enregistré depuis, le %1 : il est plus récent que cette sauvegarde, "
                              "qui ne tient que le travail d'avant.")
            .arg(DateLisible(g.dessinEnregistré));
    return QStringLiteral("Cette sauvegarde est plus récente que le dessin, enregistré le %1 : elle tient du travail "
                          "qui n'y est pas.")
        .arg(DateLisible(g.dessinEnregistré));
}

QString PlusRécentCourt(const SauvegardeGardée& g)
{
    if (!g.dessinEnregistré.isValid())
        return {};
    return g.dessinEnregistré > g.écrite
               ? QStringLiteral(" (le dessin, enregistré le %1, est plus récent)").arg(DateLisible(g.dessinEnregistré))
               : QStringLiteral(" (plus récente que le dessin, enregistré le %1)").arg(DateLisible(g.dessinEnregistré));
}

} // namespace

QString MessageSauvegardesGardées(const QList<SauvegardeGardée>& gardées, const QString& sansFichier)
{
    if (gardées.isEmpty())
        return {};
    if (gardées.size() == 1) {
        const SauvegardeGardée& g = gardées.front();
        const QFileInfo f(g.chemin);
        return QStringLiteral(
                   "Ombrelis s'est arrêté sans finir normalement (arrêté par le système, ou l'ordinateur éteint ?) "
                   "pendant le travail sur %1. Sa dernière sauvegarde automatique, du %2, est gardée dans le "
                   "fichier « %3 », du dossier « %4 ».%5\n\n"
                   "Pour reprendre ce travail, ouvrir ce fichier par « Charger un dessin », puis l'enregistrer "
                   "sous le nom de votre choix.")
            .arg(DessinLisible(g.dessin, sansFichier), DateLisible(g.écrite), f.fileName(),
                 QDir::toNativeSeparators(f.absolutePath()),
                 g.dessinEnregistré.isValid() ? u' ' + PlusRécent(g) : QString());
    }
    QString liste;
    for (const SauvegardeGardée& g : gardées)
        liste += QStringLiteral("\n- « %1 » : %2, sauvegardé le %3%4")
                     .arg(QFileInfo(g.chemin).fileName(), DessinLisible(g.dessin, sansFichier), DateLisible(g.écrite),
                          PlusRécentCourt(g));
    return QStringLiteral(
               "Des programmes Ombrelis se sont arrêtés sans finir normalement (arrêtés par le système, ou "
               "l'ordinateur éteint ?). Leurs dernières sauvegardes automatiques sont gardées dans le dossier "
               "« %1 » :%2\n\n"
               "Pour reprendre ce travail, ouvrir ces fichiers par « Charger un dessin », puis les enregistrer "
               "sous le nom de votre choix.")
        .arg(QDir::toNativeSeparators(QFileInfo(gardées.front().chemin).absolutePath()), liste);
}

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
#include <sys/stat.h>

namespace DossierProgramme {

const QString RegistreFichiersReçus = QStringLiteral(".fichiers livrés reçus");

namespace {

const QByteArray EnTêteRegistre =
    "# Fichiers livrés que ce dossier programme a reçus entiers (ou qu'il avait déjà) : un par ligne.\n";
// La seconde ligne d'un registre complet, suivie de l'empreinte des dossiers livrés.
const QByteArray MarqueComplet = "# Complet pour les données livrées : ";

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

// L'empreinte des dossiers du dossier livré : leurs chemins et leurs dates de modification
// (un fichier ajouté change celle de son dossier).
QByteArray EmpreinteLivré(const QString& source)
{
    QStringList dossiers{QDir::cleanPath(source)};
    QDirIterator it(source, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dossiers << QDir::cleanPath(it.next());
    dossiers.sort();
    QCryptographicHash empreinte(QCryptographicHash::Sha1);
    for (const QString& d : std::as_const(dossiers)) {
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

// Retire de `dossier` les restes de copies interrompues (programme tué) des fichiers
// livrés `noms` : « <nom>.XXXXXX », le suffixe du fichier temporaire de la copie. Un
// autre fichier n'est jamais touché, ni la copie qu'un autre programme qui démarre en même
// temps est en train d'écrire : un reste n'est retiré que vieux de quelques minutes (une
// copie ne dure qu'un instant).
void RetireRestesDeCopie(const QString& dossier, const QSet<QString>& noms)
{
    static const QRegularExpression forme(QStringLiteral("^(.+)\\.([A-Za-z]{6})$"));
    constexpr qint64 ÂgeDUnReste = 10 * 60; // secondes
    QDir d(dossier);
    const QDateTime maintenant = QDateTime::currentDateTimeUtc();
    const QFileInfoList présents = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& présent : présents) {
        const QRegularExpressionMatch m = forme.match(présent.fileName());
        if (!m.hasMatch() || !noms.contains(m.captured(1)))
            continue;
        if (EstSuffixeTemporaire(m.captured(2)) && présent.lastModified().secsTo(maintenant) > ÂgeDUnReste)
            d.remove(présent.fileName());
    }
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

bool copieManquants(const QString& source, const QString& cible, QString* erreur)
{
    const QString registre = cible + u'/' + RegistreFichiersReçus;
    const QByteArray empreinte = EmpreinteLivré(source);
    if (RegistreComplet(registre, empreinte))
        return true;
    QSet<QString> reçus = LitRegistre(registre);
    const qsizetype reçusAvant = reçus.size();
    const QList<FichierLivré> livrés = FichiersLivrés(source);

    // Les noms livrés de chaque dossier (relatif), pour retirer les restes de copies
    // interrompues d'un dossier avant d'y copier, une fois : faits à la première copie.
    QHash<QString, QSet<QString>> nomsParDossier;
    QSet<QString> dossiersVus;
    const auto dossierDe = [](const QString& relatif) {
        const qsizetype barre = relatif.lastIndexOf(u'/');
        return barre < 0 ? QString() : relatif.left(barre);
    };
    QString premierÉchec, causeÉchec;
    bool arrêt = false;
    qsizetype manquants = 0;
    for (const FichierLivré& f : livrés) {
        if (reçus.contains(f.relatif))
            continue;
        const QString destination = cible + u'/' + f.relatif;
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
            if (nomsParDossier.isEmpty())
                for (const FichierLivré& g : livrés) {
                    const QString d = dossierDe(g.relatif);
                    nomsParDossier[d].insert(d.isEmpty() ? g.relatif : g.relatif.mid(d.size() + 1));
                }
            RetireRestesDeCopie(dossier, nomsParDossier.value(dossierDe(f.relatif)));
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
    // Le registre ne sert qu'à aller vite et à ne plus toucher ce qui a été reçu : s'il ne
    // s'écrit pas, les fichiers reçus, entiers, sont reconnus au prochain démarrage. Un
    // dossier complet le réécrit pour y porter l'empreinte du dossier livré.
    if (reçus.size() != reçusAvant || (manquants == 0 && !empreinte.isEmpty()))
        ÉcritRegistre(registre, reçus, manquants == 0 ? empreinte : QByteArray());
    if (manquants == 0)
        return true;
    if (erreur) {
        const QString reste = manquants == 1
            ? QStringLiteral("1 fichier livré avec le programme y manque encore ; il y sera copié au prochain "
                             "démarrage.")
            : QStringLiteral("%1 fichiers livrés avec le programme y manquent encore ; ils y seront copiés au "
                             "prochain démarrage.")
                  .arg(MilliersGroupés(QString::number(manquants)));
        *erreur = QStringLiteral("Le dossier programme « %1 » n'est pas complet : le fichier « %2 » n'a pas pu y "
                                 "être copié (%3). %4")
                      .arg(cible, premierÉchec, causeÉchec, reste);
    }
    return false;
}

} // namespace DossierProgramme

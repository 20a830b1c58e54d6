#include "mainwindow/sauvegardes_interrompues.h"

#include "core/fichiers.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/suivi_modifications.h"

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

// La troisième ligne du verrou d'un programme fini normalement sans avoir enregistré le
// travail que sa sauvegarde tient.
const QByteArray MarqueFerméSansEnregistrer = "fermé sans enregistrer";

// Ce qu'un essai de prendre un verrou a trouvé.
enum class Verrou {
    Pris,       // créé par ce programme, qui le tient
    Tenu,       // un programme en marche le tient
    Abandonné,  // présent, que personne ne tient (écrit, vide ou illisible) : son programme
                // ne l'a pas retiré (il est à nous le temps de le traiter)
    Absent,     // retiré entre-temps par le programme qui finissait : le nom est libre
    Impossible, // ni créé ni ouvert
};

bool MêmeFichier(int descripteur, const QByteArray& nom)
{
    struct stat ouvert {};
    struct stat nommé {};
    return ::fstat(descripteur, &ouvert) == 0 && ::stat(nom.constData(), &nommé) == 0 &&
           ouvert.st_dev == nommé.st_dev && ouvert.st_ino == nommé.st_ino;
}

// Essaie de verrouiller le verrou présent `chemin`. Abandonné : `descripteur` le tient ouvert
// et verrouillé. Un verrou qu'on ne peut pas lire est laissé tel quel (Impossible).
Verrou PrendVerrouPrésent(const QString& chemin, int* descripteur)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const int d = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
    if (d < 0)
        return errno == ENOENT ? Verrou::Absent : Verrou::Impossible;
    if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
        const int erreur = errno;
        ::close(d);
        return erreur == EWOULDBLOCK ? Verrou::Tenu : Verrou::Impossible;
    }
    // Le verrou d'un fichier qu'un programme qui finissait a retiré entre-temps ne tient
    // plus rien.
    if (!MêmeFichier(d, nom)) {
        ::close(d);
        return Verrou::Absent;
    }
    *descripteur = d;
    return Verrou::Abandonné;
}

// Crée le verrou `chemin`, tenu par ce programme : écrit à côté sous un nom à lui, déjà
// verrouillé, puis lié sous son nom (un lien ne remplace rien). Aucun autre programme ne
// voit donc jamais sous ce nom un verrou que personne ne tient encore. Pris : `descripteur`
// le tient ; Tenu ou Abandonné : un verrou est déjà là (`descripteur` le tient quand il est
// abandonné).
Verrou CréeVerrou(const QString& chemin, int* descripteur)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const QByteArray àCôté = nom + '.' + QByteArray::number(QCoreApplication::applicationPid());
    for (int essai = 0; essai < 5; ++essai) {
        ::unlink(àCôté.constData()); // le reste d'un essai de ce programme
        const int d = ::open(àCôté.constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0644);
        if (d < 0)
            return Verrou::Impossible;
        ::flock(d, LOCK_EX | LOCK_NB); // un fichier neuf : personne d'autre ne le tient
        const int lié = ::link(àCôté.constData(), nom.constData());
        const int erreur = errno;
        ::unlink(àCôté.constData());
        if (lié == 0) {
            *descripteur = d;
            return Verrou::Pris;
        }
        ::close(d);
        if (erreur == EPERM || erreur == EOPNOTSUPP || erreur == ENOTSUP) {
            // Un système de fichiers sans liens : le verrou se crée sous son nom, s'il n'y est pas.
            const int e = ::open(nom.constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0644);
            if (e >= 0) {
                ::flock(e, LOCK_EX | LOCK_NB);
                *descripteur = e;
                return Verrou::Pris;
            }
            if (errno != EEXIST)
                return Verrou::Impossible;
        } else if (erreur != EEXIST) {
            return Verrou::Impossible;
        }
        const Verrou présent = PrendVerrouPrésent(chemin, descripteur);
        if (présent != Verrou::Absent)
            return présent;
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

// Le nom sous lequel une sauvegarde est mise à part : un nom libre, qui dit ce qu'elle est
// (« interrompu le … », « non enregistré le … »).
QString NomÀPart(const QString& sauvegarde, const QDateTime& écrite, bool ferméSansEnregistrer)
{
    const QFileInfo f(sauvegarde);
    const QString suffixe = f.suffix().isEmpty() ? QString() : u'.' + f.suffix();
    const QString radical = f.suffix().isEmpty() ? f.fileName() : f.completeBaseName();
    const QString date = écrite.toString(QStringLiteral("yyyy-MM-dd 'à' HH 'h' mm"));
    const QString quoi = ferméSansEnregistrer ? QStringLiteral("non enregistré") : QStringLiteral("interrompu");
    for (int n = 1;; ++n) {
        const QString quand = n == 1 ? date : QStringLiteral("%1, %2").arg(date).arg(n);
        const QString nom = f.dir().filePath(QStringLiteral("%1 (%2 le %3)%4").arg(radical, quoi, quand, suffixe));
        if (!QFileInfo::exists(nom))
            return nom;
    }
}

// Ce que tient le verrou ouvert par `descripteur`, lu en entier depuis son début.
QByteArray ContenuVerrou(int descripteur)
{
    QByteArray contenu;
    char tampon[4096];
    off_t position = 0;
    for (;;) {
        const ssize_t n = ::pread(descripteur, tampon, sizeof tampon, position);
        if (n <= 0 || contenu.size() > 65536)
            break;
        contenu.append(tampon, n);
        position += n;
    }
    return contenu;
}

// La sauvegarde `sauvegarde` au regard du dessin `dessin` (son chemin) : le même dessin, ou
// non ; inconnu quand le dessin n'est pas nommé ou ne se lit pas.
ComparaisonDessin Compare(const QString& sauvegarde, const QString& dessin)
{
    const QFileInfo fichier(dessin);
    if (dessin.isEmpty() || !fichier.isAbsolute() || !fichier.isFile())
        return ComparaisonDessin::Inconnue;
    QByteArray octetsDessin, octetsSauvegarde;
    if (!LitFichier(dessin, &octetsDessin) || !LitFichier(sauvegarde, &octetsSauvegarde))
        return ComparaisonDessin::Inconnue;
    return MêmeDessin(octetsSauvegarde, octetsDessin) ? ComparaisonDessin::Identique : ComparaisonDessin::Différente;
}

QString DateLisible(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd/MM/yyyy 'à' HH 'h' mm"));
}

QString DessinLisible(const QString& dessin, const QString& sansFichier)
{
    if (dessin.isEmpty())
        return QStringLiteral("un dessin que son verrou ne nomme pas (il n'a pas pu être écrit : disque plein ?)");
    if (dessin == sansFichier)
        return QStringLiteral("un dessin pas encore enregistré");
    return QStringLiteral("le dessin « %1 »").arg(QDir::toNativeSeparators(dessin));
}

} // namespace

bool MêmeDessin(const QByteArray& sauvegarde, const QByteArray& dessin)
{
    if (sauvegarde == dessin)
        return true;
    // Ce que chacun porte, la vue mise à part : l'empreinte qui dit qu'un dessin a changé.
    Etude a;
    Etude b;
    if (!LitFichierDessin(sauvegarde, a) || !LitFichierDessin(dessin, b))
        return false;
    return EmpreinteDessin(a) == EmpreinteDessin(b);
}

QString PlaceSauvegarde::chemin(const QString& voulu, const QString& dessin)
{
    if (m_verrou >= 0 && voulu == m_voulu) {
        // Un verrou qui n'a pas pu être écrit (disque plein) l'est de nouveau à chaque
        // sauvegarde : après un arrêt, il nommera le dessin.
        if (dessin != m_dessin || !m_verrouÉcrit)
            écritVerrou(dessin);
        return m_chemin;
    }
    libère();
    if (!QDir().mkpath(QFileInfo(voulu).absolutePath()))
        return voulu;
    for (int n = 1; n <= 99; ++n) {
        const QString candidat = Candidat(voulu, n);
        int descripteur = -1;
        switch (CréeVerrou(candidat + SuffixeVerrou, &descripteur)) {
        case Verrou::Pris:
            m_voulu = voulu;
            m_chemin = candidat;
            m_verrou = descripteur;
            écritVerrou(dessin);
            return m_chemin;
        case Verrou::Abandonné:
            // La sauvegarde d'un programme arrêté sans finir, ou fermé sans enregistrer son
            // travail : laissée telle quelle, pour être mise à part et dite.
            ::close(descripteur);
            break;
        case Verrou::Tenu:
        case Verrou::Absent:
            break;
        case Verrou::Impossible:
            // Un verrou qu'on ne peut pas lire n'est pas un nom libre ; un dossier où aucun
            // verrou ne se crée, le premier nom qu'aucun verrou ne garde : l'écriture dira son
            // échec, sans jamais remplacer une sauvegarde gardée.
            if (QFileInfo::exists(candidat + SuffixeVerrou))
                break;
            return candidat;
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
    m_verrouÉcrit = false;
}

QString PlaceSauvegarde::garde()
{
    if (m_verrou < 0)
        return {};
    const QString verrou = m_chemin + SuffixeVerrou;
    écritVerrou(m_dessin, MarqueFerméSansEnregistrer);
    ::close(m_verrou);
    m_verrou = -1;
    m_voulu.clear();
    m_chemin.clear();
    m_dessin.clear();
    m_verrouÉcrit = false;
    return verrou;
}

void PlaceSauvegarde::écritVerrou(const QString& dessin, const QByteArray& fin)
{
    m_dessin = dessin;
    QByteArray contenu = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + dessin.toUtf8() + '\n';
    if (!fin.isEmpty())
        contenu += fin + '\n';
    // Écrit par-dessus, puis coupé à sa taille : un disque plein laisse au pire l'ancien
    // contenu, jamais un verrou vidé par l'écriture même. Un verrou vide reste celui de ce
    // programme (tenu, puis laissé après un arrêt), et il est récrit à la sauvegarde suivante.
    const ssize_t écrits = ::pwrite(m_verrou, contenu.constData(), size_t(contenu.size()), 0);
    m_verrouÉcrit = écrits == contenu.size() && ::ftruncate(m_verrou, contenu.size()) == 0;
}

QList<SauvegardeGardée> GardeSauvegardesInterrompues(const QString& dossier, const QStringList& àLaisser)
{
    QList<SauvegardeGardée> gardées;
    const QDir d(dossier);
    // Les verrous qu'un programme tué écrivait à côté avant de les lier sous leur nom : ceux
    // que personne ne tient plus.
    for (const QString& nom : d.entryList({u'*' + PlaceSauvegarde::SuffixeVerrou + QStringLiteral(".*")},
                                          QDir::Files | QDir::Hidden)) {
        int descripteur = -1;
        if (PrendVerrouPrésent(d.filePath(nom), &descripteur) == Verrou::Abandonné)
            RetireVerrou(d.filePath(nom), descripteur);
    }
    const QStringList verrous =
        d.entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nom : verrous) {
        const QString verrou = d.filePath(nom);
        int descripteur = -1;
        if (PrendVerrouPrésent(verrou, &descripteur) != Verrou::Abandonné)
            continue;
        // Ce que le verrou dit : le programme, le dessin, sa fin ; rien quand il est vide ou
        // illisible (le dessin n'est alors pas connu).
        const QList<QByteArray> lignes = ContenuVerrou(descripteur).split('\n');
        const QString dessin = lignes.size() > 1 ? QString::fromUtf8(lignes.at(1)) : QString();
        const bool fermé = lignes.size() > 2 && lignes.at(2) == MarqueFerméSansEnregistrer;
        // Le travail que ce programme-ci a laissé sans l'enregistrer (un autre dessin ouvert
        // après « Non ») : gardé, et dit au lancement suivant, non tout de suite après la
        // réponse de la personne.
        if (fermé && std::any_of(àLaisser.cbegin(), àLaisser.cend(), [&](const QString& l) {
                return QDir::cleanPath(l) == QDir::cleanPath(verrou);
            })) {
            ::close(descripteur);
            continue;
        }
        const QString sauvegarde = verrou.chopped(PlaceSauvegarde::SuffixeVerrou.size());
        const QFileInfo fichier(sauvegarde);
        if (fichier.exists()) {
            const ComparaisonDessin comparaison = Compare(sauvegarde, dessin);
            // Fermé sans enregistrer, mais le dessin tient ce que tient la sauvegarde (un autre
            // programme l'a enregistré ainsi) : rien n'est à garder.
            if (fermé && comparaison == ComparaisonDessin::Identique) {
                RetireVerrou(verrou, descripteur);
                continue;
            }
            const QDateTime écrite = fichier.lastModified();
            const QString àPart = NomÀPart(sauvegarde, écrite, fermé);
            if (!QFile::rename(sauvegarde, àPart)) {
                // Gardée sous son nom, que son verrou réserve encore : un autre essai suivra.
                ::close(descripteur);
                continue;
            }
            const QFileInfo enregistré(dessin);
            gardées.append({àPart, dessin, écrite,
                            enregistré.isAbsolute() && enregistré.isFile() ? enregistré.lastModified() : QDateTime(),
                            comparaison, fermé});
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
        const Verrou état = PrendVerrouPrésent(verrou, &descripteur);
        if (état == Verrou::Tenu)
            return true;
        if (état == Verrou::Abandonné)
            ::close(descripteur); // le programme qui l'a écrit ne tourne plus
    }
    return false;
}

namespace {

// Ce que la sauvegarde tient au regard du dessin enregistré, quand il l'est : le même dessin,
// ou le plus récent des deux quand ils diffèrent.
QString PlusRécent(const SauvegardeGardée& g)
{
    if (g.comparaison == ComparaisonDessin::Identique)
        return QStringLiteral("Cette sauvegarde tient le même dessin que le fichier du dessin, enregistré le %1 : "
                              "rien de ce travail n'y manque.")
            .arg(DateLisible(g.dessinEnregistré));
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
    if (g.comparaison == ComparaisonDessin::Identique)
        return QStringLiteral(" (le même dessin que son fichier, enregistré le %1)").arg(DateLisible(g.dessinEnregistré));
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
        const QString comparaison = PlusRécent(g);
        const QString début =
            g.ferméSansEnregistrer
                ? QStringLiteral("Le travail sur %1 a été laissé sans être enregistré (« Non » à la question de "
                                 "l'enregistrement, avant de fermer Ombrelis ou d'ouvrir un autre dessin). Sa dernière "
                                 "sauvegarde automatique, du %2, qui tient ce travail, est gardée dans le fichier "
                                 "« %3 », du dossier « %4 ».%5")
                : QStringLiteral("Ombrelis s'est arrêté sans finir normalement (arrêté par le système, ou "
                                 "l'ordinateur éteint ?) pendant le travail sur %1. Sa dernière sauvegarde "
                                 "automatique, du %2, est gardée dans le fichier « %3 », du dossier « %4 ».%5");
        return (début + QStringLiteral("\n\nPour reprendre ce travail, ouvrir ce fichier par « Charger un dessin », "
                                       "puis l'enregistrer sous le nom de votre choix."))
            .arg(DessinLisible(g.dessin, sansFichier), DateLisible(g.écrite), f.fileName(),
                 QDir::toNativeSeparators(f.absolutePath()), comparaison.isEmpty() ? QString() : u' ' + comparaison);
    }
    QString liste;
    bool ferméSansEnregistrer = false;
    bool interrompu = false;
    for (const SauvegardeGardée& g : gardées) {
        ferméSansEnregistrer |= g.ferméSansEnregistrer;
        interrompu |= !g.ferméSansEnregistrer;
        liste += QStringLiteral("\n- « %1 » : %2, sauvegardé le %3%4%5")
                     .arg(QFileInfo(g.chemin).fileName(), DessinLisible(g.dessin, sansFichier), DateLisible(g.écrite),
                          PlusRécentCourt(g),
                          g.ferméSansEnregistrer ? QStringLiteral(", laissé sans être enregistré") : QString());
    }
    const QString qui =
        !ferméSansEnregistrer ? QStringLiteral("Des programmes Ombrelis se sont arrêtés sans finir normalement "
                                               "(arrêtés par le système, ou l'ordinateur éteint ?).")
        : !interrompu ? QStringLiteral("Du travail a été laissé sans être enregistré (« Non » à la question de "
                                       "l'enregistrement).")
                      : QStringLiteral("Des programmes Ombrelis se sont arrêtés sans finir normalement (arrêtés par "
                                       "le système, ou l'ordinateur éteint ?), et du travail a été laissé sans être "
                                       "enregistré (« Non » à la question de l'enregistrement).");
    return (qui + QStringLiteral(" Leurs dernières sauvegardes automatiques sont gardées dans le dossier « %1 » :%2\n\n"
                                 "Pour reprendre ce travail, ouvrir ces fichiers par « Charger un dessin », puis les "
                                 "enregistrer sous le nom de votre choix."))
        .arg(QDir::toNativeSeparators(QFileInfo(gardées.front().chemin).absolutePath()), liste);
}

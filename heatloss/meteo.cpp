/*
 * Lists the regions, departments and communes found as folders and files under the weather data
 * folder, and reads the record of one commune. Every access by name goes through `cheminSûr`,
 * which checks the path level by level before anything is listed or opened. A commune file is then
 * decoded by `DébrouilleMétéo`, copied to a temporary file, read back and cut into fields by
 * `AnalyseFiche`. The public readers return false on failure and fill the caller's list or record
 * only on success.
 */
#include "heatloss/meteo.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/ordre_francais.h"
#include "heatloss/brouillage_meteo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>

namespace Météo {

namespace {

// Un fichier météo tient en quelques centaines d'octets ; au-delà de cette taille ce
// n'en est pas un.
constexpr qint64 TailleMaximale = 4 * 1024 * 1024;

// Un niveau du chemin et le nom qui le désigne dans les messages.
struct Niveau {
    // The name as it stands on disk, extension included, since `cheminSûr` appends it unchanged.
    QString nom;
    QString objet; // « Le dossier de la région », « Le fichier de la commune »…
};

Niveau niveauRégion(const QString& nom)
{
    return {nom, QStringLiteral("Le dossier de la région")};
}

Niveau niveauDépartement(const QString& texte)
{
    // The conversion happens here, so callers pass the department text as they hold it, prefix or
    // not.
    return {DossierDépartement(texte), QStringLiteral("Le dossier du département")};
}

Niveau niveauCommune(const QString& nom)
{
    return {nom + Extension, QStringLiteral("Le fichier météo de la commune")};
}

void trie(QStringList* noms)
{
    TrieEnFrançais(*noms);
}

// Chemin d'un dossier ou d'un fichier sous « Météo », chaque niveau vérifié : un simple
// nom, qui existe, dont le chemin résolu reste dans « Météo ».
std::optional<QString> cheminSûr(const QList<Niveau>& niveaux, QString* erreur)
{
    const QString dossier = racine();
    const QFileInfo infoRacine(dossier);
    // Must come before the path is resolved: a missing folder resolves to an empty text, and the
    // prefix test below would then accept any absolute path.
    if (!infoRacine.isDir()) {
        *erreur = QStringLiteral("Le dossier des données météo « %1 » est introuvable.").arg(dossier);
        return std::nullopt;
    }
    const QString racineRésolue = infoRacine.canonicalFilePath();
    QString chemin = dossier;
    // Levels go from the outermost inwards, each extending the path of the previous one. With no
    // level, the result is the data folder itself.
    for (const Niveau& n : niveaux) {
        if (!DossierProgramme::nomSûr(n.nom)) {
            *erreur = QStringLiteral("%1 « %2 » est refusé : ce n'est pas un simple nom du dossier des données "
                                     "météo.")
                          .arg(n.objet, n.nom);
            return std::nullopt;
        }
        const QString parent = chemin;
        chemin += u'/' + n.nom;
        const QFileInfo info(chemin);
        // A missing entry also resolves to an empty path, so without this test it would be
        // reported as leading outside the folder instead of not found.
        if (!info.exists()) {
            *erreur = QStringLiteral("%1 « %2 » est introuvable dans « %3 ».").arg(n.objet, n.nom, parent);
            return std::nullopt;
        }
        const QString résolu = info.canonicalFilePath();
        // Links are resolved before comparing. The added slash matters: with a root « /d/Météo »,
        // the path « /d/Météo2/x » shares the bare prefix but is refused.
        if (résolu != racineRésolue && !résolu.startsWith(racineRésolue + u'/')) {
            *erreur = QStringLiteral("« %1 » mène hors du dossier des données météo : il est refusé.")
                          .arg(QDir(dossier).relativeFilePath(chemin));
            return std::nullopt;
        }
    }
    return chemin;
}

bool sousDossiers(const QList<Niveau>& niveaux, const QString& quoi, QStringList* noms, QString* erreur)
{
    const auto chemin = cheminSûr(niveaux, erreur);
    if (!chemin)
        return false;
    QStringList trouvés;
    // Folders whose name `cheminSûr` would refuse later are left out, so the list offers no choice
    // that fails on its name.
    for (const QString& n : QDir(*chemin).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (DossierProgramme::nomSûr(n))
            trouvés << n;
    if (trouvés.isEmpty()) {
        *erreur = QStringLiteral("Le dossier « %1 » ne contient aucun %2.").arg(*chemin, quoi);
        return false;
    }
    trie(&trouvés);
    *noms = trouvés;
    return true;
}

} // namespace

QString racine()
{
    return DossierProgramme::chemin(NomDossier);
}

QString DossierDépartement(const QString& texteDépartement)
{
    // The prefix must be exactly five characters, closing bracket and space included: « (12) Abc »
    // gives « Abc ». A text without an opening bracket is returned as is.
    if (texteDépartement.startsWith(u'('))
        return texteDépartement.mid(5);
    return texteDépartement;
}

bool ListeRégions(QStringList* régions, QString* erreur)
{
    return sousDossiers({}, QStringLiteral("dossier de région"), régions, erreur);
}

bool ListeDépartements(const QString& région, QStringList* départements, QString* erreur)
{
    return sousDossiers({niveauRégion(région)}, QStringLiteral("dossier de département"), départements, erreur);
}

bool ListeCommunes(const QString& région, const QString& département, QStringList* communes, QString* erreur)
{
    const auto chemin = cheminSûr({niveauRégion(région), niveauDépartement(département)}, erreur);
    if (!chemin)
        return false;
    QStringList trouvées;
    const QStringList filtre{u'*' + Extension};
    // Drops the last four characters, which assumes `Extension` is that long; `niveauCommune` puts
    // it back when the chosen commune is read.
    for (const QString& f : QDir(*chemin).entryList(filtre, QDir::Files))
        trouvées << f.left(f.size() - 4);
    if (trouvées.isEmpty()) {
        *erreur = QStringLiteral("Le dossier « %1 » ne contient aucun fichier météo de commune.").arg(*chemin);
        return false;
    }
    trie(&trouvées);
    *communes = trouvées;
    return true;
}

bool AnalyseFiche(const QByteArray& clair, const QString& nomFichier, FicheCommune* fiche, QString* erreur)
{
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(clair);
    QString premier;
    lecture.texte(&premier);
    // Splitting never yields an empty list: an empty text counts as one field. Fields beyond the
    // minimum are kept, and empty ones hold their place, so positions stay stable.
    const QStringList champs = premier.split(u'\t');
    if (champs.size() < ChampsMinimum) {
        *erreur = QStringLiteral("Le fichier météo « %1 » est endommagé : sa première ligne a %2 champ(s) au lieu "
                                 "de %3 au moins.")
                      .arg(nomFichier)
                      .arg(champs.size())
                      .arg(ChampsMinimum);
        return false;
    }
    fiche->champs = champs;
    return true;
}

bool LitCommune(const QString& région, const QString& département, const QString& commune, FicheCommune* fiche,
                QString* erreur)
{
    const auto chemin = cheminSûr({niveauRégion(région), niveauDépartement(département), niveauCommune(commune)},
                                  erreur);
    if (!chemin)
        return false;
    QByteArray brouillé;
    if (!LitFichier(*chemin, &brouillé, erreur, TailleMaximale))
        return false;
    // Tested apart because an empty file could pass the byte count below, with 0 written for 0
    // read.
    if (brouillé.isEmpty()) {
        *erreur = QStringLiteral("Le fichier météo « %1 » est vide.").arg(*chemin);
        return false;
    }
    // La copie en clair, octet pour octet, dans un fichier temporaire de l'utilisateur
    // qui disparaît avec cette lecture ; son premier élément est relu.
    QTemporaryFile tampon(QDir::tempPath() + QStringLiteral("/Tampon-XXXXXX.tmp"));
    // The order matters: the count catches a partial write, `flush` brings out errors still held
    // in the buffer, and `seek(0)` returns to the start, without which `readAll` would begin at
    // the end and find nothing. The count also requires the decoded data to be as long as the file
    // read.
    if (!tampon.open() || tampon.write(DébrouilleMétéo(brouillé)) != brouillé.size() || !tampon.flush()
        || !tampon.seek(0)) {
        *erreur = QStringLiteral("Impossible d'écrire la copie en clair du fichier météo « %1 » dans le dossier "
                                 "temporaire « %2 ».")
                      .arg(*chemin, QDir::tempPath());
        return false;
    }
    return AnalyseFiche(tampon.readAll(), *chemin, fiche, erreur);
}

} // namespace Météo

/*
 * Turns the text typed in a save box into a verdict: enter a folder, refuse with a reason, ask
 * before replacing, or accept a new file. LitNomDessinTapé drives the work, resolving the text to
 * an absolute path, testing it, settling the extension through AvecSuffixeDessin, then looking for
 * a drawing or a parts summary already there. FichierDuMêmeNom gives both lookups the same rule on
 * letter case. The disk is only read here, so the verdict describes its state at the moment of the
 * call.
 */
#include "mainwindow/nom_dessin_tape.h"

#include "core/caracteres_fichier.h"
#include "mainwindow/commandes_dessin.h"
#include "core/dossier_programme.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/sauvegarde_automatique.h"
#include "mainwindow/sauvegardes_interrompues.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace TextesDessin {
const QString RemplacerDessin = QStringLiteral(
    "Le dessin « %1 » existe déjà dans le dossier « %2 ».\n\n"
    "Le remplacer par le dessin en cours ? Ce qu'il tient aujourd'hui sera perdu.");
const QString RemplacerDessinOuvert = QStringLiteral(
    "Le dessin « %1 » existe déjà dans le dossier « %2 », et il est ouvert dans un autre programme Ombrelis en "
    "marche : ce que cet autre programme y enregistrera ensuite remplacera le dessin en cours.\n\n"
    "Le remplacer quand même par le dessin en cours ? Ce qu'il tient aujourd'hui sera perdu.");
const QString RemplacerRésumé = QStringLiteral(
    "Le résumé des pièces « %1 » existe déjà dans le dossier « %2 », sans son dessin « %3 ».\n\n"
    "Le remplacer par le résumé du dessin en cours ? Ce qu'il tient aujourd'hui sera perdu.");
const QString DossierAbsent = QStringLiteral(
    "Le dossier « %1 » n'existe pas, et rien n'est enregistré : « / » sépare les dossiers d'un chemin et ne peut "
    "pas être dans le nom d'un dessin.\n\n"
    "Taper le nom sans « / », par exemple « %2 » ; pour enregistrer le dessin dans un autre dossier, entrer "
    "d'abord dans ce dossier.");
} // namespace TextesDessin

namespace {

const QString SuffixeDessin = QStringLiteral(".vec");

// Ce qu'un caractère refusé ferait du dessin.
enum class Raison { Aucun, Séparateur, Sauvegarde };

// The result doubles as an index into the `raisons` array of RefusCaractèresNomDessin, so a new
// enumerator needs a larger array there, and a case in NomÀLaPlace.
Raison RaisonDuRefus(QChar c)
{
    if (c == u'\\')
        return Raison::Séparateur;
    if (c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
        return Raison::Sauvegarde;
    return Raison::Aucun;
}

// Un nom qui irait à la place de `nom` : « \ » et « : » en « - » ; les caractères de
// contrôle ôtés.
QString NomÀLaPlace(const QString& nom)
{
    QString à;
    for (const QChar c : nom) {
        switch (RaisonDuRefus(c)) {
        case Raison::Aucun: à += c; break;
        case Raison::Séparateur: à += u'-'; break;
        case Raison::Sauvegarde:
            if (c == u':')
                à += u'-';
            break;
        }
    }
    // Trimming can leave nothing, as with a name made only of control characters; the caller then
    // has no example to offer.
    return à.trimmed();
}

} // namespace

QString FichierDuMêmeNom(const QString& chemin, qsizetype longueurSuffixe)
{
    const QFileInfo info(chemin);
    // An exact match wins over a variant in another case. The bounds on the length also keep the
    // later slicing within the string.
    if (info.exists() || longueurSuffixe <= 0 || longueurSuffixe > chemin.size())
        return chemin;
    const QString nom = info.fileName();
    // The path can be long enough while its last component is not: for « /plans/ab » and a suffix
    // of 4, chopping the two-character name would go out of range.
    if (nom.size() < longueurSuffixe)
        return chemin;
    const QStringView radical = QStringView(nom).chopped(longueurSuffixe);
    const QStringView suffixe = QStringView(nom).right(longueurSuffixe);
    const QDir dossier = info.absoluteDir();
    // Les noms du dossier, dans leur ordre : le premier qui répond, toujours le même.
    for (const QString& autre : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // The stem must match exactly and only the suffix ignores case: « Maison.VEC » answers for
        // « Maison.vec », « maison.vec » does not. The folder part of the result stays as the
        // caller wrote it.
        if (autre.size() == nom.size() && QStringView(autre).startsWith(radical)
            && QStringView(autre).right(longueurSuffixe).compare(suffixe, Qt::CaseInsensitive) == 0)
            return chemin.left(chemin.size() - nom.size()) + autre;
    }
    return chemin;
}

QString AvecSuffixeDessin(const QString& chemin)
{
    // Tapée en majuscules ou non, l'extension est celle du dessin.
    const bool avecSuffixe = chemin.right(SuffixeDessin.size()).compare(SuffixeDessin, Qt::CaseInsensitive) == 0;
    if (avecSuffixe && QFileInfo::exists(chemin))
        return chemin;
    // « Plan.VEC » that is not on disk becomes « Plan.vec », which may in turn resolve to an
    // existing « Plan.Vec ».
    const QString dessin = (avecSuffixe ? chemin.chopped(SuffixeDessin.size()) : chemin) + SuffixeDessin;
    return FichierDuMêmeNom(dessin, SuffixeDessin.size());
}

QString RésuméDuDessin(const QString& cheminDessin)
{
    const QString résumé = CheminRésuméPièces(cheminDessin);
    // The 4 is the length of « .Pc1 », the part whose case may differ.
    return FichierDuMêmeNom(résumé, 4);
}

QString RefusCaractèresNomDessin(const QString& nom)
{
    QStringList refusés;
    bool raisons[3] = {};
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const Raison r = RaisonDuRefus(nom.at(i));
        if (r == Raison::Aucun)
            continue;
        raisons[int(r)] = true;
        const QString c(nom.at(i));
        if (!refusés.contains(c))
            refusés << c;
    }
    // An empty string means the name is accepted.
    if (refusés.isEmpty())
        return {};
    QStringList dites;
    if (raisons[int(Raison::Séparateur)])
        dites << QStringLiteral("La suite lit « \\ » comme le séparateur des dossiers de ses chemins : la sauvegarde "
                                  "automatique du dessin ne porterait que la fin de son nom.");
    if (raisons[int(Raison::Sauvegarde)])
        dites << QStringLiteral("La sauvegarde automatique du dessin, qui porte son nom, ne peut tenir ni « : » ni "
                                  "un caractère de contrôle : elle se ferait sous « Dessin.vec », mêlée à celle des "
                                  "dessins sans nom.");
    const bool un = refusés.size() == 1;
    const QString exemple = NomÀLaPlace(nom);
    // Both values go in through a single arg call, so a typed name that itself contains « %2 » is
    // not expanded again. The example is dropped when it is empty or starts with a dot: a tab
    // followed by « .vec » leaves just « .vec », which names nothing.
    return (un ? QStringLiteral("Le nom « %1 » tient le caractère %2, qu'un nom de dessin ne peut pas tenir, et rien "
                                "n'est enregistré.")
               : QStringLiteral("Le nom « %1 » tient les caractères %2, qu'un nom de dessin ne peut pas tenir, et "
                                "rien n'est enregistré."))
               .arg(nom, CaractèresNommés(refusés))
        + u' ' + dites.join(u' ')
        + (exemple.isEmpty() || exemple.startsWith(u'.')
               ? QString()
               : QStringLiteral("\n\nTaper un autre nom, par exemple « %1 ».").arg(exemple));
}

NomDessinTapé LitNomDessinTapé(const QString& dossier, const QString& tapé)
{
    QString chemin = tapé;
    // Only a lone « ~ » or a leading « ~/ » means the home folder; « ~plan » remains an ordinary
    // name.
    if (chemin == u"~" || chemin.startsWith(QStringLiteral("~/")))
        chemin = QDir::homePath() + chemin.mid(1);
    // Un chemin absolu reste tel quel ; un nom, ou un chemin relatif, part du dossier montré.
    chemin = QDir(dossier).absoluteFilePath(chemin);
    // Tested before the refusals, so an existing folder can be entered even if its name holds
    // characters a drawing may not.
    if (QFileInfo(chemin).isDir())
        return {NomDessinTapé::Issue::Dossier, QDir::cleanPath(chemin), {}};
    if (const QString refus = RefusNomDessin(chemin); !refus.isEmpty())
        return {NomDessinTapé::Issue::Refusé, chemin, refus};
    // For « /plan » the part before the last slash is empty, which the next test reads as the
    // root.
    const QString parent = chemin.left(chemin.lastIndexOf(u'/'));
    if (!QFileInfo(parent.isEmpty() ? QStringLiteral("/") : parent).isDir()) {
        QString dossierTapé = tapé.left(tapé.lastIndexOf(u'/'));
        // « a/b » typed where no folder « a » exists suggests « a-b »; « /x/y » gives « -x-y »,
        // then « x-y » once the leading dash is removed.
        QString exemple = tapé;
        exemple.replace(u'/', u'-');
        while (exemple.startsWith(u'-'))
            exemple.remove(0, 1);
        return {NomDessinTapé::Issue::Refusé, chemin, TextesDessin::DossierAbsent.arg(dossierTapé, exemple)};
    }
    // From here on the tests, the questions and the returned path use this resolved name, so the
    // question names the file really on disk.
    const QString fichier = AvecSuffixeDessin(chemin);
    const QFileInfo info(fichier);
    // The earlier folder test saw the name before its extension: « Plan » may be free while «
    // Plan.vec » is a folder.
    if (info.isDir())
        return {NomDessinTapé::Issue::Refusé, fichier, TextesDessin::NomDossierSeul.arg(info.fileName())};
    const QString dossierMontré = QDir::toNativeSeparators(info.absolutePath());
    // The drawing is checked before its summary, so a single question is asked when both exist.
    if (info.exists()) {
        if (DessinOuvertAilleurs(DossierProgramme::chemin(SauvegardeAutomatique::Dossier), fichier))
            return {NomDessinTapé::Issue::Remplace, fichier,
                    TextesDessin::RemplacerDessinOuvert.arg(info.fileName(), dossierMontré), true};
        return {NomDessinTapé::Issue::Remplace, fichier, TextesDessin::RemplacerDessin.arg(info.fileName(), dossierMontré)};
    }
    // Le résumé des pièces d'une étude dont le dessin n'est pas là (effacé, déplacé, ou son
    // extension écrite autrement qu'en « .vec ») : l'enregistrement le remplacerait.
    if (const QFileInfo résumé(RésuméDuDessin(fichier)); résumé.exists())
        return {NomDessinTapé::Issue::Remplace, fichier,
                TextesDessin::RemplacerRésumé.arg(résumé.fileName(), dossierMontré, info.fileName())};
    return {NomDessinTapé::Issue::Nouveau, fichier, {}};
}

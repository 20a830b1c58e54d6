/*
 * Serves the launcher's list of saved studies: filter captions and patterns, the search that moves
 * the chosen entry, and the opening of a file with its failure messages. RechercheFichier works
 * only on the list and index it is given and hands back the new index with an outcome, changing
 * nothing itself. OuvreÉtude checks the file first, then splits on the extension: a .vec goes to
 * LanceurProcessus, the rest to OuvreurDocument. Each failing branch shows one message and returns
 * false.
 */
#include "launcher/dossiers_etudes.h"

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "core/processus.h"
#include "launcher/tuiles.h"

#include <QDir>
#include <QFileInfo>

QString DossierÉtudes()
{
    return DossierProgramme::chemin(QStringLiteral("\\Dossiers"));
}

QString LégendeFiltre(FiltreÉtudes f)
{
    switch (f) {
    case FiltreÉtudes::Kalvent: return QStringLiteral("Études Kalvent (*.dep)");
    case FiltreÉtudes::Ombrane: return QStringLiteral("Dessins Ombrelis (*.vec)");
    case FiltreÉtudes::Dravik: return QStringLiteral("Études Dravik (*.pdc)");
    case FiltreÉtudes::Radiateurs: return QStringLiteral("Radiateurs");
    case FiltreÉtudes::PlanchersChauffants: return QStringLiteral("Planchers chauffants");
    case FiltreÉtudes::Tous: return QStringLiteral("Tous");
    }
    // Reached only by a value outside the six options. The switch has no default, so a compiler
    // that checks enum switches can flag an option added without its caption.
    return {};
}

QStringList MotifsFiltre(FiltreÉtudes f, const QStringList& motifsAvant)
{
    switch (f) {
    case FiltreÉtudes::Kalvent: return {QStringLiteral("*.dep")};
    case FiltreÉtudes::Ombrane: return {QStringLiteral("*.vec")};
    case FiltreÉtudes::Dravik: return {QStringLiteral("*.pdc")};
    case FiltreÉtudes::Tous: return {QStringLiteral("*.dep"), QStringLiteral("*.vec"), QStringLiteral("*.pdc")};
    case FiltreÉtudes::Radiateurs:
    case FiltreÉtudes::PlanchersChauffants: break;
    }
    return motifsAvant;
}

RechercheDansLaListe RechercheFichier(const QStringList& entrées, int choisie, CodeTouche touche,
                                      const QString& texte)
{
    // An empty list gives −1 here; the range test further down then rejects whatever index the
    // search returns.
    const int dernière = int(entrées.size()) - 1;
    const RésultatRecherche r = RechercheFléchée(choisie, BornesRecherche{0, dernière, dernière}, touche, texte,
                                                 [&](int i) { return ContientRecherche(entrées.at(i), texte); });
    if (r.trouvé)
        return {r.courant, IssueRecherche::Trouvée};
    // Arrows and typed keys part ways once nothing is found. With text and entry 3 chosen, Down
    // keeps 3 and reports AucuneAutre, while a letter gives −1 and Introuvable; Down with no entry
    // chosen also ends in Introuvable.
    const bool flèche = touche == CodeTouche::Bas || touche == CodeTouche::Haut;
    if (texte.isEmpty()) {
        // Sans texte, la flèche passe à l'entrée voisine sans rien chercher.
        if (!flèche || r.courant == choisie || r.courant < 0 || r.courant > dernière)
            return {choisie, IssueRecherche::Rien};
        return {r.courant, IssueRecherche::Déplacée};
    }
    // Rien plus loin : l'entrée trouvée avant reste choisie ; une frappe qui ne trouve rien
    // n'en laisse aucune.
    if (flèche && choisie >= 0)
        return {choisie, IssueRecherche::AucuneAutre};
    return {-1, IssueRecherche::Introuvable};
}

QString MessageSansAssociation(const QString& fichier)
{
    // suffix() keeps what follows the last dot, so « plan.v2.DEP » gives « dep »; lower case lets
    // the comparisons below ignore how the name was typed.
    const QString suffixe = QFileInfo(fichier).suffix().toLower();
    const QString type = suffixe.isEmpty() ? QStringLiteral("de ce type")
                                           : QStringLiteral("« .%1 »").arg(suffixe);
    QString conseil;
    if (suffixe == QLatin1String("dep") || suffixe == QLatin1String("pdc"))
        conseil = QStringLiteral("Les études « .%1 » s'ouvrent avec %2, qui n'est pas livré avec la suite : installer "
                                 "ce programme et l'associer aux fichiers « .%1 » dans les réglages du bureau, puis "
                                 "ouvrir l'étude à nouveau.")
                      .arg(suffixe, suffixe == QLatin1String("dep") ? QStringLiteral("Kalvent") : QStringLiteral("Dravik"));
    else
        conseil = QStringLiteral("Installer un programme qui ouvre ces fichiers et l'associer à leur type dans les "
                                 "réglages du bureau, puis ouvrir le fichier à nouveau.");
    // The arg call with several strings replaces the markers in a single pass, so a « %3 » inside
    // a file name stays as it is instead of receiving the advice.
    return QStringLiteral("Aucun programme n'est associé aux fichiers %1 : le fichier\n%2\nn'a pas pu être ouvert.\n\n%3")
        .arg(type, fichier, conseil);
}

QString MessageFichierIntrouvable(const QString& fichier)
{
    return QStringLiteral("Le fichier\n%1\nest introuvable : il a pu être déplacé, renommé ou supprimé depuis "
                          "l'affichage de la liste.")
        .arg(fichier);
}

QString MessageOmbrelisIntrouvable(const QString& dessin, const QString& programme)
{
    return QStringLiteral("Le dessin\n%1\nn'a pas pu être ouvert : Ombrelis est introuvable à côté de Vestrane (le "
                          "programme\n%2\nmanque ou n'est pas exécutable).\n\nReconstruire ou réinstaller la suite, "
                          "puis ouvrir le dessin à nouveau.")
        .arg(dessin, programme);
}

QString MessageOmbrelisNonDémarré(const QString& dessin, const QString& programme)
{
    return QStringLiteral("Le dessin\n%1\nn'a pas pu être ouvert : le programme d'Ombrelis\n%2\nn'a pas pu être "
                          "démarré.")
        .arg(dessin, programme);
}

bool OuvreÉtude(const QString& dossier, const QString& nom, const OuvertureÉtude& ouverture)
{
    Messages& messages = ouverture.messages;
    // When joint yields no value, the plain concatenation still gives the message a path to show.
    // The test on nomSûr comes before anything is opened, and before the disk is asked about the
    // file.
    const QString chemin = DossierProgramme::joint(dossier, nom).value_or(dossier + u'/' + nom);
    if (!DossierProgramme::nomSûr(nom) || !QFileInfo(chemin).isFile()) {
        messages.information(MessageFichierIntrouvable(chemin), IcôneMessage::Critique, QString());
        return false;
    }
    if (QFileInfo(chemin).suffix().compare(QLatin1String("vec"), Qt::CaseInsensitive) == 0) {
        // Le chemin du dessin est un argument à lui seul, absolu : il ne se lit jamais
        // comme une option du programme.
        const QString dessin = QFileInfo(chemin).absoluteFilePath();
        // Checked before starting so that a missing or non-executable program gets its own
        // message, distinct from a failed start. Neither failure falls through to the desktop's
        // associated program: a .vec ends inside this branch.
        const QFileInfo programme(QDir(ouverture.dossierExécutables).filePath(ProgrammePrincipal));
        if (!programme.isFile() || !programme.isExecutable()) {
            messages.information(MessageOmbrelisIntrouvable(dessin, programme.absoluteFilePath()),
                                 IcôneMessage::Critique, QString());
            return false;
        }
        if (!ouverture.lanceur.démarre(programme.absoluteFilePath(), {dessin}, DossierProgramme::racine())) {
            messages.information(MessageOmbrelisNonDémarré(dessin, programme.absoluteFilePath()),
                                 IcôneMessage::Critique, QString());
            return false;
        }
        return true;
    }
    if (!ouverture.ouvreur.ouvre(chemin)) {
        messages.information(MessageSansAssociation(chemin), IcôneMessage::Critique, QString());
        return false;
    }
    return true;
}

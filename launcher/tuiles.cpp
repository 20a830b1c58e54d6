/*
 * Holds the fixed table of tiles and turns a click on one into a started program. The table is
 * built once and read by tile number; its rank and column give the position in twips, its program
 * and subfolder the path to run. LanceTuile looks up the tile, resolves the path, checks the file,
 * starts it and minimises the window before or after, depending on the tile. A failed start ends
 * in one message to the user.
 */
#include "launcher/tuiles.h"

#include "core/messages.h"
#include "core/processus.h"

#include <QDir>
#include <QFileInfo>

// The header's extern declaration gives this constant external linkage; without it, a const at
// this level would stay local to this unit and textes_aide.cpp could not link to it.
const QString PhraseApplicationsLiées = QStringLiteral(
    "Les applications liées communiquent entre elles leurs résultats de calculs, (les résultas de chacune sont "
    "exploitables directement dans les autres).");

const QString MessageApplicationNonDisponible = QStringLiteral(
    "Application non disponible\nPour l'obtenir, adressez-vous au fournisseur de la suite.");

namespace {

// No line end follows the last line: the window would count it as one more line when measuring the
// help zone.
QString Lignes(const QStringList& lignes)
{
    return lignes.join(u'\n');
}

// Entries must stay in the order of NuméroTuile, because lookups use the number as index; the
// place on screen comes from frame, rank and column, unique together. Brisolt, number 5, thus
// stands first in its frame. Only an empty program name makes a tile inert: "non applicable" in a
// help text blocks nothing.
QList<Tuile> TableTuiles()
{
    // The two halves repeat PhraseApplicationsLiées, cut after the comma so that Dravik's help
    // breaks there; a change of wording must be made in both places.
    const QString premièreMoitié =
        QStringLiteral("Les applications liées communiquent entre elles leurs résultats de calculs,");
    const QString secondeMoitié =
        QStringLiteral("(les résultas de chacune sont exploitables directement dans les autres).");
    using N = NuméroTuile;
    using C = CadreTuiles;
    return {
        {N::Kalvent, C::Liées, 1, 2, QStringLiteral("Kalvent"), {}, QStringLiteral("Déperditions, soleil"),
         Lignes({QStringLiteral("Kalvent."),
                 QStringLiteral("Calcul des déperditions thermiques et des apports solaires par la méthode du tableur."),
                 PhraseApplicationsLiées})},
        {N::Dravik, C::Liées, 1, 4, QStringLiteral("Dravik"), {}, QStringLiteral("Pertes de charge"),
         Lignes({QStringLiteral("Dravik."),
                 QStringLiteral("Calcul des pertes de charge des réseaux bitubes et des radiateurs,"),
                 QStringLiteral("équilibrage hydraulique des installations. ") + premièreMoitié, secondeMoitié})},
        {N::Pluvane, C::Indépendantes, 2, 2, QStringLiteral("Pluvane"), {}, QStringLiteral("Air humide"),
         Lignes({QStringLiteral("Pluvane."), QStringLiteral("Diagramme de l'air humide.")})},
        {N::Zemorant, C::Indépendantes, 2, 1, QStringLiteral("Zemorant"), QStringLiteral("Trevandel"),
         QStringLiteral("Conversions"),
         Lignes({QStringLiteral("Zemorant."),
                 QStringLiteral("Conversion d'unités, résolution de triangles et informations professionnelles.")})},
        {N::Ombrane, C::Liées, 1, 3, ProgrammePrincipal, {}, QStringLiteral("Plancher chauffant"),
         Lignes({QStringLiteral("Ombrelis."),
                 QStringLiteral("Calcul des déperditions et des planchers chauffants par la méthode graphique."),
                 PhraseApplicationsLiées,
                 QStringLiteral("Prochainement : le calcul des installations de chauffage à eau chaude.")})},
        {N::Brisolt, C::Liées, 1, 1, QStringLiteral("Brisolt"), {}, QStringLiteral("Radiateurs"),
         Lignes({QStringLiteral("Calcul des radiateurs à eau chaude : dimensionnement, débits d'eau et équilibrage "
                                "hydraulique."),
                 PhraseApplicationsLiées})},
        {N::Feldrun, C::Indépendantes, 1, 2, QStringLiteral("Feldrun"), {}, QStringLiteral("Marque radiateurs"),
         QStringLiteral("Changement de marque des radiateurs d'une étude.")},
        {N::Gorvane, C::Indépendantes, 1, 4, QStringLiteral("Gorvane"), {}, QStringLiteral("Catalogues"),
         QStringLiteral("Mise à jour des fichiers des catalogues des fabricants.")},
        {N::Quellin, C::Indépendantes, 1, 3, QStringLiteral("Quellin"), {}, QStringLiteral("Chiffrage"),
         Lignes({QStringLiteral("Quellin."), QStringLiteral("Chiffrage des installations, lié à un tableur."),
                 QStringLiteral("(Non applicable dans cette version).")})},
        {N::Chaufferie, C::Indépendantes, 1, 1, {}, {}, QStringLiteral("Chaufferies"),
         QStringLiteral("Conception des chaufferies (non applicable dans cette version).")},
        {N::Tamsery, C::Indépendantes, 2, 3, QStringLiteral("Tamsery"), {}, QStringLiteral("Calculs radiateurs"),
         QStringLiteral("Calculs divers sur les radiateurs.")},
        {N::Norvella, C::Indépendantes, 2, 4, QStringLiteral("Norvella"), {}, QStringLiteral("Bibliothèque"),
         QStringLiteral("Bibliothèque technique de la suite.")},
    };
}

} // namespace

const QList<Tuile>& Tuiles()
{
    // Built on the first call, then kept until the program ends, so references to its tiles stay
    // valid.
    static const QList<Tuile> tuiles = TableTuiles();
    return tuiles;
}

const Tuile& TuileNuméro(NuméroTuile n)
{
    return Tuiles().at(int(n));
}

int GaucheTuile(const Tuile& t)
{
    // The step of 2250 is the tile width, 2040, plus a gap of 210: column 3 starts at 150 + 2 ×
    // 2250 = 4650.
    return 150 + (t.colonne - 1) * 2250;
}

int HautTuile(const Tuile& t)
{
    return t.rang == 1 ? 240 : 2640;
}

QString CheminProgrammeTuile(const Tuile& t, const QString& dossierProgramme, const QString& dossierExécutables)
{
    // Tested first, since joining an empty name to a folder would give the folder itself.
    if (t.programme.isEmpty())
        return {};
    if (t.numéro == NuméroTuile::Ombrane)
        return QDir(dossierExécutables).filePath(t.programme);
    QDir dossier(dossierProgramme);
    // Zemorant under a program folder "/p" gives "/p/Trevandel/Zemorant".
    return t.sousDossier.isEmpty() ? dossier.filePath(t.programme)
                                   : dossier.filePath(t.sousDossier + u'/' + t.programme);
}

IssueTuile LanceTuile(NuméroTuile n, const DémarrageTuile& démarrage)
{
    const Tuile& t = TuileNuméro(n);
    if (t.programme.isEmpty())
        return IssueTuile::Rien;
    // Kalvent alone minimises the window after its start, and only if that start succeeded; for
    // the others the window is already minimised when the file is checked.
    const bool réduitAprès = n == NuméroTuile::Kalvent;
    if (!réduitAprès && démarrage.réduitFenêtre)
        démarrage.réduitFenêtre();

    const QString chemin = CheminProgrammeTuile(t, démarrage.dossierProgramme, démarrage.dossierExécutables);
    const QFileInfo info(chemin);
    // isFile rules out a folder, which can also count as executable; the launch is not attempted
    // unless both tests pass.
    const bool démarré = info.isFile() && info.isExecutable()
        && démarrage.lanceur.démarre(info.absoluteFilePath(), {}, démarrage.dossierProgramme);
    if (!démarré) {
        démarrage.messages.information(MessageApplicationNonDisponible, IcôneMessage::Critique, TitreLanceur);
        return IssueTuile::NonDisponible;
    }
    if (réduitAprès && démarrage.réduitFenêtre)
        démarrage.réduitFenêtre();
    return IssueTuile::Démarrée;
}

/*
 * Reads and writes small settings files in the program folder, and turns failures into messages.
 * The element reader is the base: it returns nothing for a missing or unreadable file, while a
 * readable file without elements gives an empty list. The colour reader relies on that difference
 * to choose its message, and falls back to the default colour in both cases. Writing returns its
 * error text instead of showing it, and the content builders only produce bytes, which the caller
 * still has to save.
 */
#include "mainwindow/fichiers_reglages.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/grille.h"
#include "core/lecture_verifiee.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "mainwindow/reglages_partages.h"

#include <QFileInfo>

namespace {
const QString Titre = QStringLiteral("Vestrane.");
}

QString CheminFichierProgramme(const QString& nom)
{
    // The folder helper receives the name with a leading backslash, so "Couleur.txt" is passed as
    // "\Couleur.txt"; callers give the bare name.
    return DossierProgramme::chemin(u'\\' + nom);
}

std::optional<QList<ÉlémentLu>> LitÉlémentsFichier(const QString& nom)
{
    const QString chemin = CheminFichierProgramme(nom);
    QByteArray octets;
    // A directory bearing this name counts as absent. A failed read gives the same empty result,
    // so callers cannot tell the two cases apart.
    if (!QFileInfo(chemin).isFile() || !LitFichier(chemin, &octets))
        return std::nullopt;
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QList<ÉlémentLu> éléments;
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments.append(e);
    return éléments;
}

std::optional<QStringList> LitTextesFichier(const QString& nom)
{
    const auto éléments = LitÉlémentsFichier(nom);
    if (!éléments)
        return std::nullopt;
    QStringList textes;
    for (const ÉlémentLu& e : *éléments)
        textes << e.texte;
    return textes;
}

void SignaleFichierAbsent(Messages& messages, const QString& nom)
{
    messages.information(QStringLiteral("Le fichier « %1 » est introuvable dans le dossier programme.\n"
                                        "Le programme continue avec les valeurs initiales.")
                             .arg(nom),
                         IcôneMessage::Critique, Titre);
}

void SignaleFichierIncomplet(Messages& messages, const QString& nom)
{
    messages.information(QStringLiteral("Le fichier « %1 » est incomplet.\n"
                                        "Le programme continue avec les valeurs initiales pour ce qui manque.")
                             .arg(nom),
                         IcôneMessage::Critique, Titre);
}

QString EnregistreFichierProgramme(const QString& nom, const QByteArray& octets)
{
    QString erreur;
    if (EnregistreFichier(CheminFichierProgramme(nom), octets, &erreur))
        return {};
    return ÉchecFichierProgramme(nom, erreur);
}

QString ÉchecFichierProgramme(const QString& nom, const QString& erreur)
{
    // Both values go through a single arg call, so a "%2" inside a file name is left as it is and
    // not replaced by the error.
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\n%2").arg(nom, erreur);
}

double LitCouleurInterface(Messages& messages)
{
    const auto éléments = LitÉlémentsFichier(FichiersRéglages::Couleur);
    if (!éléments) {
        SignaleFichierAbsent(messages, FichiersRéglages::Couleur);
        return CouleurInterfaceParDéfaut;
    }
    return CouleurInterfaceDepuis(*éléments, messages);
}

double CouleurInterfaceDepuis(const QList<ÉlémentLu>& éléments, Messages& messages)
{
    double valeur = 0;
    // The emptiness test must come first, because first() needs a non-empty list. Only the first
    // element counts; later ones are ignored.
    if (éléments.isEmpty() || !EstNombre(éléments.first().texte, &valeur)) {
        SignaleFichierIncomplet(messages, FichiersRéglages::Couleur);
        return CouleurInterfaceParDéfaut;
    }
    // A text can be a valid number and still not a colour, hence a separate message quoting what
    // was read.
    const std::optional<::Couleur> couleur = CouleurDeNombre(valeur);
    if (!couleur) {
        messages.information(QStringLiteral("Le fichier « %1 » ne tient pas une couleur (« %2 »).\n"
                                            "Le programme continue avec la couleur par défaut.")
                                 .arg(FichiersRéglages::Couleur, LectureVérifiée::extrait(éléments.first().texte)),
                             IcôneMessage::Critique, Titre);
        return CouleurInterfaceParDéfaut;
    }
    return double(*couleur);
}

QByteArray ContenuParamétrageDépers(const QStringList& valeurs)
{
    ÉcritureSéquentielle écriture;
    // Values are written in list order with no count check, so the caller fixes both number and
    // order.
    for (const QString& v : valeurs)
        écriture.ligneTexte(v);
    return écriture.octets();
}

QByteArray ContenuLocauxListe(const Grille& locaux)
{
    return RéglagesPartagés::ÉcritLocaux(RéglagesPartagés::LocauxDeLaGrille(locaux));
}

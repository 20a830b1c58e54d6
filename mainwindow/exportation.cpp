#include "mainwindow/exportation.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "mainwindow/fichier_dessin.h"


namespace {

const QString TitreVestranePoint = QStringLiteral("Vestrane.");

// Un texte seul sur sa ligne, écrit comme le dessin écrit un texte tapé : son lecteur le
// relit tel quel, guillemets et « $$$ » compris.
QByteArray UnTexte(const QString& texte)
{
    ÉcritureSéquentielle e;
    e.texteTapé(texte).finLigne();
    return e.octets();
}

bool Ecrit(const QString& nom, const QByteArray& octets, Messages& messages)
{
    QString détail;
    if (EnregistreFichier(DossierProgramme::chemin(u'\\' + nom), octets, &détail))
        return true;
    messages.information(QStringLiteral("Erreur constatée \nL'exportation n'a pas pu écrire « %1 ».\n%2\n"
                                        "L'exportation est arrêtée là : ses fichiers ne sont pas tous écrits, "
                                        "et « Kalvent » n'est pas démarré.")
                             .arg(nom, détail),
                         IcôneMessage::Critique, QStringLiteral("Vestrane"));
    return false;
}

} // namespace

void PrépareBibliothèqueTransfert(Etude& étude)
{
    étude.déperditions.ramèneEtRenuméroteBibliothèque(étude.ouvertures.NuméroRepère);
}

bool ExporteVersKalvent(const Etude& étude, Messages& messages, LanceurProcessus& lanceur)
{
    const ÉtudeDéperditions& site = étude.déperditions;
    const QString région = site.région();
    const QString département = site.département();
    const QString commune = site.commune();
    const QString altitude = site.altitude();
    const QString température = site.températureExtérieure();
    const QString livre = QStringLiteral("£");

    ÉcritureSéquentielle drapeau;
    drapeau.ligneBooléen(true);
    if (!Ecrit(Exportation::FichierTransfert, drapeau.octets(), messages)
        || !Ecrit(Exportation::FichierMétéo, UnTexte(région + u'\\' + département), messages)
        || !Ecrit(Exportation::FichierVille,
                  UnTexte(commune + livre + altitude + livre + température + livre + département), messages))
        return false;

    // Le dessin de transfert est écrit d'une copie de l'étude : la bibliothèque ramenée et
    // renumérotée, les masques lointains mis à leur taille et le repère avancé ne sont que
    // les siens. L'étude reste telle qu'elle était : une exportation ne change pas le
    // dessin, et deux exportations de suite écrivent les mêmes fichiers.
    Etude transfert = étude;
    transfert.solaire.dimensionneMasques();
    PrépareBibliothèqueTransfert(transfert);
    if (!Ecrit(Exportation::FichierDessinTransfert, ÉcritFichierDessin(transfert, VarianteDessin::Transfert),
               messages))
        return false;

    QString détail;
    if (!DémarreProgrammeFrère(Exportation::ProgrammeFrère, lanceur, &détail))
        messages.information(QStringLiteral("Les fichiers d'exportation sont écrits dans le dossier programme. %1")
                                 .arg(détail),
                             IcôneMessage::Critique, TitreVestranePoint);
    return true;
}

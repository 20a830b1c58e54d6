/*
 * Loads and saves the whole U-value sheet as a grid file. Reading goes from path to bytes to grid:
 * the path-level reader fetches the bytes and hands them to the byte-level one, which fills the
 * sheet's grid and then applies the library layout. The byte-level reader passes its error text
 * back, while the path-level functions show it as a critical message. The place and byte outputs
 * are optional and are written only on success.
 */
#include "walls/bibliotheque_parois.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <QFileInfo>

namespace {
const QString Titre = QStringLiteral("Vestrane.");
}

QString CheminBibliothèqueParois()
{
    return DossierProgramme::chemin(QStringLiteral("\\") + NomBibliothèqueParois);
}

bool LitOctetsBibliothèqueParois(FeuilleU& feuille, const QByteArray& octets, const QString& nomFichier,
                                 QString* erreur, PlaceFenêtre* place)
{
    OptionsLectureGrille options;
    options.nomFichier = nomFichier;
    // The merge mode belongs to the whole grid and the merge flag to one row, so both are set
    // here.
    options.aprèsLigne = [](Grille& g, int ligne) {
        if (g.texte(ligne, ColonneU::Composant).startsWith(LibelléBloc::Fenêtre)) {
            g.modeFusion = FusionCellules::Libre;
            g.fixeFusionLigne(ligne, true);
        }
    };
    LectureFichierGrille lecture;
    if (!LitFichierGrille(octets, &feuille.grille, &lecture, erreur, options))
        return false;
    MiseEnPageBibliothèque(feuille);
    if (place)
        *place = lecture.place;
    return true;
}

bool LitBibliothèqueParois(FeuilleU& feuille, const QString& chemin, Messages& messages, PlaceFenêtre* place,
                           QByteArray* octets)
{
    QByteArray lus;
    QString erreur;
    // The bytes are parsed only if the file could be read, so erreur describes the step that
    // failed.
    if (!LitFichier(chemin, &lus, &erreur)
        || !LitOctetsBibliothèqueParois(feuille, lus, QFileInfo(chemin).fileName(), &erreur, place)) {
        messages.information(erreur, IcôneMessage::Critique, Titre);
        return false;
    }
    if (octets)
        *octets = lus;
    return true;
}

bool EcritBibliothèqueParois(const FeuilleU& feuille, const QString& chemin, const PlaceFenêtre& place,
                             Messages& messages, QByteArray* octets)
{
    QByteArray écrits;
    QString erreur;
    // Le fichier remplacé : ce que la feuille n'a pas changé y garde ses octets.
    QByteArray précédents;
    if (QFileInfo(chemin).isFile())
        LitFichier(chemin, &précédents);
    // The bytes are complete before the file is written, so a formatting failure leaves the old
    // file alone.
    if (!ÉcritFichierGrille(feuille.grille, place, &écrits, &erreur, précédents)
        || !EnregistreFichier(chemin, écrits, &erreur)) {
        messages.information(erreur, IcôneMessage::Critique, Titre);
        return false;
    }
    if (octets)
        *octets = écrits;
    return true;
}

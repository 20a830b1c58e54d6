#include "walls/bibliotheque_parois.h"

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

namespace {
const QString Titre = QStringLiteral("Vestrane.");
}

QString CheminBibliothèqueParois()
{
    return DossierProgramme::chemin(QStringLiteral("\\") + NomBibliothèqueParois);
}

bool LitBibliothèqueParois(FeuilleU& feuille, const QString& chemin, Messages& messages, PlaceFenêtre* place)
{
    OptionsLectureGrille options;
    options.aprèsLigne = [](Grille& g, int ligne) {
        if (g.texte(ligne, ColonneU::Composant).startsWith(LibelléBloc::Fenêtre)) {
            g.modeFusion = FusionCellules::Libre;
            g.fixeFusionLigne(ligne, true);
        }
    };
    LectureFichierGrille lecture;
    QString erreur;
    if (!ChargeFichierGrille(chemin, &feuille.grille, &lecture, &erreur, options)) {
        messages.information(erreur, IcôneMessage::Critique, Titre);
        return false;
    }
    MiseEnPageBibliothèque(feuille);
    if (place)
        *place = lecture.place;
    return true;
}

bool EcritBibliothèqueParois(const FeuilleU& feuille, const QString& chemin, const PlaceFenêtre& place,
                             Messages& messages)
{
    QString erreur;
    if (!EnregistreFichierGrille(chemin, feuille.grille, place, &erreur)) {
        messages.information(erreur, IcôneMessage::Critique, Titre);
        return false;
    }
    return true;
}

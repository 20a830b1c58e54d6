#include "launcher/dossiers_etudes.h"

#include "core/dossier_programme.h"
#include "core/messages.h"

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

RésultatRecherche RechercheFichier(const QStringList& entrées, int choisie, CodeTouche touche, const QString& texte)
{
    const int dernière = int(entrées.size()) - 1;
    return RechercheFléchée(choisie, BornesRecherche{0, dernière, dernière}, touche, texte,
                            [&](int i) { return ContientRecherche(entrées.at(i), texte); });
}

QString MessageErreurOuverture(qint64 numéro, const QString& texte, const QString& fichier)
{
    return QStringLiteral("Error n°%1\n%2 sur ouverture  : \n%3").arg(numéro).arg(texte, fichier);
}

bool OuvreÉtude(const QString& dossier, const QString& nom, OuvreurDocument& ouvreur, Messages& messages)
{
    const QString chemin = DossierProgramme::joint(dossier, nom).value_or(dossier + u'/' + nom);
    if (!DossierProgramme::nomSûr(nom) || !QFileInfo(chemin).isFile()) {
        messages.information(MessageErreurOuverture(ErreurFichierNonTrouvé, TexteFichierNonTrouvé, chemin),
                             IcôneMessage::Critique, QString());
        return false;
    }
    if (!ouvreur.ouvre(chemin)) {
        messages.information(MessageErreurOuverture(ErreurSansAssociation, TexteSansAssociation, chemin),
                             IcôneMessage::Critique, QString());
        return false;
    }
    return true;
}

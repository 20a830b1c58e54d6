#include "core/fichier_partage_defauts.h"

#include "core/cp1252.h"

#include <QFileInfo>

#include <utility>

FichierPartagéDéfauts::FichierPartagéDéfauts(FichierPartagé fichier, EnregistrementsPartagés défauts)
    : m_fichier(std::move(fichier)), m_défauts(std::move(défauts))
{
}

FichierPartagéDéfauts FichierPartagéDéfauts::DeValeurs(const QString& chemin, const LectureTexte& lecture,
                                                      FichierPartagé::Écriture écriture)
{
    return FichierPartagéDéfauts(
        FichierPartagé(
            chemin,
            [lecture](const QByteArray& octets, QString*) -> std::optional<EnregistrementsPartagés> {
                return lecture(DécodeTexteFichier(octets));
            },
            std::move(écriture)),
        lecture(QString()));
}

bool FichierPartagéDéfauts::lit(EnregistrementsPartagés* lus, QString* erreur)
{
    m_absentÀLaLecture = !QFileInfo::exists(m_fichier.chemin());
    if (!m_fichier.lit(lus, erreur))
        return false;
    if (m_absentÀLaLecture && lus)
        *lus = m_défauts;
    return true;
}

FichierPartagé::Issue FichierPartagéDéfauts::enregistre(const EnregistrementsPartagés& ici,
                                                        const RéponseConflit& réponse)
{
    // Créé par un autre programme depuis la lecture : les changements de la fenêtre partent
    // des valeurs par défaut qu'elle a montrées (une base sans octets : le fichier créé en
    // diffère, il est relu et accordé).
    if (m_absentÀLaLecture && QFileInfo::exists(m_fichier.chemin())) {
        m_fichier.fixeBase(m_défauts, QByteArray());
        m_absentÀLaLecture = false;
    }
    FichierPartagé::Issue issue = m_fichier.enregistre(ici, réponse);
    if (issue.réussi)
        m_absentÀLaLecture = !QFileInfo::exists(m_fichier.chemin());
    return issue;
}

/*
 * Writes timed copies of the study under a file name reserved through m_place. tic() decides when,
 * sauvegarde() writes to the path chemin() reserves, and termine() either gives the name back or
 * leaves its lock behind.
 */
#include "mainwindow/sauvegarde_automatique.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "mainwindow/fichier_dessin.h"

#include <QFileInfo>

const QString SauvegardeAutomatique::Dossier = QStringLiteral("\\Dessin sauvegarde automatique");

SauvegardeAutomatique::SauvegardeAutomatique(const Etude& étude, std::function<QString()> nomFichier,
                                             Horloge horloge)
    : m_étude(étude)
    , m_nomFichier(std::move(nomFichier))
    , m_horloge(std::move(horloge))
{
    if (!m_horloge) {
        m_minuteur.start();
        // The lambda captures this, which stays valid because the class cannot be copied.
        m_horloge = [this] { return m_minuteur.elapsed(); };
    }
    démarre();
}

void SauvegardeAutomatique::démarre()
{
    m_dernièreSauvegarde = m_horloge();
}

bool SauvegardeAutomatique::tic()
{
    const qint64 maintenant = m_horloge();
    // The limit is strict: at 60000 ms nothing happens, at 60100 ms the save starts.
    if (maintenant - m_dernièreSauvegarde <= IntervalleMs)
        return false;
    sauvegarde();
    // Set even after a failure, so a failing disk is retried after another interval, not at every
    // tic.
    m_dernièreSauvegarde = maintenant;
    return true;
}

QString SauvegardeAutomatique::chemin() const
{
    const QString nom = m_nomFichier ? m_nomFichier() : QString();
    const QString dossier = DossierProgramme::chemin(Dossier);
    const QString voulu = DossierProgramme::joint(dossier, nom).value_or(dossier + QStringLiteral("/Dessin.vec"));
    return m_place.chemin(voulu, m_nomDessin ? m_nomDessin() : QFileInfo(voulu).fileName());
}

bool SauvegardeAutomatique::sauvegarde()
{
    QString détail;
    const QString fichier = chemin();
    if (EnregistreFichier(fichier, ÉcritFichierDessin(m_étude, VarianteDessin::SauvegardeAutomatique), &détail)) {
        m_dernierEchec.clear();
        if (m_échecSignalé && m_rétablie)
            m_rétablie(m_échecMontré,
                       QStringLiteral("La sauvegarde automatique du dessin a de nouveau réussi (« %1 »).").arg(fichier));
        m_échecSignalé = false;
        return true;
    }
    m_dernierEchec = QStringLiteral("La sauvegarde automatique du dessin a échoué. %1").arg(détail);
    if (!m_échecSignalé) {
        // Later failures change only m_dernierEchec; this keeps the text first reported, which
        // m_rétablie receives to replace it.
        m_échecMontré = m_dernierEchec;
        if (m_signale)
            m_signale(m_dernierEchec);
    }
    m_échecSignalé = true;
    return false;
}

void SauvegardeAutomatique::termine(bool travailNonEnregistré, bool àJour)
{
    if (!travailNonEnregistré) {
        m_place.libère();
        return;
    }
    if (!àJour)
        sauvegarde();
    // Must follow the save: garde() closes the lock and forgets the path. It returns an empty
    // string when no lock was held.
    const QString verrou = m_place.garde();
    if (!verrou.isEmpty())
        m_laissés << verrou;
}

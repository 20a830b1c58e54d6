#include "launcher/fichier_registre.h"

#include "core/cp1252.h"
#include "core/fichiers.h"
#include "launcher/fusion_registre.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

// Le plus long qu'un lanceur attend qu'un autre ait fini d'écrire le registre (ms) ; une
// écriture n'en prend que quelques-unes.
constexpr int AttenteVerrou = 5000;

} // namespace

bool FichierRegistre::lit(RegistreÉtudes& registre, const QString& chemin, QString* erreur)
{
    m_chemin = chemin;
    // La date prise avant la lecture : un fichier écrit entre les deux sera relu.
    const QFileInfo info(chemin);
    QByteArray octets;
    const bool lu = registre.chargeFichier(chemin, erreur, &octets);
    m_présent = info.exists();
    m_date = info.lastModified();
    m_octets = octets;
    m_base = lu ? registre.études() : QList<QStringList>();
    return lu;
}

FichierRegistre::Accord FichierRegistre::accorde(RegistreÉtudes& registre, bool écrire, QString* erreur)
{
    Accord accord;
    const auto échec = [&](const QString& message) {
        if (erreur)
            *erreur = message;
        accord.réussi = false;
        return accord;
    };
    // Deux lanceurs qui écrivent au même moment : l'un attend que l'autre ait fini. Un
    // verrou qui ne peut pas être posé (un dossier où rien ne s'écrit) laisse l'écriture
    // dire ce qui ne va pas.
    QLockFile verrou(m_chemin + QStringLiteral(".verrou"));
    if (écrire && !verrou.tryLock(AttenteVerrou) && verrou.error() == QLockFile::LockFailedError)
        return échec(QStringLiteral("un autre lanceur Vestrane écrit le fichier « %1 » depuis plus de %2 secondes ; "
                                    "le registre sera enregistré à la prochaine case validée.")
                         .arg(m_chemin)
                         .arg(AttenteVerrou / 1000));

    // Sans écrire, un fichier à la même date et de la même taille qu'à la dernière lecture
    // ou écriture n'est pas relu : l'écriture, elle, compare toujours le contenu.
    const QFileInfo info(m_chemin);
    const bool présent = info.exists();
    if (!écrire && présent && m_présent && info.size() == m_octets.size() && info.lastModified() == m_date)
        return accord;
    QByteArray octets;
    if (présent && !LitFichier(m_chemin, &octets, erreur)) {
        accord.réussi = false;
        return accord;
    }
    if (présent && (!m_présent || octets != m_octets)) {
        // Un autre lanceur l'a écrit : ses études viennent dans la grille.
        QList<QStringList> fichier;
        QString défaut;
        if (!RegistreÉtudes::LitÉtudes(DécodeTexteFichier(octets), &fichier, &défaut))
            return échec(RegistreÉtudes::MessageFichierIllisible(m_chemin, défaut)
                         + QStringLiteral(" Il est gardé tel quel : le registre n'y est pas écrit tant qu'il ne se lit "
                                          "pas."));
        const QList<QStringList> avant = registre.lignesÉtudes();
        const FusionRegistre fusion = FusionneRegistre(m_base, avant, fichier);
        registre.remplaceLignes(fusion.lignes, fusion.origine);
        accord.grilleChangée = registre.lignesÉtudes() != avant;
        m_base = fichier;
    } else if (!présent) {
        // Disparu : il n'y a rien à y prendre ; toutes les études de la grille y seront écrites.
        m_base.clear();
    }
    m_présent = présent;
    m_octets = octets;
    m_date = info.lastModified();
    if (!écrire)
        return accord;

    const QByteArray contenu = registre.contenuFichier();
    if (!présent || contenu != octets) {
        if (!EnregistreFichier(m_chemin, contenu, erreur)) {
            accord.réussi = false;
            return accord;
        }
    }
    m_base = registre.études();
    m_octets = contenu;
    m_présent = true;
    m_date = QFileInfo(m_chemin).lastModified();
    return accord;
}

#include "core/fichier_partage.h"

#include "core/empreinte_octets.h"
#include "core/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace {

// Le verrou du dossier d'un fichier, le temps de le relire et de l'écrire. Un dossier qui ne
// se verrouille pas (système de fichiers sans flock) laisse passer : l'accord se fait sans.
class VerrouDossier {
public:
    explicit VerrouDossier(const QString& chemin)
    {
        const QByteArray dossier = QFile::encodeName(QFileInfo(chemin).absolutePath());
        m_descripteur = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_descripteur >= 0 && ::flock(m_descripteur, LOCK_EX) != 0) {
            ::close(m_descripteur);
            m_descripteur = -1;
        }
    }
    ~VerrouDossier()
    {
        if (m_descripteur >= 0) {
            ::flock(m_descripteur, LOCK_UN);
            ::close(m_descripteur);
        }
    }
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

private:
    int m_descripteur = -1;
};

} // namespace

FichierPartagé::FichierPartagé(QString chemin, Lecture lecture, Écriture écriture, MiseEnForme miseEnForme)
    : m_chemin(std::move(chemin)), m_lecture(std::move(lecture)), m_écriture(std::move(écriture)),
      m_miseEnForme(std::move(miseEnForme))
{
}

std::optional<FichierPartagé::Contenu> FichierPartagé::litContenu(QString* erreur) const
{
    Contenu c;
    if (!QFileInfo::exists(m_chemin)) {
        c.absent = true;
        return c;
    }
    QString raison;
    if (!LitFichier(m_chemin, &c.octets, &raison)) {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    }
    std::optional<EnregistrementsPartagés> lus = m_lecture(c.octets, &raison);
    if (!lus) {
        if (erreur)
            *erreur = raison.isEmpty()
                          ? QStringLiteral("Le fichier « %1 » ne se lit pas en entier ; il n'est pas remplacé.").arg(m_chemin)
                          : QStringLiteral("Le fichier « %1 » ne se lit pas en entier (%2) ; il n'est pas remplacé.")
                                .arg(m_chemin, raison);
        return std::nullopt;
    }
    c.enregistrements = std::move(*lus);
    return c;
}

bool FichierPartagé::lit(EnregistrementsPartagés* lus, QString* erreur)
{
    std::optional<Contenu> c = litContenu(erreur);
    if (!c)
        return false;
    m_base = c->enregistrements;
    m_empreinte = EmpreinteOctets(c->octets);
    m_baseAbsente = c->absent;
    m_aUneBase = true;
    if (lus)
        *lus = std::move(c->enregistrements);
    return true;
}

void FichierPartagé::fixeBase(const EnregistrementsPartagés& base, const QByteArray& octets)
{
    m_base = base;
    m_empreinte = EmpreinteOctets(octets);
    m_baseAbsente = false;
    m_aUneBase = true;
}

bool FichierPartagé::changéSurLeDisque() const
{
    if (!m_aUneBase)
        return true;
    const bool absent = !QFileInfo::exists(m_chemin);
    if (absent || m_baseAbsente)
        return absent != m_baseAbsente;
    QByteArray octets;
    if (!LitFichier(m_chemin, &octets))
        return true;
    return EmpreinteOctets(octets) != m_empreinte;
}

FichierPartagé::Issue FichierPartagé::enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse)
{
    return enregistreOuRenonce(ici, [&réponse](const ConflitPartagé& c) -> std::optional<bool> {
        return réponse ? réponse(c) : c.genre != ConflitPartagé::Genre::SuppriméIciChangéAilleurs;
    });
}

FichierPartagé::Issue FichierPartagé::enregistreOuRenonce(const EnregistrementsPartagés& ici,
                                                         const RéponseConflitOuRenonce& réponse)
{
    Issue issue;
    // Les réponses déjà données : un conflit relu après un changement du fichier n'est pas
    // demandé deux fois. Une question à laquelle la personne renonce arrête tout.
    QList<std::pair<ConflitPartagé, bool>> réponses;
    bool renonce = false;
    const RéponseConflit répondCaché = [&](const ConflitPartagé& c) {
        for (const auto& [déjà, garde] : réponses)
            if (déjà == c)
                return garde;
        if (renonce)
            return true;
        const std::optional<bool> garde = réponse(c);
        renonce = !garde;
        réponses.append({c, garde.value_or(true)});
        return garde.value_or(true);
    };

    for (int essai = 0; essai < 20; ++essai) {
        std::optional<Contenu> maintenant = litContenu(&issue.erreur);
        if (!maintenant)
            return issue;
        const std::size_t empreinte = EmpreinteOctets(maintenant->octets);
        const bool inchangé = m_aUneBase && maintenant->absent == m_baseAbsente
                              && (maintenant->absent || empreinte == m_empreinte);
        FusionPartagée fusion;
        if (inchangé) {
            fusion.enregistrements = ici;
            fusion.changéIci = ici != m_base;
        } else {
            // Sans base (un enregistrement créé ici sous un nom que ce programme n'a pas lu),
            // ce que le fichier tient a été ajouté ailleurs : un même nom des deux côtés se
            // porte champ par champ, chaque texte différent demandé.
            fusion = FusionnePartagé(m_aUneBase ? m_base : EnregistrementsPartagés{}, ici, maintenant->enregistrements,
                                     répondCaché, m_règles);
            issue.changéAilleurs = true;
        }
        issue.conflits = fusion.conflits;
        if (renonce) {
            issue.abandonné = true;
            return issue;
        }
        if (m_miseEnForme)
            fusion.enregistrements = m_miseEnForme(fusion.enregistrements);

        // Rien à écrire : le fichier tient déjà ce que l'accord donne (absent, il n'en tient
        // aucun : un accord vide le laisse absent, jamais un fichier vide à sa place).
        if (fusion.enregistrements == maintenant->enregistrements) {
            m_base = maintenant->enregistrements;
            m_empreinte = empreinte;
            m_baseAbsente = maintenant->absent;
            m_aUneBase = true;
            issue.réussi = true;
            issue.enregistrements = std::move(fusion.enregistrements);
            return issue;
        }

        const QByteArray octets = m_écriture(fusion.enregistrements);
        VerrouDossier verrou(m_chemin);
        // Relu verrou tenu : un autre programme a-t-il écrit pendant l'accord ou les questions ?
        QByteArray relus;
        const bool existe = QFileInfo::exists(m_chemin);
        if (existe != !maintenant->absent || (existe && (!LitFichier(m_chemin, &relus) || EmpreinteOctets(relus) != empreinte)))
            continue;
        if (!EnregistreFichier(m_chemin, octets, &issue.erreur))
            return issue;
        m_base = fusion.enregistrements;
        m_empreinte = EmpreinteOctets(octets);
        m_baseAbsente = false;
        m_aUneBase = true;
        issue.réussi = true;
        issue.écrit = true;
        issue.enregistrements = std::move(fusion.enregistrements);
        return issue;
    }
    issue.erreur = QStringLiteral("Le fichier « %1 » change sans cesse (un autre programme l'écrit) ; il n'a pas été "
                                  "enregistré.")
                       .arg(m_chemin);
    return issue;
}

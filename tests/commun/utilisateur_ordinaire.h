#pragma once
// Les droits des fichiers pour les essais, même en superutilisateur. Le superutilisateur
// passe outre les droits (il écrit un fichier en lecture seule, lit celui d'un autre) : tant
// que l'objet `UtilisateurOrdinaire` vit, le processus agit en utilisateur ordinaire
// (« nobody », 65534, sans groupe de plus), ses identifiants réel et effectif changés tous
// deux, comme un programme lancé par cet utilisateur ; le superutilisateur est repris à la
// fin. Lancés par un utilisateur ordinaire, les essais le restent : rien ne change.
//
// `Appartient` donne un fichier ou un dossier (et ce qu'il contient) à cet utilisateur, pour
// qu'il soit « à lui » ; un fichier laissé au superutilisateur est alors « à un autre »
// (ce que seul le superutilisateur peut préparer : `AutreUtilisateurPossible`).

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

class UtilisateurOrdinaire {
public:
    static constexpr uid_t Numéro = 65534;

    UtilisateurOrdinaire()
    {
        if (::geteuid() != 0)
            return;
        m_superutilisateur = true;
        const int n = ::getgroups(0, nullptr);
        m_groupes.resize(std::size_t(n > 0 ? n : 0));
        if (n > 0)
            ::getgroups(n, m_groupes.data());
        m_actif = ::setgroups(0, nullptr) == 0 && ::setresgid(Numéro, Numéro, 0) == 0
            && ::setresuid(Numéro, Numéro, 0) == 0;
    }
    ~UtilisateurOrdinaire()
    {
        if (!m_superutilisateur)
            return;
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)
            return;
        ::setgroups(m_groupes.size(), m_groupes.data());
    }
    UtilisateurOrdinaire(const UtilisateurOrdinaire&) = delete;
    UtilisateurOrdinaire& operator=(const UtilisateurOrdinaire&) = delete;

    // Le processus agit-il en utilisateur ordinaire ? (faux : le passage a échoué)
    bool ordinaire() const { return !m_superutilisateur || m_actif; }

    // Un fichier d'un autre utilisateur ne se prépare qu'en superutilisateur.
    static bool AutreUtilisateurPossible() { return ::geteuid() == 0; }

    // `chemin` et, pour un dossier, tout ce qu'il contient, à l'utilisateur ordinaire
    // (en superutilisateur ; sinon ils sont déjà à celui qui lance les essais).
    static void Appartient(const QString& chemin)
    {
        if (::geteuid() != 0)
            return;
        donne(chemin);
        QDirIterator it(chemin, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            donne(it.next());
    }

private:
    static void donne(const QString& chemin)
    {
        [[maybe_unused]] const int r = ::lchown(QFile::encodeName(chemin).constData(), Numéro, Numéro);
    }

    std::vector<gid_t> m_groupes;
    bool m_superutilisateur = false;
    bool m_actif = false;
};

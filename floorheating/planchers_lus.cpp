/*
 * Merges the window's edits into library floor files that other programs may change at the same
 * time. A path must first go through `lit`, which records the base that every later three-way
 * merge compares against; saving an unread path writes nothing. `enregistre` marks the entries it
 * really wrote, and that mark decides which files `abandonne` restores and which names
 * `nomsÉcrits` returns. `renommés` moves entries to new paths so that saving and cancelling still
 * work after a rename.
 */
#include "floorheating/planchers_lus.h"

#include "core/question_fusion.h"
#include "floorheating/plancher_partage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PlanchersLus::Fichier* PlanchersLus::trouve(const QString& chemin)
{
    const auto it = m_fichiers.find(chemin);
    return it == m_fichiers.end() ? nullptr : &it->second;
}

RéponseConflit PlanchersLus::question(const Fichier& f) const
{
    return QuestionConflitParMessages(m_messages, PlancherPartagé::Mots(f.noms.value(2), f.noms.value(1)));
}

std::optional<EnregistrementsPartagés> PlanchersLus::lit(const QString& chemin, const QStringList& noms)
{
    auto it = m_fichiers.find(chemin);
    // The names given at the first read stay with the entry; a later call with other names does
    // not replace them.
    if (it == m_fichiers.end())
        it = m_fichiers.emplace(chemin, Fichier{PlancherPartagé::Fichier(chemin, noms.value(0)), {}, noms}).first;
    Fichier& f = it->second;
    EnregistrementsPartagés lus;
    if (!f.fichier.lit(&lus)) {
        // A failed first read leaves no entry behind, so `enregistre` will not write that path. An
        // entry that already has a base survives a failed reread.
        if (!f.fichier.aUneBase())
            m_fichiers.erase(it);
        return std::nullopt;
    }
    if (f.àLOuverture.isEmpty())
        f.àLOuverture = lus;
    return lus;
}

PlanchersLus::Issue PlanchersLus::enregistre(const QString& chemin, const EnregistrementsPartagés& ici)
{
    Issue issue;
    Fichier* f = trouve(chemin);
    if (!f)
        return issue;
    const RéponseConflit demande = question(*f);
    EnregistrementsPartagés gardé = ici;
    RéponseConflit réponse = demande;
    // With the file gone, the merge runs against an empty disk state. Floors unchanged here vanish
    // without a question, and an empty result is reported as `supprimé` with `réussi` still true.
    if (!QFileInfo::exists(chemin)) {
        // Supprimé par un autre programme : changé ici, la question ; gardé, son dossier de
        // revêtement est refait s'il est parti avec lui.
        gardé = FusionnePartagé(f->fichier.base(), ici, {}, demande).enregistrements;
        if (gardé.isEmpty()) {
            issue.supprimé = true;
            return issue;
        }
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        // The person has just answered for this floor, so the write takes this window's side
        // instead of asking again.
        réponse = [](const ConflitPartagé&) { return true; };
    }
    const FichierPartagé::Issue écrite = f->fichier.enregistre(gardé, réponse);
    issue.réussi = écrite.réussi;
    issue.erreur = écrite.erreur;
    if (!écrite.réussi)
        return issue;
    f->écrit = f->écrit || écrite.écrit;
    // Supprimé pendant la question, et laissé supprimé : un fichier sans plancher n'en est pas un.
    if (écrite.enregistrements.isEmpty()) {
        if (écrite.écrit)
            QFile::remove(chemin);
        issue.supprimé = true;
    }
    return issue;
}

bool PlanchersLus::peutSupprimer(const QString& chemin)
{
    Fichier* f = trouve(chemin);
    if (!f || !f->fichier.aUneBase() || !QFileInfo::exists(chemin) || !f->fichier.changéSurLeDisque())
        return true;
    // A second object does the reading, so the tracked entry keeps its base for the merge below.
    // Deletion is merged as an empty local side: an empty result means nothing is to be kept.
    FichierPartagé maintenant = PlancherPartagé::Fichier(chemin, f->noms.value(0));
    EnregistrementsPartagés lus;
    if (!maintenant.lit(&lus))
        return true;
    return FusionnePartagé(f->fichier.base(), {}, lus, question(*f)).enregistrements.isEmpty();
}

void PlanchersLus::renommés(const QString& ancien, const QString& nouveau, int niveau, const QString& texte)
{
    // Chaque fichier lu sous l'ancien chemin garde sa base sous le nouveau : ce que la fenêtre
    // y a changé et ce qu'un autre programme y change encore se distinguent toujours.
    std::map<QString, Fichier> suivis;
    for (auto it = m_fichiers.begin(); it != m_fichiers.end();) {
        // The added slash stops "A/Sol" from also matching "A/Sol 2/x.txt". Renamed to "A/Bois",
        // "A/Sol/x.txt" becomes "A/Bois/x.txt".
        if (it->first != ancien && !it->first.startsWith(ancien + u'/')) {
            ++it;
            continue;
        }
        const QString chemin = nouveau + it->first.mid(ancien.size());
        Fichier f = std::move(it->second);
        it = m_fichiers.erase(it);
        if (niveau < f.noms.size())
            f.noms[niveau] = texte;
        FichierPartagé déplacé = PlancherPartagé::Fichier(chemin, f.noms.value(0));
        if (f.fichier.aUneBase())
            déplacé.fixeBase(f.fichier.base(), PlancherPartagé::Octets(f.fichier.base(), f.noms.value(0)));
        f.fichier = std::move(déplacé);
        // Moved entries wait in a separate map so that the loop cannot meet them again under their
        // new path.
        suivis.emplace(chemin, std::move(f));
    }
    m_fichiers.merge(suivis);
}

QStringList PlanchersLus::abandonne()
{
    QStringList erreurs;
    for (auto& [chemin, f] : m_fichiers) {
        if (!f.écrit || !QFileInfo::exists(chemin))
            continue;
        // Ce que la personne ne garde pas est défait ; ce qu'un autre programme a changé reste,
        // sans question.
        const FichierPartagé::Issue issue = f.fichier.enregistre(f.àLOuverture, [](const ConflitPartagé&) { return false; });
        if (issue.enregistrements.isEmpty() && issue.écrit)
            QFile::remove(chemin);
        if (!issue.réussi)
            erreurs << QStringLiteral("Le fichier « %1 » n'a pas pu reprendre ce qu'il tenait : %2")
                           .arg(QFileInfo(chemin).fileName(), issue.erreur);
    }
    return erreurs;
}

bool PlanchersLus::unPlancherÉcrit() const
{
    for (const auto& [chemin, f] : m_fichiers)
        if (f.écrit)
            return true;
    return false;
}

QList<QStringList> PlanchersLus::nomsÉcrits() const
{
    QList<QStringList> noms;
    for (const auto& [chemin, f] : m_fichiers)
        if (f.écrit)
            noms << f.noms;
    return noms;
}

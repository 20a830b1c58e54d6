/*
 * Narrows a FichierPartagé, whose records come as a list, to a file that holds at most one. lit
 * sets the base kept in m_fichier and enregistre merges against it.
 */
#include "core/fichier_partage_unique.h"

#include <utility>

FichierPartagéUnique::FichierPartagéUnique(QString chemin, FichierPartagé::Lecture lecture,
                                           FichierPartagé::Écriture écriture)
    : m_fichier(std::move(chemin), std::move(lecture), std::move(écriture))
{
}

bool FichierPartagéUnique::lit(std::optional<EnregistrementPartagé>* lu, QString* erreur)
{
    EnregistrementsPartagés lus;
    // On failure *lu keeps its former value.
    if (!m_fichier.lit(&lus, erreur))
        return false;
    if (lu)
        *lu = lus.isEmpty() ? std::nullopt : std::optional(lus.first());
    return true;
}

FichierPartagéUnique::Issue FichierPartagéUnique::enregistre(const EnregistrementPartagé& ici,
                                                            const RéponseConflit& réponse)
{
    const FichierPartagé::Issue i = m_fichier.enregistre({ici}, réponse);
    Issue issue;
    issue.réussi = i.réussi;
    issue.écrit = i.écrit;
    issue.erreur = i.erreur;
    // The list can be empty on success, when the record was deleted elsewhere and left deleted.
    if (!i.enregistrements.isEmpty())
        issue.enregistrement = i.enregistrements.first();
    return issue;
}

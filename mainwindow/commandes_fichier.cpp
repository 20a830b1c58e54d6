/*
 * Both file commands that return a value, and the two that do not, only show the same message
 * through signale().
 */
#include "mainwindow/commandes_fichier.h"

#include "core/messages.h"

void CommandesFichierAbsentes::signale()
{
    m_messages.information(QStringLiteral("Les dessins ne peuvent pas encore être enregistrés, chargés ni exportés."),
                           IcôneMessage::Critique, QStringLiteral("Vestrane."));
}

IssueEnregistrement CommandesFichierAbsentes::Enregistre(bool)
{
    signale();
    // Échec tells the caller that the failure was already shown.
    return IssueEnregistrement::Échec;
}

IssueChargement CommandesFichierAbsentes::Charge()
{
    signale();
    // Annulé, not Remplacé: the study has not been emptied.
    return IssueChargement::Annulé;
}

void CommandesFichierAbsentes::OuvreSuiteDoubleClic(const QString&)
{
    signale();
}

void CommandesFichierAbsentes::ExportationDideveraviva()
{
    signale();
}

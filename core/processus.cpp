/*
 * Turns a bare program name into a path in the program folder, checks the file, then hands it to
 * the launcher given by the caller. Each step that fails returns false at once with its own
 * message, so the launcher is reached only after both file checks have passed.
 */
#include "core/processus.h"

#include "core/dossier_programme.h"

#include <QFileInfo>
#include <QProcess>

bool LanceurDétaché::démarre(const QString& programme, const QStringList& arguments,
                             const QString& dossierTravail)
{
    return QProcess::startDetached(programme, arguments, dossierTravail);
}

QString CheminProgrammeFrère(const QString& nom)
{
    // A name that cannot be joined gives an empty path, which DémarreProgrammeFrère reports as a
    // program not found.
    return DossierProgramme::joint(DossierProgramme::racine(), nom).value_or(QString());
}

bool DémarreProgrammeFrère(const QString& nom, LanceurProcessus& lanceur, QString* erreur,
                           const QStringList& arguments)
{
    const QString chemin = CheminProgrammeFrère(nom);
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile()) {
        // The message is optional: the result is false even with a null erreur.
        if (erreur)
            *erreur = QStringLiteral("Le programme « %1 » est introuvable dans le dossier programme (« %2 »).")
                          .arg(nom, DossierProgramme::racine());
        return false;
    }
    if (!info.isExecutable()) {
        if (erreur)
            *erreur = QStringLiteral("Le programme « %1 » du dossier programme n'est pas exécutable (« %2 »).")
                          .arg(nom, chemin);
        return false;
    }
    if (!lanceur.démarre(chemin, arguments, DossierProgramme::racine())) {
        if (erreur)
            *erreur = QStringLiteral("Le programme « %1 » n'a pas pu être démarré (« %2 »).").arg(nom, chemin);
        return false;
    }
    return true;
}

#include "core/fichiers.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool EnregistreFichier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    const QFileInfo info(chemin);
    if (!QDir().mkpath(info.absolutePath())) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer le dossier « %1 ».").arg(info.absolutePath());
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'écrire le fichier « %1 » (%2).")
                          .arg(chemin, fichier.errorString());
        return false;
    }
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        if (erreur)
            *erreur = QStringLiteral("L'enregistrement du fichier « %1 » a échoué (%2) ; "
                                     "le fichier précédent est conservé.")
                          .arg(chemin, fichier.errorString());
        fichier.cancelWriting();
        return false;
    }
    return true;
}

bool LitFichier(const QString& chemin, QByteArray* octets, QString* erreur, qint64 tailleMax)
{
    QFile fichier(chemin);
    if (!fichier.exists()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier « %1 » est introuvable.").arg(chemin);
        return false;
    }
    if (!fichier.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Impossible d'ouvrir le fichier « %1 » (%2).")
                          .arg(chemin, fichier.errorString());
        return false;
    }
    if (fichier.size() > tailleMax) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier « %1 » est trop gros pour être lu.").arg(chemin);
        return false;
    }
    *octets = fichier.readAll();
    return true;
}

bool LitFichierTexte(const QString& chemin, QString* texte, QString* erreur)
{
    QByteArray octets;
    if (!LitFichier(chemin, &octets, erreur))
        return false;
    *texte = DécodeTexteFichier(octets);
    return true;
}

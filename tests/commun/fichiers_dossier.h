#pragma once
// Les fichiers d'un dossier et de ses sous-dossiers, pour comparer des données écrites.

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

// Chemins relatifs à `racine` de tous les fichiers qu'elle contient, triés.
inline QStringList FichiersSousDossier(const QString& racine)
{
    QStringList r;
    QDirIterator it(racine, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(racine).relativeFilePath(it.next());
    r.sort();
    return r;
}

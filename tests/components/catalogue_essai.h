#pragma once
// Un catalogue de composants temporaire : un dossier « Composants » dans un dossier
// temporaire (à côté, un fichier témoin qui ne doit jamais changer), et de quoi y poser des
// dossiers et des fichiers de composants.

#include "components/fichier_composant.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "commun/impression_qt.h"

struct CatalogueEssai {
    QTemporaryDir temporaire;
    QString dossier = temporaire.filePath("Composants");

    CatalogueEssai()
    {
        EXPECT_TRUE(temporaire.isValid());
        QDir().mkpath(dossier);
        QFile témoin(temporaire.filePath("témoin.txt"));
        EXPECT_TRUE(témoin.open(QIODevice::WriteOnly));
        témoin.write("ne pas toucher");
    }

    void crée(const QString& relatif) const { QDir().mkpath(dossier + '/' + relatif); }

    void composant(const QString& relatif, const ValeursComposant& valeurs) const
    {
        écrit(relatif, ÉcritComposant(valeurs));
    }
    void écrit(const QString& relatif, const QByteArray& octets) const
    {
        const QString chemin = dossier + '/' + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QByteArray lit(const QString& relatif) const
    {
        QFile f(dossier + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool existe(const QString& relatif) const { return QFileInfo::exists(dossier + '/' + relatif); }

    // Tout ce que contient le dossier temporaire (chemins relatifs), pour vérifier que rien
    // n'a changé hors du catalogue.
    QStringList contenu() const
    {
        QStringList r;
        QDirIterator it(temporaire.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(temporaire.path()).relativeFilePath(it.next());
        r.sort();
        return r;
    }
};

inline ValeursComposant Valeurs(const char* références, const char* masse, const char* lambda, const char* c,
                                const char* muSec, const char* muHumide, const char* commentaire)
{
    return {QString::fromUtf8(références), QString::fromUtf8(masse), QString::fromUtf8(lambda),
            QString::fromUtf8(c),          QString::fromUtf8(muSec), QString::fromUtf8(muHumide),
            QString::fromUtf8(commentaire)};
}

#pragma once
// Un dossier programme temporaire pour les tests : une copie des fichiers livrés, que
// `OMBRELIS_DOSSIER` désigne le temps du test. Le dossier de l'utilisateur n'est jamais
// touché. Un programme d'essai lancé par un autre (deux programmes sur les mêmes fichiers)
// reprend le dossier temporaire de celui qui l'a lancé (`DossierEssai(Partagé, chemin)`).

#include "core/cp1252.h"
#include "core/dossier_programme.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DossierEssai {
public:
    DossierEssai()
        : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        EXPECT_TRUE(m_dossier.isValid());
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
        QString erreur;
        EXPECT_TRUE(DossierProgramme::copieManquants(QStringLiteral(OMBRELIS_DONNEES), m_dossier.path(), &erreur))
            << erreur.toStdString();
    }
    struct Partagé {};
    // Le dossier programme `racine` d'un autre programme d'essai, tel qu'il est : rien n'y est
    // copié, et il reste à la fin.
    DossierEssai(Partagé, const QString& racine)
        : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
        , m_racine(racine)
    {
        qputenv("OMBRELIS_DOSSIER", racine.toUtf8());
    }
    ~DossierEssai() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;

    QString chemin(const QString& nom) const { return racine() + u'/' + nom; }
    QString racine() const { return m_racine.isEmpty() ? m_dossier.path() : m_racine; }

    // Écrit un fichier du dossier : chaque ligne suivie de CR LF, en Windows-1252.
    void écrit(const QString& nom, const QStringList& lignes) const
    {
        QString t;
        for (const QString& l : lignes)
            t += l + QStringLiteral("\r\n");
        écritOctets(nom, EnWindows1252(t));
    }
    void écritOctets(const QString& nom, const QByteArray& octets) const
    {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
    QByteArray lit(const QString& nom) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void retire(const QString& nom) const { QFile::remove(chemin(nom)); }

private:
    QByteArray m_ancien;
    QTemporaryDir m_dossier;
    QString m_racine;
};

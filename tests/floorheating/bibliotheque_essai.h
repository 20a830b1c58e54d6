/*
 * Gives each test its own folder on disk and points the program to it through an environment
 * variable. The constructor saves the old value and sets the new one; the destructor puts the old
 * one back. In between, the helpers take paths relative to the root and write, read or list files
 * there. The variable belongs to the whole process, so objects alive together must be nested, the
 * last created being destroyed first.
 */
#pragma once
// Un dossier programme temporaire pour les tests des planchers : `OMBRELIS_DOSSIER` le
// désigne le temps du test ; il part vide ou avec une copie des données livrées. Le
// dossier de l'utilisateur n'est jamais touché.

#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "core/fichier_texte.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class BibliothèqueEssai {
public:
    enum class Contenu { Vide, DonnéesLivrées };
    explicit BibliothèqueEssai(Contenu contenu = Contenu::Vide)
        : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(m_dossier.isValid());
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
        if (contenu == Contenu::DonnéesLivrées) {
            QString erreur;
            EXPECT_TRUE(DossierProgramme::copieManquants(QStringLiteral(OMBRELIS_DONNEES), m_dossier.path(), &erreur))
                << erreur.toStdString();
        }
    }
    // The body runs before the members are destroyed, so the variable stops naming the folder
    // before QTemporaryDir removes it.
    ~BibliothèqueEssai() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    BibliothèqueEssai(const BibliothèqueEssai&) = delete;
    BibliothèqueEssai& operator=(const BibliothèqueEssai&) = delete;

    QString racine() const { return m_dossier.path(); }
    QString chemin(const QString& relatif) const { return m_dossier.path() + u'/' + relatif; }
    QString bibliothèque() const { return chemin(QStringLiteral("Planchers Chauffants")); }

    void écritOctets(const QString& relatif, const QByteArray& octets) const
    {
        const QString c = chemin(relatif);
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile f(c);
        // A failure here leaves only this function; the calling test goes on unless it checks for
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.toStdString();
        f.write(octets);
    }
    // Écrit des lignes (CR LF, Windows-1252).
    void écrit(const QString& relatif, const QStringList& lignes) const
    {
        // An empty list gives an empty file, without even a line end.
        QString t;
        for (const QString& l : lignes)
            t += l + QStringLiteral("\r\n");
        écritOctets(relatif, EnWindows1252(t));
    }
    void créeDossier(const QString& relatif) const { QDir().mkpath(chemin(relatif)); }
    QByteArray lit(const QString& relatif) const
    {
        QFile f(chemin(relatif));
        // A missing file and an empty one both give an empty array; existe() tells them apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool existe(const QString& relatif) const { return QFileInfo::exists(chemin(relatif)); }

    // Tous les fichiers et dossiers sous la racine (chemins relatifs, triés) : de quoi
    // vérifier que rien d'autre n'a changé.
    QStringList inventaire() const
    {
        QStringList r;
        QDir racineDir(racine());
        // A named std::function, captured by reference, lets the lambda call itself.
        std::function<void(const QString&)> parcours = [&](const QString& d) {
            QDir dir(d);
            for (const QFileInfo& i : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                        QDir::Name)) {
                r << racineDir.relativeFilePath(i.filePath()) + (i.isDir() ? QStringLiteral("/") : QString());
                // Links are listed but not followed, so the walk cannot leave the root or loop.
                if (i.isDir() && !i.isSymLink())
                    parcours(i.filePath());
            }
        };
        parcours(racine());
        return r;
    }

private:
    QByteArray m_ancien;
    QTemporaryDir m_dossier;
};

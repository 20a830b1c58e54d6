#pragma once
// Dossier programme temporaire pour les tests du site : `OMBRELIS_DOSSIER` y pointe le
// temps du test ; on y écrit un petit fichier des départements et des fichiers météo
// brouillés comme ceux que livre le programme. Le dossier de l'utilisateur n'est jamais
// touché.

#include "core/cp1252.h"
#include "core/drapeaux_traitement.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

class DossierSite {
public:
    DossierSite()
        : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        EXPECT_TRUE(m_dossier.isValid());
        qputenv("OMBRELIS_DOSSIER", m_dossier.path().toUtf8());
    }
    ~DossierSite() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    DossierSite(const DossierSite&) = delete;
    DossierSite& operator=(const DossierSite&) = delete;

    QString racine() const { return QDir::cleanPath(m_dossier.path()); }
    QString chemin(const QString& relatif) const { return racine() + u'/' + relatif; }

    // Un fichier du dossier : chaque ligne suivie de CR LF, en Windows-1252.
    void écrit(const QString& relatif, const QStringList& lignes) const
    {
        QString t;
        for (const QString& l : lignes)
            t += l + QStringLiteral("\r\n");
        écritOctets(relatif, EnWindows1252(t));
    }
    void écritOctets(const QString& relatif, const QByteArray& octets) const
    {
        QString erreur;
        ASSERT_TRUE(EnregistreFichier(chemin(relatif), octets, &erreur)) << erreur.toStdString();
    }

    // Fichier des départements : l'en-tête puis une ligne de onze champs par département
    // {clé, température de base}.
    void départements(const QList<QPair<QString, QString>>& lignes) const
    {
        QStringList texte{QStringLiteral("Clé\tDépartement\tNom\tRégion\tLat\tLon\tAltMin\tAltMax\tBase\tSource\tN")};
        for (const auto& [clé, base] : lignes)
            texte << QStringLiteral("%1\t%1\tNom\tRégion\t45\t5\t0\t100\t%2\tEssai\t1").arg(clé, base);
        écrit(QStringLiteral("Base de données - Coordonnées des départements.txt"), texte);
    }

    // Fichier météo brouillé « Météo/<région>/<département>/<commune>.met » dont la
    // première ligne en clair est `premièreLigne`.
    void commune(const QString& région, const QString& département, const QString& commune,
                 const QString& premièreLigne) const
    {
        écritOctets(QStringLiteral("Météo/%1/%2/%3.met").arg(région, département, commune),
                    BrouilleMétéo(EnWindows1252(premièreLigne + QStringLiteral("\r\nsuite, ignorée\r\n"))));
    }

    // Première ligne d'une fiche : nom, code INSEE, code postal, département, latitude,
    // longitude, altitude, nom du département, région, population.
    static QString fiche(const QString& nom, const QString& codePostal, const QString& latitude,
                         const QString& longitude, const QString& altitude)
    {
        return QStringList{nom, QStringLiteral("00000"), codePostal, codePostal.left(2), latitude, longitude,
                           altitude, QStringLiteral("Dépt"), QStringLiteral("Région"), QStringLiteral("1000")}
            .join(u'\t');
    }

private:
    QByteArray m_ancien;
    QTemporaryDir m_dossier;
};

// Une part des déperditions mise en page, dans un dossier programme temporaire qui tient
// le fichier des départements (05 Hautes-Alpes, 29 Finistère, 75 Paris) et les données
// météo de Brest et de Briançon ; les messages et les recalculs du local sont notés.
struct SiteEssai {
    DossierSite dossier;
    ÉtudeDéperditions étude;
    Grille& g = étude.FeuilleDéperditions();
    DrapeauxTraitement drapeaux;
    MessagesScriptés messages;
    int recalculs = 0;

    SiteEssai()
    {
        dossier.départements({{"05", "-10"}, {"29", "-4"}, {"75", "-5"}});
        dossier.commune("Bretagne", "Finistère", "Brest", DossierSite::fiche("Brest", "29200", "48.39", "-4.49", "52"));
        dossier.commune("Provence-Alpes-Côte d'Azur", "Hautes-Alpes", "Briançon",
                        DossierSite::fiche("Briançon", "05100", "44.89", "6.63", "1301"));
        ConstruitFeuilleDéperditions(étude);
    }
};

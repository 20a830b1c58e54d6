/*
 * A study holding a forged region is written out in one of two storage forms, read back into a
 * fresh study, and then asked to pick a commune, which has to end in a refusal. The drawing goes
 * straight from writer to reader, while the ini form passes through a real file in the temporary
 * folder. Both passes share the same forged source and the same final checks.
 */
#include "dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/services_site.h"
#include "heatloss/site.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fichier_dessin.h"

#include <QDir>

#include <gtest/gtest.h>

namespace essai_site_recharge {

namespace {

using namespace DispositionPertes;

// Un site rechargé d'un fichier de dessin ou de « Dideveraviva.ini » dont la région a
// été forgée pour sortir du dossier « Météo » : la feuille la reprend telle quelle, mais
// le choix d'une commune la refuse sans rien lire hors de « Météo ».
TEST(SiteRecharge, RegionForgeeRefusee)
{
    DossierEssai dossier;
    QDir().mkpath(dossier.chemin(QStringLiteral("Météo/Bretagne")));
    QDir().mkpath(dossier.chemin(QStringLiteral("x/D")));
    const QByteArray fiche = EnWindows1252(QStringLiteral("Secret\t0\t75001\t75\t48\t2\t42\tP\tR\t1\r\n"));
    // A readable sheet stands just where « Météo/../x/D/C.met » leads, so the refusal cannot be
    // put down to a missing file.
    dossier.écritOctets(QStringLiteral("x/D/C.met"), BrouilleMétéo(fiche));

    Etude forgée;
    ConstruitFeuilleDéperditions(forgée.déperditions);
    for (int c = 5; c <= 8; ++c) {
        forgée.déperditions.FeuilleDéperditions().fixeTexte(LigneRégion, c, QStringLiteral("../x"));
        forgée.déperditions.FeuilleDéperditions().fixeTexte(LigneDépartement, c, QStringLiteral("D"));
        forgée.déperditions.FeuilleDéperditions().fixeTexte(LigneAltitude, c, QStringLiteral("100"));
    }

    for (bool parDessin : {true, false}) {
        SCOPED_TRACE(parDessin ? "fichier de dessin" : "Dideveraviva.ini");
        Etude étude;
        ConstruitFeuilleDéperditions(étude.déperditions);
        if (parDessin) {
            QString erreur;
            ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(forgée), étude, &erreur)) << erreur.toStdString();
        } else {
            dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ContenuDéperditionsIni(forgée));
            DernierSitePartagé dernierSite;
            ASSERT_EQ(dernierSite.lit(étude), LectureDernierSite::Lu);
        }
        Grille& g = étude.déperditions.FeuilleDéperditions();
        // This must hold before the choice is tried: had the reader altered the region, the
        // refusal below would prove nothing about « ../x ».
        ASSERT_EQ(étude.déperditions.région(), QStringLiteral("../x"));

        MessagesScriptés messages;
        DemandeScriptée<QString> distance;
        ServicesSite services{messages, distance, {}};
        g.fixeCellule(LigneCommune, 5);
        EXPECT_EQ(ChoixSite(étude.déperditions, étude.plan.drapeaux, QStringLiteral("C"), services), IssueChoixSite::Refusé);
        ASSERT_EQ(messages.montrés().size(), 1);
        EXPECT_EQ(messages.montrés().at(0).texte,
                  QStringLiteral("Le dossier de la région « ../x » est refusé : ce n'est pas un simple nom du dossier "
                                 "des données météo."));
        // The altitude is still the reloaded 100, the commune reads as one space rather than an
        // empty string, and the site data stay empty: nothing of the decoy sheet came in.
        EXPECT_EQ(étude.déperditions.altitude(), QStringLiteral("100"));
        EXPECT_EQ(étude.déperditions.commune(), QStringLiteral(" "));
        EXPECT_TRUE(étude.déperditions.DonnéesSite().isEmpty());
    }
}

} // namespace

} // namespace essai_site_recharge

#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_calculb.h"
#include "heatloss/ui/frm_site_etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Le site de l'étude et la table des coefficients b s'ouvrent par le menu du clic droit
// de la grille des propriétés ; fermer la fenêtre du site écrit le dernier site.
TEST(FenetrePrincipale, SiteEtudeParLaGrilleDesProprietes)
{
    DossierEssai dossier;
    QByteArray dernierSite = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    dernierSite.chop(QByteArray("0\r\n").size());
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), dernierSite + "4\r\n");
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    messages.vide();

    VueGrille* grille = fenêtre.grillePropriétés();
    EXPECT_EQ(grille->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* site = grille->findChild<QAction*>(QStringLiteral("ActionSiteEtude"));
    auto* coefficients = grille->findChild<QAction*>(QStringLiteral("ActionCoefficientsB"));
    ASSERT_NE(site, nullptr);
    ASSERT_NE(coefficients, nullptr);
    EXPECT_EQ(site->text(), QStringLiteral("Site de l'étude…"));
    EXPECT_TRUE(grille->actions().contains(site));

    for (int c = 5; c <= 8; ++c)
        étude.déperditions.FeuilleDéperditions().fixeTexte(DispositionPertes::LigneRégion, c, QStringLiteral("Bretagne"));
    bool montrée = false;
    QuandModal<Frm_SiteEtude>([&](Frm_SiteEtude* f) {
        montrée = true;
        f->close();
    });
    site->trigger();
    EXPECT_TRUE(montrée);
    EXPECT_TRUE(dossier.lit(QStringLiteral("Dideveraviva.ini")).contains("\"Bretagne\""));

    montrée = false;
    QuandModal<Frm_Calculb>([&](Frm_Calculb* f) {
        montrée = true;
        f->close();
    });
    coefficients->trigger();
    EXPECT_TRUE(montrée);
}

} // namespace

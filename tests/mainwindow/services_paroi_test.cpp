// Ce que le dialogue des parois demande à la fenêtre principale, sans fenêtre : sa
// fermeture sur un mur du Séjour recalcule la pièce, la sélection rendue ; la marque du
// point d'une boîte de hauteur sur le canevas ; la boîte d'aide et les commandes cachées.

#include "core/enregistreur_dessin.h"
#include "core/messages.h"
#include "heatloss/plan_pertes.h"
#include "identification/etat_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/services_paroi.h"

#include <gtest/gtest.h>

TEST(ServicesParoi, FermetureRecalculeLesPieces)
{
    Etude étude;
    const PlanPertes::Étude séjour;
    étude.plan = séjour.plan;
    étude.déperditions = séjour.déperditions;
    étude.paramétrage.FeuilleValeursParDéfaut.fixeTexte(7, 1, QStringLiteral("80"));
    étude.identification.ventilations.entrées = EntréesVentilation(QStringLiteral("80"));
    MessagesScriptés messages;
    FenêtrePrincipale fenêtre(étude, messages);
    ServicesParoiFenêtre services(fenêtre);
    ASSERT_TRUE(étude.plan.ObjetPièceDonnées.at(4).startsWith(QStringLiteral("   £")));

    fenêtre.état.boutonPropriétésVisible = true;
    fenêtre.état.barrePartiesParoiVisible = true;
    ÉtatParoi état(étude.plan, étude.déperditions, services);
    étude.plan.ObjetSélectionné = 3;
    ASSERT_TRUE(état.ouvre());
    EXPECT_FALSE(fenêtre.état.boutonPropriétésVisible);
    EXPECT_FALSE(fenêtre.état.barrePartiesParoiVisible);
    ASSERT_TRUE(état.Form_QueryUnload());
    // La perte du Séjour est écrite dans ses données ; le mur reste sélectionné.
    EXPECT_FALSE(étude.plan.ObjetPièceDonnées.at(4).startsWith(QStringLiteral("   £")))
        << étude.plan.ObjetPièceDonnées.at(4).toStdString();
    EXPECT_EQ(étude.plan.ObjetSélectionné, 3);

    // L'aide du mur, celle de sa sélection, et non l'enregistrement de sa partie.
    services.montreAideParoi(3);
    EXPECT_TRUE(fenêtre.état.texteAide.startsWith(QStringLiteral("Élément sélectionné : Paroi ext. (3).")))
        << fenêtre.état.texteAide.toStdString();
    EXPECT_FALSE(fenêtre.état.texteAide.contains(u'£'));
    EXPECT_EQ(services.défautHauteurPlafond(), fenêtre.défautsParamétrage().DéfautHauteurPlafond);
}

TEST(ServicesParoi, MarqueDuPointDUneBoiteDeHauteur)
{
    Etude étude;
    const PlanPertes::Étude séjour;
    étude.plan = séjour.plan;
    étude.plan.ObjetBaies[1] = PlanPertes::Fenêtre + QStringLiteral("£2£");
    MessagesScriptés messages;
    FenêtrePrincipale fenêtre(étude, messages);
    EnregistreurDessin canevas;
    canevas.couleurFond = 0xFFF0E0;
    fenêtre.brancheCanevas(&canevas);
    ServicesParoiFenêtre services(fenêtre);
    const VuePlan& vue = étude.plan.vue;
    const QPointF a(vue.canevasX(étude.plan.ObjetX1.at(1).nombre()), vue.canevasY(étude.plan.ObjetY1.at(1).nombre()));
    const QPointF b(vue.canevasX(étude.plan.ObjetX2.at(1).nombre()), vue.canevasY(étude.plan.ObjetY2.at(1).nombre()));
    const QPointF points[] = {a, (a + b) / 2, b};
    for (int boîte = 0; boîte < 3; ++boîte) {
        SCOPED_TRACE(boîte);
        canevas.oublie();
        services.marquePointParoi(1, boîte);
        const QList<OpérationDessin> boîtes = canevas.opérations(OpérationDessin::Genre::Boîte);
        ASSERT_EQ(boîtes.size(), 4);
        // Les trois anciennes marques effacées dans la couleur du fond.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(boîtes[i].couleur, 0xFFF0E0);
            EXPECT_TRUE(boîtes[i].plein);
            EXPECT_DOUBLE_EQ(boîtes[i].points[1].x - boîtes[i].points[0].x, 200);
        }
        // Le trait redessiné, ses baies, puis la marque rouge sombre au point.
        EXPECT_EQ(canevas.opérations(OpérationDessin::Genre::Ligne).size(), 1);
        EXPECT_EQ(canevas.opérations(OpérationDessin::Genre::Cercle).size(), 2);
        const OpérationDessin& marque = boîtes[3];
        EXPECT_EQ(marque.couleur, 128);
        EXPECT_TRUE(marque.plein);
        EXPECT_DOUBLE_EQ((marque.points[0].x + marque.points[1].x) / 2, points[boîte].x());
        EXPECT_DOUBLE_EQ((marque.points[0].y + marque.points[1].y) / 2, points[boîte].y());
        EXPECT_DOUBLE_EQ(marque.points[1].x - marque.points[0].x, 100);
        EXPECT_EQ(canevas.opérations().back().genre, OpérationDessin::Genre::Boîte);
        // La plume rendue : les textes qui s'écrivent ensuite ne prennent pas la couleur du
        // fond ni l'épaisseur du mur.
        EXPECT_EQ(canevas.couleurAvant, Couleurs::Noir);
        EXPECT_EQ(canevas.épaisseur, 1);
    }
}

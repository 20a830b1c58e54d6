#include "../dossier_essai.h"

#include "core/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "editor/fenetres_editeur.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct FenêtresEssai : FenêtresÉditeur {
    int roses = 0;
    int impressions = 0;
    void montreRoseDesVents() override { ++roses; }
    void imprimePlan(const DessinPage&) override { ++impressions; }
};

// Le fichier du dernier site avec un compteur de démarrages qui ne montre pas l'accueil.
void SansAccueil(const DossierEssai& dossier)
{
    QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    octets.chop(QByteArray("0\r\n").size());
    octets += "4\r\n";
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
}

QList<int> boutonsActifs(const Frm_Principale& fenêtre)
{
    QList<int> r;
    for (int i = 0; i < BarreOutils::NombreBoutons; ++i)
        if (fenêtre.boutonBarre(i)->isEnabled())
            r << i;
    return r;
}

TEST(BarreOutilsFenetre, UnePressionUneCommande)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    Etude étude;
    MessagesScriptés messages;
    FenêtresEssai fenêtres;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.commandesBarre().brancheFenêtres(&fenêtres);
    fenêtre.show();
    QApplication::processEvents();
    QSignalSpy pressions(&fenêtre, &Frm_Principale::boutonBarreClique);

    // « Tracer une paroi extérieure » : le patron du mur, la barre réduite, l'aide du mur.
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::MurExtérieur), Qt::LeftButton);
    ASSERT_EQ(pressions.count(), 1);
    EXPECT_EQ(pressions.at(0).at(0).toInt(), BarreOutils::MurExtérieur);
    const int k = étude.plan.IndiceObjetEnCours();
    EXPECT_EQ(étude.plan.ObjetType[k].texte(), QStringLiteral("Mur Extérieur"));
    EXPECT_EQ(fenêtre.logique().état.éditeur.PrimitiveCourante, QStringLiteral("Line"));
    EXPECT_EQ(boutonsActifs(fenêtre), (QList<int>{6, 12, 13, 14, 15, 16, 17, 18, 21}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(fenêtre.boutonFichier(i)->isEnabled());
    EXPECT_TRUE(fenêtre.boîteAide()->toPlainText().startsWith(
        QStringLiteral("Trace un Mur extérieur. Clique gauche sur le point de départ pour commencer.\nLes données")));

    // Un aimant garde le mur armé.
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::AimantExtrémité), Qt::LeftButton);
    EXPECT_EQ(pressions.count(), 2);
    EXPECT_EQ(fenêtre.logique().état.éditeur.ModeAimant, 1);
    EXPECT_EQ(fenêtre.logique().état.éditeur.PrimitiveCourante, QStringLiteral("Line"));

    // Un bouton désactivé ne fait rien, d'aucun bouton de la souris.
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::Cloison), Qt::LeftButton);
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::Cloison), Qt::RightButton);
    EXPECT_EQ(pressions.count(), 2);
    EXPECT_EQ(étude.plan.ObjetType[k].texte(), QStringLiteral("Mur Extérieur"));

    // Le relâchement du bouton droit au-dessus d'un bouton lance sa commande, une fois
    // (comme le bouton gauche) ; relâché hors du bouton, rien.
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::AimantCentre), Qt::RightButton);
    ASSERT_EQ(pressions.count(), 3);
    EXPECT_EQ(pressions.at(2).at(0).toInt(), BarreOutils::AimantCentre);
    EXPECT_EQ(fenêtre.logique().état.éditeur.ModeAimant, 2);
    QToolButton* perpendiculaire = fenêtre.boutonBarre(BarreOutils::AimantPerpendiculaire);
    QTest::mousePress(perpendiculaire, Qt::RightButton);
    QTest::mouseRelease(perpendiculaire, Qt::RightButton, {}, QPoint(perpendiculaire->width() + 5, 2));
    EXPECT_EQ(pressions.count(), 3);
    QTest::mouseClick(perpendiculaire, Qt::MiddleButton);
    EXPECT_EQ(pressions.count(), 4);
    EXPECT_EQ(fenêtre.logique().état.éditeur.ModeAimant, 3);
    EXPECT_EQ(fenêtre.logique().état.éditeur.PrimitiveCourante, QStringLiteral("Line"));

    // La commande annulée : toute la barre revient, comme le type de chauffage figé le
    // permet, l'impression (plancher chauffant) comprise parmi les boutons éteints.
    fenêtre.logique().ArrêteCommande();
    fenêtre.actualise();
    EXPECT_EQ(boutonsActifs(fenêtre), (QList<int>{0, 1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                  21, 22, 24, 26, 28}));

    // La rose des vents : une pression, une fenêtre.
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::Boussole), Qt::LeftButton);
    EXPECT_EQ(pressions.count(), 5);
    EXPECT_EQ(fenêtres.roses, 1);
    EXPECT_EQ(étude.plan.drapeaux.IgnoreEvénement, 0);
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::Boussole), Qt::LeftButton);
    EXPECT_EQ(fenêtres.roses, 2);

    // L'impression, quand le bouton est actif : une page par pression.
    fenêtre.logique().état.PlancherChauffantCoché = true;
    fenêtre.logique().GestionCommandesAllume();
    fenêtre.actualise();
    ASSERT_TRUE(fenêtre.boutonBarre(BarreOutils::Imprimer)->isEnabled());
    QTest::mouseClick(fenêtre.boutonBarre(BarreOutils::Imprimer), Qt::LeftButton);
    EXPECT_EQ(fenêtres.impressions, 1);
    EXPECT_TRUE(messages.montrés().isEmpty());
}

} // namespace

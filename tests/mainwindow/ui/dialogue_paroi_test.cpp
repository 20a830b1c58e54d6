// De bout en bout sous la plate-forme hors écran : un mur tracé à la souris sur le canevas
// ouvre le dialogue des parois, qui l'enregistre ; le mur reçoit deux parties, que le
// dialogue rouvert par « Propriétés » remplit de baies ; le dessin enregistré puis relu
// garde l'enregistrement à l'identique, et le dialogue rouvert sur le dessin relu le
// réécrit tel quel.

#include "fenetre_canevas_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace ParoiEssai;

namespace {

void Valide(Frm_ParoiExtSelection& d)
{
    QTest::mouseClick(d.valider(), Qt::LeftButton);
}

// Clics sur le nombre d'un type de baie.
void Compte(Frm_ParoiExtSelection& d, int ligne, int gauches, int droits = 0)
{
    VueGrille* g = d.grilleBaies();
    const QPoint p = g->rectangleCellule(ligne, 1).center();
    for (int i = 0; i < gauches; ++i)
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, p);
    for (int i = 0; i < droits; ++i)
        QTest::mouseClick(g, Qt::RightButton, Qt::NoModifier, p);
}

using FenêtreEssai = FenêtreCanevasEssai;

} // namespace

TEST(DialogueParoiPlan, MurTraceRempliEnregistreEtRelu)
{
    FenêtreEssai f;
    RemplitProjet(f.étude.déperditions);
    MèneDialogues dialogues;

    // Le mur tracé : le dialogue s'ouvre sur lui et « Valider » l'enregistre d'une partie.
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.cadrePartie()->title(), u"Identification de la paroi (Longueur = 10.00 m) :");
        Valide(d);
    };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(500, 500, Qt::RightButton);
    ASSERT_EQ(dialogues.mursMenés, 1);
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
    const auto une = LitParoi(plan.ObjetParoi.at(1));
    ASSERT_TRUE(une);
    ASSERT_EQ(une->size(), 1);
    EXPECT_EQ(plan.ObjetParoi.at(1).count(SéparateurParties), 496);

    // Deux parties : la seconde, plus basse, en brique.
    QList<PartieParoi> deux = *une;
    deux << une->front();
    deux[1].typeParoi = Brique;
    deux[1].hauteurDébut = deux[1].hauteurMilieu = deux[1].hauteurFin = QStringLiteral("0.80");
    plan.ObjetParoi[1] = *ÉcritParoi(deux);

    // « Propriétés » : deux fenêtres dans la première partie, une porte-fenêtre et une
    // porte dans la seconde.
    Banc repères;
    const int fenêtre = repères.ligne(Fenêtre), porteFenêtre = repères.ligne(PorteFenêtre),
              porte = repères.ligne(Porte);
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.onglets()->count(), 2);
        Compte(d, fenêtre, 2);
        d.onglets()->setCurrentIndex(1);
        Compte(d, porteFenêtre, 1);
        Compte(d, porte, 2, 1);
        Valide(d);
    };
    plan.ObjetSélectionné = 1;
    emit f.fenêtre.proprietesDemandees();
    ASSERT_EQ(dialogues.mursMenés, 2);
    const QString enregistrement = plan.ObjetParoi.at(1);
    const auto lues = LitParoi(enregistrement);
    ASSERT_TRUE(lues);
    ASSERT_EQ(lues->size(), 2);
    EXPECT_EQ(lues->at(0).typeParoi, Béton);
    EXPECT_EQ(lues->at(0).cellules[(fenêtre - 1) * ColonnesGrilleBaies + 1], u"2");
    EXPECT_EQ(lues->at(1).typeParoi, Brique);
    EXPECT_EQ(lues->at(1).hauteurMilieu, u"0.80");
    EXPECT_EQ(lues->at(1).cellules[(fenêtre - 1) * ColonnesGrilleBaies + 1], u"0");
    EXPECT_EQ(lues->at(1).cellules[(porteFenêtre - 1) * ColonnesGrilleBaies + 1], u"1");
    EXPECT_EQ(lues->at(1).cellules[(porte - 1) * ColonnesGrilleBaies + 1], u"1");
    EXPECT_EQ(plan.ObjetBaies.at(1), Fenêtre + QStringLiteral("£2£"));
    EXPECT_FALSE(f.fenêtre.logique().état.boutonPropriétésVisible);

    // Enregistré puis relu : le même enregistrement.
    f.dossier.écritOctets(QStringLiteral("Murs.vec"), ÉcritFichierDessin(f.étude));
    const QByteArray octets = f.dossier.lit(QStringLiteral("Murs.vec"));
    ASSERT_FALSE(octets.isEmpty());
    QString erreur;
    Etude relue;
    ASSERT_TRUE(LitFichierDessin(octets, relue, &erreur)) << erreur.toStdString();
    EXPECT_EQ(relue.plan.ObjetParoi.at(1), enregistrement);
    EXPECT_EQ(relue.plan.ObjetBaies.at(1), plan.ObjetBaies.at(1));

    // Relu dans la fenêtre, rouvert et validé sans rien changer : toujours le même.
    ASSERT_TRUE(LitFichierDessin(octets, f.étude, &erreur)) << erreur.toStdString();
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.onglets()->count(), 2);
        d.onglets()->setCurrentIndex(1);
        Valide(d);
    };
    f.étude.plan.ObjetSélectionné = 1;
    emit f.fenêtre.proprietesDemandees();
    ASSERT_EQ(dialogues.mursMenés, 3);
    EXPECT_EQ(f.étude.plan.ObjetParoi.at(1), enregistrement);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/messages.h"
#include "editor/barre_outils.h"
#include "editor/fenetres_editeur.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fenetres_annexes.h"
#include "mainwindow/ui/frm_principale.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_barre_outils {

namespace {

struct FenêtresEssai : FenêtresÉditeur {
    int impressions = 0;
    void imprimePlan(const DessinPage&) override { ++impressions; }
};

// La rose des vents, ouverte par la fenêtre principale pour l'éditeur.
struct AnnexesEssai : FenêtresAnnexes {
    int roses = 0;
    void montreRoseDesVents() override { ++roses; }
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
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        if (fenêtre.boutonBarre(b.bouton)->isEnabled())
            r << int(b.bouton);
    return r;
}

TEST(BarreOutilsFenetre, UnePressionUneCommande)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    Etude étude;
    MessagesScriptés messages;
    FenêtresEssai fenêtres;
    AnnexesEssai annexes;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.logique().éditeur.brancheFenêtres(&fenêtres);
    fenêtre.logique().brancheAnnexes(&annexes);
    fenêtre.show();
    QApplication::processEvents();
    QSignalSpy pressions(&fenêtre, &Frm_Principale::boutonBarreClique);

    // « Tracer une paroi extérieure » : le patron du mur, la barre réduite, l'aide du mur.
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::MurExtérieur), Qt::LeftButton);
    ASSERT_EQ(pressions.count(), 1);
    EXPECT_EQ(pressions.at(0).at(0).toInt(), 0);
    const int k = étude.plan.IndiceObjetEnCours();
    EXPECT_EQ(étude.plan.ObjetType[k].texte(), QStringLiteral("Mur Extérieur"));
    EXPECT_EQ(fenêtre.logique().éditeur.commande().PrimitiveCourante, QStringLiteral("Line"));
    EXPECT_EQ(boutonsActifs(fenêtre), (QList<int>{6, 12, 13, 14, 15, 16, 17, 18, 21}));
    for (const DescriptionBoutonFichier& b : BoutonsFichier())
        EXPECT_FALSE(fenêtre.boutonFichier(b.bouton)->isEnabled());
    EXPECT_TRUE(fenêtre.boîteAide()->toPlainText().startsWith(
        QStringLiteral("Trace un Mur extérieur. Clic gauche sur le point de départ pour commencer.\nLes données")));

    // Un aimant garde le mur armé.
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::AimantExtrémité), Qt::LeftButton);
    EXPECT_EQ(pressions.count(), 2);
    EXPECT_EQ(fenêtre.logique().éditeur.état().ModeAimant, GenreAimant(1));
    EXPECT_EQ(fenêtre.logique().éditeur.commande().PrimitiveCourante, QStringLiteral("Line"));

    // Un bouton désactivé ne fait rien, d'aucun bouton de la souris.
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::Cloison), Qt::LeftButton);
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::Cloison), Qt::RightButton);
    EXPECT_EQ(pressions.count(), 2);
    EXPECT_EQ(étude.plan.ObjetType[k].texte(), QStringLiteral("Mur Extérieur"));

    // Le relâchement du bouton droit au-dessus d'un bouton lance sa commande, une fois
    // (comme le bouton gauche) ; relâché hors du bouton, rien.
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::AimantCentre), Qt::RightButton);
    ASSERT_EQ(pressions.count(), 3);
    EXPECT_EQ(pressions.at(2).at(0).toInt(), 15);
    EXPECT_EQ(fenêtre.logique().éditeur.état().ModeAimant, GenreAimant::Milieu);
    QToolButton* perpendiculaire = fenêtre.boutonBarre(BoutonBarre::AimantPerpendiculaire);
    QTest::mousePress(perpendiculaire, Qt::RightButton);
    QTest::mouseRelease(perpendiculaire, Qt::RightButton, {}, QPoint(perpendiculaire->width() + 5, 2));
    EXPECT_EQ(pressions.count(), 3);
    QTest::mouseClick(perpendiculaire, Qt::MiddleButton);
    EXPECT_EQ(pressions.count(), 4);
    EXPECT_EQ(fenêtre.logique().éditeur.état().ModeAimant, GenreAimant::Perpendiculaire);
    EXPECT_EQ(fenêtre.logique().éditeur.commande().PrimitiveCourante, QStringLiteral("Line"));

    // La commande annulée : toute la barre revient, comme le type de chauffage figé le
    // permet, l'impression (plancher chauffant) et l'effacement du fond de plan (sans
    // image) comprises parmi les boutons éteints.
    fenêtre.logique().ArrêteCommande();
    fenêtre.actualise();
    EXPECT_EQ(boutonsActifs(fenêtre), (QList<int>{0, 1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                  21, 22, 24, 26}));

    // La rose des vents : une pression, une fenêtre.
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    EXPECT_EQ(pressions.count(), 5);
    EXPECT_EQ(annexes.roses, 1);
    EXPECT_EQ(étude.plan.drapeaux.IgnoreEvénement, 0);
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    EXPECT_EQ(annexes.roses, 2);

    // L'impression, quand le bouton est actif : une page par pression.
    fenêtre.logique().état.PlancherChauffantCoché = true;
    fenêtre.logique().GestionCommandesAllume();
    fenêtre.actualise();
    ASSERT_TRUE(fenêtre.boutonBarre(BoutonBarre::Imprimer)->isEnabled());
    QTest::mouseClick(fenêtre.boutonBarre(BoutonBarre::Imprimer), Qt::LeftButton);
    EXPECT_EQ(fenêtres.impressions, 1);
    EXPECT_TRUE(messages.montrés().isEmpty());
}

TEST(BarreOutilsFenetre, BoussoleOuvreLaRoseDesVents)
{
    DossierEssai dossier;
    SansAccueil(dossier);
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    // Créée cachée à la fin du démarrage.
    auto* rose = fenêtre.findChild<Frm_RoseDesVents*>();
    ASSERT_NE(rose, nullptr);
    EXPECT_FALSE(rose->isVisible());

    // Un dessin ouvert entre-temps a changé l'orientation : la fenêtre la montre.
    étude.solaire.orientation = 900;
    int ouvertures = 0;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), rose);
        ++ouvertures;
        EXPECT_EQ(rose->barreOrientation()->value(), 900);
        rose->barreOrientation()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        rose->close();
    });
    fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_FALSE(rose->isVisible());
    EXPECT_EQ(étude.solaire.orientation, 1350);
    EXPECT_EQ(fenêtre.findChildren<Frm_RoseDesVents*>().size(), 1);

    // Rouverte : la même fenêtre, la même orientation.
    QTimer::singleShot(0, [&] {
        ++ouvertures;
        EXPECT_EQ(rose->barreOrientation()->value(), 1350);
        rose->close();
    });
    fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    EXPECT_EQ(ouvertures, 2);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

} // namespace

} // namespace essai_barre_outils

#include "../doublures.h"
#include "../dossier_essai.h"

#include "mainwindow/etude.h"
#include "core/demande.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/zone_dessin.h"
#include "editor/barre_outils.h"
#include "mainwindow/disposition.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/fichier_dessin_branche.h"
#include "mainwindow/ui/frm_camera.h"
#include "mainwindow/ui/frm_principale.h"
#include "mainwindow/ui/frm_splash.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Le fichier du dernier site avec le compteur donné (site vide).
void compteur(const DossierEssai& dossier, int valeur)
{
    QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
    octets.chop(QByteArray("0\r\n").size());
    octets += QByteArray::number(valeur) + "\r\n";
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
}

TEST(FenetrePrincipale, CaptureEtBarreDOutils)
{
    DossierEssai dossier;
    compteur(dossier, 4);
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.démarre(QString());
    fenêtre.resize(1440, 900);
    fenêtre.show();
    QApplication::processEvents();

    const QImage image = fenêtre.grab().toImage();
    QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
    ASSERT_TRUE(image.save(QStringLiteral(OMBRELIS_ARTEFACTS "/fenetre_principale.png")));
    // Une fenêtre dessinée : bien des couleurs, et une bonne part qui n'est pas le blanc
    // du canevas.
    QSet<QRgb> couleurs;
    qint64 nonBlancs = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            couleurs.insert(c);
            if (qRed(c) < 245 || qGreen(c) < 245 || qBlue(c) < 245)
                ++nonBlancs;
        }
    EXPECT_GT(couleurs.size(), 50);
    EXPECT_GT(nonBlancs, qint64(image.width() / 2) * (image.height() / 2) / 20);

    EXPECT_TRUE(messages.montrés().isEmpty());
    EXPECT_EQ(fenêtre.windowTitle(), QStringLiteral("Ombrelis"));

    // Les 32 boutons de la barre, avec leurs infobulles et leur état ; ceux qui n'ont pas de
    // commande (30, 31) ne sont pas montrés.
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre()) {
        SCOPED_TRACE(int(b.bouton));
        QToolButton* bouton = fenêtre.findChild<QToolButton*>(QStringLiteral("Command1_%1").arg(int(b.bouton)));
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(bouton->toolTip(), b.infoBulle);
        EXPECT_FALSE(bouton->icon().isNull());
        EXPECT_EQ(bouton->isVisible(), b.montré);
        EXPECT_EQ(bouton->isEnabled(), fenêtre.logique().état.boutonsBarreActifs[b.bouton]);
    }
    EXPECT_EQ(fenêtre.findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^Command1_\\d+$"))).size(), 32);
    EXPECT_EQ(fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->toolTip(), QStringLiteral("Tracer une paroi extérieure"));
    EXPECT_TRUE(fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->isEnabled());
    EXPECT_FALSE(fenêtre.boutonBarre(BoutonBarre::Tube)->isEnabled());
    EXPECT_FALSE(fenêtre.boutonBarre(BoutonBarre::Bouton31)->isEnabled());
    for (const DescriptionBoutonFichier& b : BoutonsFichier())
        EXPECT_EQ(fenêtre.boutonFichier(b.bouton)->toolTip(), b.infoBulle);

    // Type de chauffage : « Radiateur » coché, les deux cases offertes.
    auto* radiateur = fenêtre.findChild<QCheckBox*>(QStringLiteral("Check2"));
    auto* plancher = fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_TRUE(radiateur && plancher);
    EXPECT_EQ(radiateur->text(), QStringLiteral("Radiateur"));
    EXPECT_TRUE(radiateur->isChecked());
    EXPECT_TRUE(radiateur->isEnabled());
    EXPECT_FALSE(plancher->isChecked());
    EXPECT_TRUE(plancher->isEnabled());

    // Canevas, bande d'aide, panneau latéral, boutons du côté ; les barres de défilement
    // existent avec leurs bornes et la remise à zéro les cache.
    EXPECT_TRUE(fenêtre.canevas()->isVisible());
    EXPECT_GT(fenêtre.canevas()->width(), 600);
    EXPECT_TRUE(fenêtre.boîteAide()->isVisible());
    EXPECT_TRUE(fenêtre.boîteAide()->toPlainText().startsWith(QStringLiteral("Pour commencer")));
    for (const char* nom : {"Command3", "Command5", "Command6", "FlexGrid1", "Picture1"}) {
        QWidget* w = fenêtre.findChild<QWidget*>(QString::fromUtf8(nom));
        ASSERT_NE(w, nullptr) << nom;
        EXPECT_TRUE(w->isVisible()) << nom;
    }
    EXPECT_EQ(Frm_Principale::valeurBarre(true, fenêtre.barreHorizontale()->value()), 15780);
    EXPECT_EQ(Frm_Principale::valeurBarre(false, fenêtre.barreVerticale()->value()), -3000);
    EXPECT_FALSE(fenêtre.barreHorizontale()->isVisible());
    // Les boutons du côté se suivent sous la grille : « Exportation », « Paramétrage »,
    // « Quitter ».
    const QWidget* exportation = fenêtre.findChild<QWidget*>(QStringLiteral("Command6"));
    const QWidget* paramétrage = fenêtre.findChild<QWidget*>(QStringLiteral("Command3"));
    const QWidget* quitter = fenêtre.findChild<QWidget*>(QStringLiteral("Command5"));
    EXPECT_LT(exportation->y(), paramétrage->y());
    EXPECT_LT(paramétrage->y(), quitter->y());
}

// Le programme démarré avec un dessin sur la ligne de commande (`démarre`) : chargé avant
// que la fenêtre ne se montre, puis la fenêtre agrandie. Le plan n'est peint
// qu'une fois, à la taille finale du canevas, et c'est le dessin qu'un redessin fait.
TEST(FenetrePrincipale, DemarrageAvecUnDessinPeintUneFois)
{
    DossierEssai dossier;
    compteur(dossier, 4);
    {
        // Des murs en quadrillage, assez grand pour que la vue en montre quelques-uns.
        Etude source;
        ModèlePlan& plan = source.plan;
        for (int i = -10; i <= 10; ++i) {
            const int k = plan.IndiceObjetEnCours();
            const bool vertical = i % 2 == 0;
            plan.ObjetX1[k] = vertical ? 3000.0 * i : -40000.0;
            plan.ObjetY1[k] = vertical ? -40000.0 : 3000.0 * i;
            plan.ObjetX2[k] = vertical ? 3000.0 * i : 40000.0;
            plan.ObjetY2[k] = vertical ? 40000.0 : 3000.0 * i;
            plan.ObjetPrimitive[k] = QStringLiteral("Line");
            plan.ObjetType[k] = QStringLiteral("Mur Extérieur");
            plan.ObjetFamille[k] = QStringLiteral("Mur");
            plan.ObjetCouleur[k] = 9498256;
            plan.ObjetEpaisseur[k] = 4;
            ASSERT_TRUE(plan.RedimensionneVariables());
        }
        dossier.écritOctets(QStringLiteral("maison.vec"), ÉcritFichierDessin(source));
    }

    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    FichierDessinEssai fichier(fenêtre.logique());
    SessionÉditeur& éditeur = fenêtre.logique().éditeur;

    fenêtre.démarre(dossier.chemin(QStringLiteral("maison.vec")));
    EXPECT_EQ(étude.plan.nombreObjets(), 21);
    // Rien n'est peint tant que la fenêtre est cachée, mais ce que le redessin laisse est là.
    EXPECT_EQ(éditeur.peinturesCouchePlan(), 0);
    if (const QScreen* écran = QGuiApplication::primaryScreen())
        fenêtre.setGeometry(écran->availableGeometry());
    fenêtre.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(éditeur.peinturesCouchePlan(), 1);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'|').toStdString();

    // La couche montrée est celle d'un redessin fait maintenant, à la même taille.
    const QImage montrée = fenêtre.canevas()->surface().rendu().copy();
    EXPECT_EQ(montrée.size(), fenêtre.canevas()->size());
    QSet<QRgb> couleurs;
    for (int y = 0; y < montrée.height(); y += 3)
        for (int x = 0; x < montrée.width(); x += 3)
            couleurs.insert(montrée.pixel(x, y));
    EXPECT_GT(couleurs.size(), 1);
    éditeur.coucheAOublier();
    fenêtre.logique().Redessine();
    EXPECT_EQ(éditeur.peinturesCouchePlan(), 2);
    EXPECT_TRUE(fenêtre.canevas()->surface().rendu() == montrée);

    // Une fois montrée, la fenêtre repeint le plan tout de suite quand il change.
    fenêtre.canevas()->resize(fenêtre.canevas()->width() - 10, fenêtre.canevas()->height());
    EXPECT_EQ(éditeur.peinturesCouchePlan(), 3);
}

TEST(FenetrePrincipale, AccueilAuDemarrage)
{
    DossierEssai dossier; // compteur livré : 0
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre(étude, messages);
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* accueil = qobject_cast<Frm_Splash*>(QApplication::activeModalWidget());
        ASSERT_NE(accueil, nullptr);
        vu = true;
        accueil->caseNePlusAfficher()->click(); // la case ne ferme pas
        EXPECT_TRUE(accueil->isVisible());
        QTest::keyClick(accueil, Qt::Key_A);
    });
    fenêtre.démarre(QString());
    EXPECT_TRUE(vu);
    EXPECT_EQ(étude.plan.communs.CompteurDémarrages, -1);
}

TEST(FenetrePrincipale, FenetreDAccueil)
{
    struct Cas {
        const char* quoi;
        bool coche;
        std::function<void(Frm_Splash&)> ferme;
    };
    const QList<Cas> cas = {
        {"touche", false, [](Frm_Splash& s) { QTest::keyClick(&s, Qt::Key_Space); }},
        {"clic sur le logo", true,
         [](Frm_Splash& s) { QTest::mouseClick(s.findChild<QWidget*>(QStringLiteral("imgLogo")), Qt::LeftButton); }},
        {"clic sur le texte", false,
         [](Frm_Splash& s) { QTest::mouseClick(s.findChild<QWidget*>(QStringLiteral("Text2")), Qt::LeftButton); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Frm_Splash accueil;
        accueil.show();
        EXPECT_FALSE(accueil.nePlusAfficher());
        if (c.coche) {
            QTest::mouseClick(accueil.caseNePlusAfficher(), Qt::LeftButton);
            EXPECT_TRUE(accueil.isVisible());
        }
        c.ferme(accueil);
        EXPECT_FALSE(accueil.isVisible());
        EXPECT_EQ(accueil.nePlusAfficher(), c.coche);
        EXPECT_EQ(accueil.result(), QDialog::Accepted);
    }
    // Le nom de la suite et sa propre présentation, rien d'autre.
    Frm_Splash accueil;
    const QString titre = accueil.findChild<QLabel*>(QStringLiteral("lblCompanyProduct"))->text();
    EXPECT_TRUE(titre.startsWith(QStringLiteral("Ombrelis")));
}

TEST(FenetrePrincipale, FermetureEtQuitter)
{
    QApplication::setQuitOnLastWindowClosed(false);
    DossierEssai dossier;
    compteur(dossier, 3);
    Etude étude;
    MessagesScriptés messages;
    FichierEssai fichier;
    Frm_Principale fenêtre(étude, messages);
    fenêtre.logique().brancheFichier(&fichier);
    fenêtre.démarre(QString());
    fenêtre.show();

    // Un mur de plus, puis la fermeture annulée : la fenêtre reste.
    DessineUnMur(étude.plan);
    messages.prévoit(RéponseMessage::Annuler);
    EXPECT_FALSE(fenêtre.close());
    EXPECT_TRUE(fenêtre.isVisible());
    ASSERT_EQ(messages.montrés().size(), 1);
    EXPECT_EQ(messages.montrés()[0].boutons, BoutonsMessage::OuiNonAnnuler);

    // « Quitter » sur le dessin modifié, « Non » : la sauvegarde automatique, puis la fin.
    messages.prévoit(RéponseMessage::Non);
    fenêtre.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    EXPECT_EQ(fichier.sauvegardesAutomatiques, 1);
    EXPECT_FALSE(fenêtre.isVisible());
    EXPECT_EQ(messages.montrés().size(), 2);
}

} // namespace

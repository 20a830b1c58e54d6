// Les boutons disent ce qu'ils font et font ce qu'ils disent, dans la vraie fenêtre
// principale :
// - la barre d'outils, sous « Radiateur » comme sous « Plancher chauffant » : chaque bouton
//   montré a son infobulle, deux boutons n'en partagent jamais une, et les boutons sans
//   commande (30 et 31, sous les tubes jumeaux) ne sont jamais montrés ; les tubes jumeaux
//   « Tracer des tubes » arment leur tracé sous « Plancher chauffant » ;
// - « Effacer l'image. » n'est offert que quand le plan a une image de fond : importée,
//   rouverte avec son dessin, et plus après son effacement ni après « Nouveau dessin » ;
// - le bouton « Vidéo d'aide » de la recherche de parois dit ce que dit celui de la feuille
//   des coefficients U ;
// - le catalogue des composants : « - » et « + » disent ce qu'ils cherchent, la boîte de
//   recherche est vide sous son invite « Rechercher », et la recherche tapée choisit.

#include "feuille_u_essai.h"

#include "components/arbre_composants.h"
#include "components/catalogue_composants.h"
#include "components/ui/frm_composants.h"
#include "editor/barre_outils.h"
#include "mainwindow/ui/lecture_image_qt.h"
#include "walls/ui/frm_recherche.h"

#include <QCheckBox>
#include <QImage>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_boutons_parlants {

namespace {

// Les boutons de la barre d'outils que la fenêtre montre (commandes, fichiers, bibliothèque
// des parois) : leurs infobulles, deux boutons partageant une infobulle, un bouton sans
// infobulle. Rend la liste des fautes.
QStringList FautesDesBoutonsMontrés(Frm_Principale& fenêtre)
{
    QStringList fautes;
    QMap<QString, QString> parInfobulle;
    const QRegularExpression barre(QStringLiteral("^(Command1_\\d+|Command2_\\d+|BibliothequeParois)$"));
    for (QToolButton* b : fenêtre.findChildren<QToolButton*>(barre)) {
        if (!b->isVisibleTo(&fenêtre))
            continue;
        const QString bulle = b->toolTip();
        if (bulle.trimmed().isEmpty())
            fautes << QStringLiteral("%1 montré sans infobulle").arg(b->objectName());
        else if (parInfobulle.contains(bulle))
            fautes << QStringLiteral("%1 et %2 disent tous deux « %3 »").arg(parInfobulle[bulle], b->objectName(), bulle);
        else
            parInfobulle.insert(bulle, b->objectName());
    }
    if (parInfobulle.size() < 30)
        fautes << QStringLiteral("%1 boutons montrés seulement").arg(parInfobulle.size());
    return fautes;
}

} // namespace

TEST(BoutonsParlants, BarreDOutilsDansLesDeuxTypesDeChauffage)
{
    FenêtreCanevasEssai f;
    auto* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    auto* radiateur = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check2"));
    ASSERT_TRUE(plancher && radiateur);
    const struct {
        const char* chauffage;
        QCheckBox* coche; // rien : le type du départ
    } cas[] = {{"Radiateur", nullptr}, {"Plancher chauffant", plancher}, {"Radiateur de nouveau", radiateur}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chauffage);
        if (c.coche)
            QTest::mouseClick(c.coche, Qt::LeftButton);
        EXPECT_EQ(plancher->isChecked(), c.coche == plancher);
        const QStringList fautes = FautesDesBoutonsMontrés(f.fenêtre);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
        for (BoutonBarre b : {BoutonBarre::DeuxTubes30, BoutonBarre::Bouton31})
            EXPECT_FALSE(f.fenêtre.boutonBarre(b)->isVisibleTo(&f.fenêtre)) << int(b);
        // Les tubes jumeaux : montrés, offerts sous « Plancher chauffant » seulement, et
        // leur pression arme leur tracé.
        QToolButton* jumeaux = f.fenêtre.boutonBarre(BoutonBarre::DeuxTubes);
        EXPECT_TRUE(jumeaux->isVisibleTo(&f.fenêtre));
        EXPECT_EQ(jumeaux->isEnabled(), c.coche == plancher);
        if (jumeaux->isEnabled()) {
            QTest::mouseClick(jumeaux, Qt::LeftButton);
            const int k = f.étude.plan.IndiceObjetEnCours();
            EXPECT_EQ(f.fenêtre.logique().éditeur.commande().PrimitiveCourante, QStringLiteral("PolyLine"));
            EXPECT_EQ(f.étude.plan.ObjetType[k].texte(), QStringLiteral("2Tubes"));
            EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().startsWith(QStringLiteral("Trace un tube.")));
            f.touche(Qt::Key_Escape);
            EXPECT_TRUE(f.fenêtre.logique().éditeur.commande().PrimitiveCourante.isEmpty());
        }
    }
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

TEST(BoutonsParlants, EffacerLImageSeulementAvecUneImage)
{
    FenêtreCanevasEssai f;
    // Une image de fond choisie dans le dialogue de l'import.
    const QString source = f.dossier.chemin(QStringLiteral("rez-de-chaussée.bmp"));
    QImage plan(300, 200, QImage::Format_RGB32);
    plan.fill(Qt::lightGray);
    ASSERT_TRUE(plan.save(source, "BMP"));
    DemandeScriptée<QString, DialogueFichier> images;
    f.fenêtre.logique().brancheImportImage(&images, TailleImageQt);
    QToolButton* effacer = f.fenêtre.boutonBarre(BoutonBarre::EffacerImage);
    QToolButton* échelle = f.fenêtre.boutonBarre(BoutonBarre::ÉchelleFond);
    const auto offerts = [&](bool oui) {
        EXPECT_EQ(effacer->isEnabled(), oui);
        EXPECT_EQ(échelle->isEnabled(), oui);
        EXPECT_EQ(f.étude.plan.CheminImageFond.isEmpty(), !oui);
    };
    const auto importe = [&] {
        images.prévoit(source);
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
        QApplication::processEvents();
    };
    // Une commande lancée puis arrêtée rend la barre : le fond de plan comme avant.
    const auto murPuisÉchap = [&] {
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur), Qt::LeftButton);
        f.touche(Qt::Key_Escape);
    };

    {
        SCOPED_TRACE("au départ, sans image");
        EXPECT_TRUE(effacer->isVisible());
        offerts(false);
        murPuisÉchap();
        offerts(false);
    }
    {
        SCOPED_TRACE("image importée");
        importe();
        offerts(true);
        murPuisÉchap();
        offerts(true);
    }
    {
        SCOPED_TRACE("image effacée");
        QTest::mouseClick(effacer, Qt::LeftButton);
        offerts(false);
        murPuisÉchap();
        offerts(false);
    }
    {
        SCOPED_TRACE("dessin enregistré avec son image, puis « Nouveau dessin »");
        importe();
        // Une épure sur l'image : un dessin vide ne s'enregistre pas.
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Épure), Qt::LeftButton);
        f.clic(0, 0);
        f.clic(400, 0);
        f.touche(Qt::Key_Escape);
        ASSERT_GE(f.étude.plan.nombreObjets(), 1);
        const QString dessin = f.dossier.chemin(QStringLiteral("maison avec plan.vec"));
        f.fichier.dialogues.prévoit(dessin);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(dessin));
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
        offerts(false);
        SCOPED_TRACE("le dessin rouvert");
        f.fichier.dialogues.prévoit(dessin);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        offerts(true);
    }
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// La recherche de parois, ouverte par son bouton dans la feuille des coefficients U : son
// bouton ▶ est montré, dit « Vidéo d'aide » et montre ce que montre le bouton de même nom
// de la feuille.
TEST(BoutonsParlants, VideoDAideDeLaRechercheDeParois)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QString deLaFeuille, deLaRecherche;
    const auto ouvre = [&](Frm_Coefficient_U_Calcul& u) {
        EXPECT_EQ(u.bouton(3)->toolTip(), QStringLiteral("Vidéo d'aide"));
        QTest::mouseClick(u.bouton(3), Qt::LeftButton);
        deLaFeuille = f.messages.textes().join(u'\n');
        QTest::mouseClick(u.bouton(2), Qt::LeftButton);
    };
    const auto examine = [&](Frm_Recherche& recherche) {
        QToolButton* vidéo = recherche.boutonVidéo();
        EXPECT_TRUE(vidéo->isVisible());
        EXPECT_EQ(vidéo->toolTip(), QStringLiteral("Vidéo d'aide"));
        const qsizetype avant = f.messages.montrés().size();
        QTest::mouseClick(vidéo, Qt::LeftButton);
        EXPECT_EQ(f.messages.montrés().size(), avant + 1);
        deLaRecherche = f.messages.textes().mid(avant).join(u'\n');
        // La recherche reste ouverte.
        EXPECT_TRUE(recherche.isVisible());
        recherche.reject();
    };
    EXPECT_TRUE(MèneDepuisLaFeuille<Frm_Recherche>(f, dialogues, ouvre, examine));
    EXPECT_FALSE(deLaFeuille.isEmpty());
    EXPECT_EQ(deLaRecherche, deLaFeuille);
}

// Le catalogue des composants, ouvert d'un clic droit sur la couche de laine du mur livré :
// « enduit » tapé dans la recherche choisit « Plâtres et enduits », « + » le nom suivant qui
// le contient, « - » revient.
TEST(BoutonsParlants, RechercheDuCatalogue)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const auto examine = [](Frm_Composants& fenêtre) {
        Frm_Composants* catalogue = &fenêtre;
        QPushButton* moins = catalogue->bouton(5);
        QPushButton* plus = catalogue->bouton(6);
        EXPECT_EQ(moins->text(), QStringLiteral("-"));
        EXPECT_EQ(plus->text(), QStringLiteral("+"));
        EXPECT_FALSE(moins->toolTip().isEmpty());
        EXPECT_FALSE(plus->toolTip().isEmpty());
        EXPECT_NE(moins->toolTip(), plus->toolTip());
        // « Rechercher » n'est qu'une invite, dans une boîte vide.
        QLineEdit* recherche = catalogue->recherche();
        EXPECT_EQ(recherche->text(), QString());
        EXPECT_EQ(recherche->placeholderText(), QStringLiteral("Rechercher"));
        // Ce qui est tapé choisit le premier nom qui le contient ; « + » le suivant, « - »
        // revient au premier.
        const ArbreComposants& arbre = catalogue->logique().arbre();
        const auto choisi = [&] {
            QTreeWidgetItem* e = catalogue->arbre()->currentItem();
            return e ? e->text(0) : QString();
        };
        recherche->setFocus();
        QTest::keyClicks(recherche, QStringLiteral("enduit"));
        const QString premier = choisi();
        EXPECT_TRUE(premier.contains(QStringLiteral("enduit"), Qt::CaseInsensitive)) << premier.toStdString();
        EXPECT_NE(catalogue->logique().sélection(), 0);
        const int trouvé = catalogue->logique().sélection();
        QTest::mouseClick(plus, Qt::LeftButton);
        const QString suivant = choisi();
        EXPECT_TRUE(suivant.contains(QStringLiteral("enduit"), Qt::CaseInsensitive)) << suivant.toStdString();
        EXPECT_GT(catalogue->logique().sélection(), trouvé);
        QTest::mouseClick(moins, Qt::LeftButton);
        EXPECT_EQ(catalogue->logique().sélection(), trouvé);
        EXPECT_EQ(arbre.texteMontré(0), QStringLiteral("Composants"));
        catalogue->bouton(4)->click();
    };
    EXPECT_TRUE(MèneDepuisLeMurLivré<Frm_Composants>(f, dialogues, MurBlocs::Laine, ColonneU::Composant, examine));
}

} // namespace essai_boutons_parlants

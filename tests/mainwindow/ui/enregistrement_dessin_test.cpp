// L'enregistrement d'un dessin dans la vraie fenêtre principale, hors écran, avec les vrais
// dialogues de fichier de Qt (`DemandeFichierQt`) menés à mesure qu'ils s'ouvrent :
// - un dessin ouvert par la ligne de commande au lancement du programme (comme `main` le
//   fait) : « Enregistrer » réécrit ce fichier-là, sans dialogue ;
// - « Enregistrer sous » avec un nom qui n'est qu'un dossier (« nouveau-dossier/ ») ou
//   qui ferait un fichier caché (« .vec ») : un message, la boîte reste ouverte sur ce qui
//   a été tapé, rien n'est écrit ni créé ; le nom suivant est enregistré ;
// - les deux dialogues du dessin, « Charger un dessin » et « Enregistrer le dessin », avec
//   le même filtre « Dessins Ombrelis (*.vec) ».
// La maison est tracée comme on la trace : les murs extérieurs d'une seule chaîne, la
// cloison ensuite.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "editor/barre_outils.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_enregistrement_dessin {

namespace {

// La cloison à `x`, du haut en bas de la maison de 10 m × 8 m ; son dialogue validé.
void TraceLaCloison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, double x)
{
    dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(x, 0);
    f.clic(x, 800);
    f.clic(x, 800, Qt::RightButton);
    f.touche(Qt::Key_Escape);
}

// Les fichiers d'un dossier, cachés compris.
QStringList Fichiers(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// La maison tracée puis enregistrée dans « mes plans » ; le programme relancé avec ce
// dessin sur sa ligne de commande, entre guillemets comme le bureau le passe. Une cloison de
// plus, « Enregistrer » : le fichier ouvert tient le dessin changé (son résumé des pièces
// à côté), aucun dialogue ne s'est ouvert, aucun autre dessin n'est écrit.
TEST(EnregistrerLeDessinOuvert, OuvertParLaLigneDeCommande)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    TraceLaCloison(f, dialogues, 600);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    const QString dossier = f.dossier.chemin(QStringLiteral("mes plans"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString chemin = dossier + QStringLiteral("/Maison Dupont-Lefèvre, rez-de-chaussée.vec");
    f.fichier.dialogues.prévoit(chemin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(chemin));

    // Le programme relancé comme `main` le lance, ses vrais dialogues de fichier branchés.
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    QStringList boîtes;
    dialogues.autre = [&](QWidget& modale) {
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        boîtes << boîte->windowTitle();
        boîte->reject();
        return true;
    };
    f.fenêtre.lance(u'"' + chemin + u'"');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.fenêtre.dessinEnAttente(); }));
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
    EXPECT_EQ(f.fenêtre.windowTitle(), chemin);
    EXPECT_FALSE(f.fenêtre.logique().dessinModifié());
    f.fenêtre.showNormal();
    f.fenêtre.resize(1440, 900);
    QApplication::processEvents();
    f.étude.plan.vue.fixeZoom(3);
    f.étude.plan.vue.DéfilementH = 300;
    f.étude.plan.vue.DéfilementV = 300;
    f.fenêtre.logique().Redessine();

    // Une deuxième cloison, puis « Enregistrer ».
    TraceLaCloison(f, dialogues, 300);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 6);
    ASSERT_TRUE(f.fenêtre.logique().dessinModifié());
    f.messages.vide();
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(boîtes.isEmpty()) << boîtes.join(u'|').toStdString();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(f.dossier.lit(QStringLiteral("mes plans/Maison Dupont-Lefèvre, rez-de-chaussée.vec")).toStdString(),
              ÉcritFichierDessin(f.étude).toStdString());
    Etude relue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("mes plans/Maison Dupont-Lefèvre, rez-de-chaussée.vec")),
                                 relue, &erreur))
        << erreur.toStdString();
    EXPECT_EQ(relue.plan.nombreObjets(), 6);
    EXPECT_EQ(Fichiers(dossier), (QStringList{QStringLiteral("Maison Dupont-Lefèvre, rez-de-chaussée.Pc1"),
                                              QStringLiteral("Maison Dupont-Lefèvre, rez-de-chaussée.vec")}));
    EXPECT_EQ(Fichiers(f.dossier.chemin(QStringLiteral("Dossiers"))), QStringList());
    EXPECT_EQ(f.fenêtre.windowTitle(), chemin);
    EXPECT_FALSE(f.fenêtre.logique().dessinModifié());
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// « Enregistrer sous » : la boîte s'appelle « Enregistrer le dessin » et filtre les
// « Dessins Ombrelis (*.vec) ». « nouveau-dossier/ » tapé puis Entrée : un message au-dessus
// de la boîte, qui reste ouverte ; « .vec » de même ; puis « Maison Dupont-Lefèvre » est
// enregistré. Ni dossier créé ni fichier caché écrit. « Charger un dessin » s'appelle ainsi
// et a le même filtre.
TEST(EnregistrerLeDessinSous, NomDeDossierRefuseLaBoiteResteOuverte)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    TraceLesMursExtérieurs(f, dialogues);
    TraceLaCloison(f, dialogues, 600);
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));

    struct BoîteVue {
        QString titre;
        QStringList filtres;
    };
    QList<BoîteVue> boîtes;
    struct MessageVu {
        QString texte;
        bool surLaBoîte = false;    // la boîte des fichiers est son parent
        bool boîteOuverte = false;  // la boîte des fichiers est encore ouverte après lui
        QString nomGardé;           // ce que la boîte montre encore dans son nom
    };
    QList<MessageVu> messages;
    QStringList àTaper;
    QFileDialog* boîteOuverte = nullptr;
    dialogues.autre = [&](QWidget& modale) {
        if (auto* m = qobject_cast<QMessageBox*>(&modale)) {
            messages << MessageVu{m->text(), m->parentWidget() == boîteOuverte, false, {}};
            m->accept();
            return true;
        }
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        boîtes << BoîteVue{boîte->windowTitle(), boîte->nameFilters()};
        boîteOuverte = boîte;
        auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nom || àTaper.isEmpty()) {
            boîte->reject();
            return true;
        }
        while (!àTaper.isEmpty()) {
            const QString tapé = àTaper.takeFirst();
            const qsizetype avant = messages.size();
            nom->setText(tapé);
            QTest::keyClick(nom, Qt::Key_Return);
            if (messages.size() > avant) {
                messages.last().boîteOuverte = boîte->isVisible();
                messages.last().nomGardé = nom->text();
            }
            if (!boîte->isVisible())
                break;
        }
        if (boîte->isVisible())
            boîte->reject();
        return true;
    };

    àTaper = {QStringLiteral("nouveau-dossier/"), QStringLiteral(".vec"), QStringLiteral("Maison Dupont-Lefèvre")};
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(boîtes.size(), 1);
    EXPECT_EQ(boîtes[0].titre, QStringLiteral("Enregistrer le dessin"));
    EXPECT_EQ(boîtes[0].filtres, QStringList{QStringLiteral("Dessins Ombrelis (*.vec)")});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].texte, TextesDessin::NomDossierSeul.arg(QStringLiteral("nouveau-dossier/")));
    EXPECT_EQ(messages[1].texte, TextesDessin::NomFichierCaché.arg(QStringLiteral(".vec")));
    for (const MessageVu& m : messages) {
        SCOPED_TRACE(m.texte.toStdString());
        EXPECT_TRUE(m.surLaBoîte);
        EXPECT_TRUE(m.boîteOuverte);
    }
    EXPECT_EQ(messages[0].nomGardé, QStringLiteral("nouveau-dossier/"));
    // Rien de caché, aucun dossier : le dessin et son résumé sous le nom donné.
    EXPECT_EQ(Fichiers(dossiers), (QStringList{QStringLiteral("Maison Dupont-Lefèvre.Pc1"),
                                               QStringLiteral("Maison Dupont-Lefèvre.vec")}));
    EXPECT_EQ(f.fenêtre.logique().état.NomFichierCourant, dossiers + QStringLiteral("/Maison Dupont-Lefèvre.vec"));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // « Charger un dessin » : son titre et le même filtre ; la boîte fermée sans choix.
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(boîtes.size(), 2);
    EXPECT_EQ(boîtes[1].titre, QStringLiteral("Charger un dessin"));
    EXPECT_EQ(boîtes[1].filtres, QStringList{QStringLiteral("Dessins Ombrelis (*.vec)")});
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_enregistrement_dessin

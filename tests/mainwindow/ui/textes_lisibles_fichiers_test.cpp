// Ce que la vraie fenêtre principale fait lire autour des fichiers de dessin :
// - la sauvegarde automatique, choisie dans « Charger un dessin », s'ouvre ; « Enregistrer »
//   demande alors un nom ; une sauvegarde d'une version précédente, qui ne se lit pas, est
//   dite pour ce qu'elle est, non comme un fichier endommagé, avec ce que l'on peut faire,
//   et le dessin en cours est gardé ;
// - la boîte des fichiers de Qt (« Charger un dessin »), sur un dossier aux longs noms de
//   dessins et de dossiers, donne à la colonne des noms la place libre de sa vue détaillée,
//   à la taille où elle s'ouvre comme élargie, et montre en infobulle le nom entier de
//   chaque entrée encore coupée ; deux noms ne s'y lisent jamais de même.

#include "deux_murs_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/textes_coupes.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace essai_textes_lisibles_fichiers {

TEST(TextesLisiblesFichiers, SauvegardeAutomatiqueChoisieDansChargerUnDessin)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));

    // Une minute passe : la minuterie de la fenêtre écrit la sauvegarde automatique du
    // dessin, qui n'a pas encore de nom.
    qint64 horloge = 0;
    f.fenêtre.logique().fixeHorloge([&] { return horloge; });
    f.fenêtre.logique().état.HeureDernièreSauvegarde = 0;
    horloge = 61000;
    const QString sauvegarde = f.dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(sauvegarde); }, 2000));

    // Une sauvegarde d'une version précédente, choisie dans « Charger un dessin » : elle est
    // dite pour ce qu'elle est, non comme un fichier endommagé ; le dessin en cours est gardé.
    QByteArray ancienne = f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec"));
    ancienne.insert(ancienne.indexOf("\r\n") + 2, "0\r\n");
    const QString ancienneSauvegarde = f.dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/Maison.vec"));
    f.dossier.écritOctets(QStringLiteral("Dessin sauvegarde automatique/Maison.vec"), ancienne);
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    f.fichier.dialogues.prévoit(ancienneSauvegarde);
    f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();
    const QList<MessageMontré> montrés = f.messages.montrés();
    ASSERT_FALSE(montrés.isEmpty());
    const MessageMontré& dit = montrés.last();
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("« Maison.vec » est une sauvegarde automatique du dessin")))
        << dit.texte.toStdString();
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("version précédente"))) << dit.texte.toStdString();
    // Ce qu'on peut faire : ouvrir le dessin enregistré.
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("« Enregistrer »"))) << dit.texte.toStdString();
    for (const char* alarme : {"endommagé", "Erreur", "ne peut pas être ouvert"})
        EXPECT_FALSE(dit.texte.contains(QString::fromUtf8(alarme))) << alarme << " : " << dit.texte.toStdString();
    EXPECT_NE(dit.icône, IcôneMessage::Critique);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 2);

    // Celle de ce programme, après un nouveau dessin : elle s'ouvre avec les deux murs ; l'aide
    // dit qu'« Enregistrer » demandera un nom, et il le demande.
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin)->click();
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    f.messages.vide();
    f.fichier.dialogues.prévoit(sauvegarde);
    f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(f.étude.plan.nombreObjets(), 2);
    EXPECT_EQ(f.fenêtre.windowTitle(), sauvegarde);
    EXPECT_TRUE(f.fenêtre.logique().état.texteAide.startsWith(u"Ce dessin est une sauvegarde automatique"))
        << f.fenêtre.logique().état.texteAide.toStdString();
    const QByteArray ouverte = f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec"));
    const QString nom = f.dossier.chemin(QStringLiteral("Dossiers/Maison reprise.vec"));
    QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
    f.fichier.dialogues.prévoit(nom);
    f.fenêtre.boutonFichier(BoutonFichier::Enregistrer)->click();
    QApplication::processEvents();
    EXPECT_EQ(f.fichier.dialogues.nombreDeQuestions(), 3);
    EXPECT_TRUE(QFileInfo::exists(nom));
    EXPECT_EQ(f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/Dessin.vec")), ouverte);
}

TEST(TextesLisiblesFichiers, BoîteDesFichiersAuxLongsNoms)
{
    FenêtreCanevasEssai f;
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);
    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));
    const QStringList noms = {
        QStringLiteral("Maisons individuelles de la communauté de communes de Haute-Provence"),
        QStringLiteral("Maison de la famille Dumas-Lefèvre à Saint-Michel-l'Observatoire, rez-de-chaussée.vec"),
        QStringLiteral("Maison de la famille Dumas-Lefèvre à Saint-Michel-l'Observatoire, étage.vec"),
        QStringLiteral("Atelier.vec"),
    };
    ASSERT_TRUE(QDir().mkpath(dossiers + u'/' + noms[0]));
    for (const QString& nom : noms.mid(1)) {
        QFile dessin(dossiers + u'/' + nom);
        ASSERT_TRUE(dessin.open(QIODevice::WriteOnly));
        dessin.write("x");
    }
    MèneDialogues dialogues;
    bool vue = false;
    dialogues.autre = [&](QWidget& modale) {
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        vue = true;
        auto* détail = boîte->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        auto* arbre = boîte->findChild<QTreeView*>(QStringLiteral("treeView"));
        EXPECT_TRUE(détail && arbre);
        if (!détail || !arbre) {
            boîte->reject();
            return true;
        }
        QTest::mouseClick(détail, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return arbre->model()->rowCount(arbre->rootIndex()) == noms.size(); }));
        // Les colonnes prennent leur largeur une fois le dossier lu.
        QTest::qWait(100);
        QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
        boîte->grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/dialogue_fichier_longs_noms.png"));

        // À la taille où la boîte s'ouvre, puis élargie : les colonnes prennent toute la
        // largeur de la vue ; chaque nom tient, ou se lit coupé en son milieu (son début
        // et son extension gardés), entier en infobulle, et aucun ne se lit comme un autre.
        const int largeurOuverture = boîte->width();
        for (int largeur : {largeurOuverture, 1400}) {
            SCOPED_TRACE(largeur);
            boîte->resize(largeur, boîte->height());
            QApplication::processEvents();
            const QHeaderView* entête = arbre->header();
            int colonnes = 0; // après celle des noms
            for (int c = 1; c < entête->count(); ++c)
                colonnes += entête->isSectionHidden(c) ? 0 : entête->sectionSize(c);
            EXPECT_GE(entête->sectionSize(0), arbre->viewport()->width() - colonnes - 1)
                << "place libre à droite des colonnes : " << arbre->viewport()->width() - colonnes - entête->sectionSize(0);
            const QModelIndex racine = arbre->rootIndex();
            QStringList lus, coupés;
            for (int l = 0; l < arbre->model()->rowCount(racine); ++l) {
                const QModelIndex nom = arbre->model()->index(l, 0, racine);
                const QString entier = nom.data().toString();
                const QRect place = arbre->visualRect(nom);
                const int largeurNom = arbre->sizeHintForIndex(nom).width();
                if (largeurNom <= place.width()) {
                    lus << entier;
                    continue;
                }
                coupés << entier;
                const QFontMetrics m(arbre->font());
                lus << m.elidedText(entier, arbre->textElideMode(), place.width() - (largeurNom - m.horizontalAdvance(entier)));
                EXPECT_EQ(textes_coupes::InfobulleEn(arbre->viewport(), place.center()), entier);
            }
            EXPECT_TRUE(arbre->textElideMode() == Qt::ElideMiddle || arbre->textElideMode() == Qt::ElideRight);
            QStringList distincts = lus;
            EXPECT_EQ(distincts.removeDuplicates(), 0) << lus.join(u'|').toStdString();
            if (largeur == 1400)
                EXPECT_TRUE(coupés.isEmpty()) << coupés.join(u'|').toStdString();
            else
                EXPECT_FALSE(coupés.isEmpty()) << "les noms de l'essai sont trop courts pour être coupés";
            // Les autres textes de la boîte : entiers (les noms de la vue détaillée, coupés
            // en leur milieu, sont vus ci-dessus).
            QStringList autres;
            for (const TexteCoupé& t : TextesCoupés(boîte))
                if (!t.contrôle.contains(QStringLiteral("treeView")))
                    autres << TexteTexteCoupé(t);
            EXPECT_TRUE(autres.isEmpty()) << autres.join(u'\n').toStdString();
        }
        boîte->reject();
        return true;
    };
    f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();
    EXPECT_TRUE(vue);
}

} // namespace essai_textes_lisibles_fichiers

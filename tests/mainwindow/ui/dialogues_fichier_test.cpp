// Les dialogues de fichier de la vraie fenêtre principale, par ses boutons et son propre
// dialogue (`DemandeFichierQt`), sous la plate-forme hors écran : « Enregistrer sous »
// s'ouvre dans « Dossiers » du dossier programme, sans nom déjà tapé ; « Charger un
// dessin » s'ouvre là où est le dessin courant, sinon dans « Dossiers ».

#include "../doublures.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/impression_qt.h"
#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString Canonique(const QString& dossier)
{
    return QFileInfo(dossier).canonicalFilePath();
}

} // namespace

TEST(DialoguesFichier, DossierDeDépartEtNomProposé)
{
    FenêtreCanevasEssai f;
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    DemandeFichierQt dialoguesQt(&f.fenêtre);
    FichierDessinEssai fichier(f.fenêtre.logique(), dialoguesQt);

    // Chaque dialogue de fichier : son dossier et le nom qu'il propose sont notés, puis le
    // nom prévu est tapé et validé, ou le dialogue fermé sans rien choisir.
    QString dossierVu, nomProposé, àTaper;
    MèneDialogues dialogues;
    int dialoguesFichier = 0;
    dialogues.autre = [&](QWidget& modale) {
        auto* boîte = qobject_cast<QFileDialog*>(&modale);
        if (!boîte)
            return false;
        ++dialoguesFichier;
        dossierVu = Canonique(boîte->directory().absolutePath());
        auto* nom = boîte->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nomProposé = nom ? nom->text() : QStringLiteral("?");
        if (àTaper.isEmpty()) {
            boîte->reject();
            return true;
        }
        nom->setText(àTaper);
        QTest::keyClick(nom, Qt::Key_Return);
        return true;
    };

    // Un mur, pour que le dessin puisse s'enregistrer.
    dialogues.murs << [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(500, 0);
    f.clic(500, 0, Qt::RightButton);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 1);
    QApplication::setActiveWindow(&f.fenêtre);

    // Un autre dessin, dans un autre dossier du disque.
    const QString ailleurs = f.dossier.chemin(QStringLiteral("Ailleurs"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));

    const QString dossiers = f.dossier.chemin(QStringLiteral("Dossiers"));
    struct Étape {
        const char* quoi;
        BoutonFichier bouton;
        QString tapé; // vide : l'utilisateur renonce
        QString dossierAttendu;
    };
    const QList<Étape> étapes = {
        {"charger, le dessin n'a pas de fichier", BoutonFichier::ChargerDessin, {}, dossiers},
        {"enregistrer sous « Maison »", BoutonFichier::EnregistrerSous, QStringLiteral("Maison"), dossiers},
        {"charger, le dessin est dans « Dossiers »", BoutonFichier::ChargerDessin, {}, dossiers},
        {"enregistrer sous, dans un autre dossier", BoutonFichier::EnregistrerSous, ailleurs + QStringLiteral("/Autre"),
         dossiers},
        {"charger, le dessin est dans cet autre dossier", BoutonFichier::ChargerDessin,
         dossiers + QStringLiteral("/Maison.vec"), ailleurs},
        {"charger, le dessin ouvert est de nouveau dans « Dossiers »", BoutonFichier::ChargerDessin, {}, dossiers},
        {"enregistrer sous, toujours dans « Dossiers »", BoutonFichier::EnregistrerSous, {}, dossiers},
    };
    // Le dessin tracé n'est pas enregistré quand le premier chargement le demande.
    f.messages.prévoit(RéponseMessage::Non);
    for (const Étape& é : étapes) {
        SCOPED_TRACE(é.quoi);
        dossierVu.clear();
        nomProposé.clear();
        àTaper = é.tapé;
        const int avant = dialoguesFichier;
        f.fenêtre.boutonFichier(é.bouton)->click();
        QApplication::processEvents();
        ASSERT_EQ(dialoguesFichier, avant + 1);
        EXPECT_EQ(dossierVu, Canonique(é.dossierAttendu));
        EXPECT_EQ(nomProposé, QString());
    }
    // Les deux dessins sont là où ils ont été nommés, rien à la racine du dossier programme.
    EXPECT_TRUE(QFileInfo::exists(dossiers + QStringLiteral("/Maison.vec")));
    EXPECT_TRUE(QFileInfo::exists(ailleurs + QStringLiteral("/Autre.vec")));
    EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(QStringLiteral("Maison.vec"))));
    EXPECT_FALSE(QFileInfo::exists(f.dossier.chemin(QStringLiteral("Dossiers.vec"))));
    EXPECT_EQ(Canonique(f.fenêtre.logique().état.NomFichierCourant), Canonique(dossiers + QStringLiteral("/Maison.vec")));
    EXPECT_EQ(f.messages.montrés().size(), 1) << f.messages.textes().join(u'|').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

// Ce que la vraie fenêtre principale fait lire autour des fichiers de dessin :
// - la sauvegarde automatique, choisie dans « Charger un dessin », est dite pour ce qu'elle
//   est (un fichier qu'Ombrelis ne rouvre pas), non comme un fichier endommagé, avec ce
//   que l'on peut faire ; le dessin en cours est gardé ;
// - la boîte des fichiers de Qt, sur un dossier aux longs noms de dessins et de dossiers,
//   donne à la colonne des noms la place libre de sa vue détaillée, et montre en infobulle
//   le nom entier de chaque entrée encore coupée.

#include "deux_murs_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "commun/textes_coupes.h"
#include "mainwindow/commandes_fichier.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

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

    // « Charger un dessin », la sauvegarde choisie ; le dessin tracé n'est pas enregistré.
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    f.fichier.dialogues.prévoit(sauvegarde);
    f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();

    const QList<MessageMontré> montrés = f.messages.montrés();
    ASSERT_FALSE(montrés.isEmpty());
    const MessageMontré& dit = montrés.last();
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("« Dessin.vec » est la sauvegarde automatique du dessin")))
        << dit.texte.toStdString();
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("ne se rouvre pas"))) << dit.texte.toStdString();
    // Ce qu'on peut faire : ouvrir le dessin enregistré.
    EXPECT_TRUE(dit.texte.contains(QStringLiteral("« Enregistrer »"))) << dit.texte.toStdString();
    for (const char* alarme : {"endommagé", "Erreur", "ne peut pas être ouvert"})
        EXPECT_FALSE(dit.texte.contains(QString::fromUtf8(alarme))) << alarme << " : " << dit.texte.toStdString();
    EXPECT_NE(dit.icône, IcôneMessage::Critique);
    // Le dessin en cours est gardé.
    EXPECT_EQ(f.étude.plan.nombreObjets(), 2);
}

} // namespace essai_textes_lisibles_fichiers

// Fermer la vraie fenêtre principale ne demande d'enregistrer le dessin que s'il a changé
// depuis son ouverture ou son dernier enregistrement : la maison de Grenoble enregistrée,
// rouverte par la ligne de commande ou par « Charger un dessin », ses pièces cliquées et la
// sauvegarde automatique passée, puis fermée, ne pose aucune question ; une cloison de plus
// la pose, et plus après « Enregistrer » ; « Quitter » de même.

#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"

#include "heatloss/cotes_pres_des_murs.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fenetre_principale.h"
#include "mainwindow/sauvegarde_automatique.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_fermeture_sans_changement {

namespace {

using namespace MaisonDeGrenoble;

const QString Question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");

// Une cloison de plus dans la chambre, tracée comme on la trace, son dialogue validé : la
// chambre dit qu'elle passe dans la pièce sans en border un côté (la pièce n'est pas encore
// tracée de nouveau de chaque côté d'elle).
void TraceUneCloison(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 300);
    f.clic(1000, 300);
    f.clic(1000, 300, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 8);
    EXPECT_EQ(f.messages.textes(), QStringList{TextesPertes::MurDansLaPièce(QStringLiteral("Chambre"), 8,
                                                                            QStringLiteral("4.00"),
                                                                            QStringLiteral("4.00"), false)});
    f.messages.vide();
}

void Clique(FenêtreCanevasEssai& f, BoutonFichier bouton)
{
    QTest::mouseClick(f.fenêtre.boutonFichier(bouton), Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

TEST(FermetureSansChangement, QuestionSeulementAprèsUnChangement)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QByteArray& maison = Maison().dessin;
    struct Cas {
        const char* quoi;
        bool parLaLigneDeCommande; // sinon « Charger un dessin » sur un programme lancé sans dessin
        std::function<void(FenêtreCanevasEssai&, MèneDialogues&)> geste;
        bool question;               // à la fermeture
        bool parQuitter = false;     // « Quitter » plutôt que la fermeture de la fenêtre
    };
    const QList<Cas> cas = {
        {"ouverte par la ligne de commande", true, {}, false},
        {"ouverte par « Charger un dessin »", false, {}, false},
        {"ses pièces cliquées, la sauvegarde automatique passée", true,
         [](FenêtreCanevasEssai& f, MèneDialogues&) {
             (void)PertesMontrées(f);
             qint64 horloge = f.fenêtre.logique().état.HeureDernièreSauvegarde + 61000;
             f.fenêtre.logique().fixeHorloge([&horloge] { return horloge; });
             const QString sauvegarde =
                 f.dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/dessin.vec"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(sauvegarde); }, 5000));
             f.fenêtre.logique().fixeHorloge({});
         },
         false},
        {"une cloison de plus", true, [](FenêtreCanevasEssai& f, MèneDialogues& d) { TraceUneCloison(f, d); }, true},
        {"une cloison de plus, puis « Enregistrer »", true,
         [](FenêtreCanevasEssai& f, MèneDialogues& d) {
             TraceUneCloison(f, d);
             // Fermée avant l'enregistrement : la question, « Annuler », la fenêtre reste.
             f.messages.prévoit(RéponseMessage::Annuler);
             EXPECT_FALSE(f.fenêtre.close());
             EXPECT_EQ(f.messages.textes(), QStringList{Question});
             EXPECT_TRUE(f.fenêtre.isVisible());
             f.messages.vide();
             Clique(f, BoutonFichier::Enregistrer);
         },
         false},
        {"une cloison de plus, « Enregistrer » puis « Quitter »", false,
         [](FenêtreCanevasEssai& f, MèneDialogues& d) {
             TraceUneCloison(f, d);
             Clique(f, BoutonFichier::Enregistrer);
         },
         false, true},
        {"une cloison de plus, puis « Quitter »", false,
         [](FenêtreCanevasEssai& f, MèneDialogues& d) { TraceUneCloison(f, d); }, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, c.parLaLigneDeCommande ? maison : QByteArray());
        MèneDialogues dialogues;
        if (!c.parLaLigneDeCommande) {
            ASSERT_TRUE(QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers"))));
            f.dossier.écritOctets(QStringLiteral("Dossiers/Maison.vec"), maison);
            f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison.vec")));
            Clique(f, BoutonFichier::ChargerDessin);
        }
        ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
        f.messages.vide();
        if (c.geste)
            c.geste(f, dialogues);
        EXPECT_FALSE(f.messages.textes().contains(Question));
        f.messages.vide();
        // À la question, « Non » : le programme finit sans enregistrer.
        if (c.question)
            f.messages.prévoit(RéponseMessage::Non);
        const QByteArray enregistré = f.dossier.lit(c.parLaLigneDeCommande ? QStringLiteral("dessin.vec")
                                                                           : QStringLiteral("Dossiers/Maison.vec"));
        if (c.parQuitter)
            f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        else
            EXPECT_TRUE(f.fenêtre.close());
        QApplication::processEvents();
        EXPECT_EQ(f.messages.textes().contains(Question), c.question) << f.messages.textes().join(u'|').toStdString();
        EXPECT_FALSE(f.fenêtre.isVisible());
        EXPECT_TRUE(f.dossier.lit(c.parLaLigneDeCommande ? QStringLiteral("dessin.vec")
                                                         : QStringLiteral("Dossiers/Maison.vec"))
                    == enregistré);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

} // namespace essai_fermeture_sans_changement

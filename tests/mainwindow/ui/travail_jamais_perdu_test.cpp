// Le travail que le dessin n'a pas n'est jamais perdu, dans la vraie fenêtre principale, la
// maison tracée comme on la trace (les murs extérieurs d'une chaîne), enregistrée, puis une
// cloison de plus :
// - chaque façon dont « Enregistrer » échoue ou est abandonné (la question du dessin changé
//   sur le disque par un autre programme, « Annuler » ou « Enregistrer sous… » puis la boîte
//   abandonnée ; la boîte d'enregistrement abandonnée ; le disque plein) laisse le dessin à
//   enregistrer : la case de fermeture et « Quitter » le demandent, et « Annuler » garde la
//   fenêtre ;
// - « Non » ensuite : la sauvegarde automatique, qui tient la cloison, n'est reprise par
//   aucun programme ; le programme suivant la met à part sous « … (non enregistré le …).vec »
//   et dit où elle est ;
// - « Non » avant « Nouveau dessin » ou « Charger un dessin » : de même, la sauvegarde qui tient
//   la cloison est gardée (jamais reprise, même pour le dessin rouvert), mise à part et dite
//   au lancement suivant ; un chargement abandonné ne garde rien ;
// - le dessin enregistré puis la fin : rien n'est gardé ni dit.

#include "charge_dessin_essai.h"
#include "fermeture_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"

#include "commun/disque_plein.h"
#include "editor/barre_outils.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/sauvegardes_interrompues.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_travail_jamais_perdu {

namespace {

const QString Question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");
const QString DossierSauvegardes = QStringLiteral("Dessin sauvegarde automatique");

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

Etude DessinDuFichier(const QString& chemin)
{
    QFile f(chemin);
    Etude lue;
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    EXPECT_TRUE(LitFichierDessin(f.readAll(), lue)) << chemin.toStdString();
    return lue;
}

enum class Raté { ConflitAnnuler, ConflitEnregistrerSousAbandonné, BoîteAbandonnée, DisquePlein };
enum class Fin { Croix, Quitter };

const char* Nom(Raté r)
{
    switch (r) {
    case Raté::ConflitAnnuler:
        return "dessin changé sur le disque, « Annuler »";
    case Raté::ConflitEnregistrerSousAbandonné:
        return "dessin changé sur le disque, « Enregistrer sous… », boîte abandonnée";
    case Raté::BoîteAbandonnée:
        return "« Enregistrer sous », boîte abandonnée";
    case Raté::DisquePlein:
        return "disque plein";
    }
    return "";
}

// La fin demandée comme la personne la demande : la case de fermeture, ou « Quitter ».
void Finit(FenêtreCanevasEssai& f, Fin fin)
{
    if (fin == Fin::Croix) {
        f.fenêtre.close();
    } else {
        QPushButton* quitter = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5"));
        ASSERT_NE(quitter, nullptr);
        QTest::mouseClick(quitter, Qt::LeftButton);
    }
    QApplication::processEvents();
}

} // namespace

TEST(TravailJamaisPerdu, EnregistrementRatéLaFinDemandePuisLaSauvegardeEstGardée)
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Chaque échec, chaque fin deux fois.
    const std::pair<Raté, Fin> cas[] = {{Raté::ConflitAnnuler, Fin::Croix},
                                        {Raté::ConflitEnregistrerSousAbandonné, Fin::Quitter},
                                        {Raté::BoîteAbandonnée, Fin::Quitter},
                                        {Raté::DisquePlein, Fin::Croix}};
    for (const auto& [raté, fin] : cas) {
        {
            SCOPED_TRACE(Nom(raté));
            SCOPED_TRACE(fin == Fin::Croix ? "case de fermeture" : "« Quitter »");
            FenêtreCanevasEssai f;
            MèneDialogues dialogues;
            TraceLesMursExtérieurs(f, dialogues);
            const QByteArray maison = f.enregistreSous(QStringLiteral("Maison Dupont-Lefèvre.vec"));
            ASSERT_FALSE(maison.isEmpty());
            const QString dessin = f.dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"));
            TraceLaCloison(f, dialogues, 300);
            ASSERT_EQ(f.étude.plan.nombreObjets(), 5);
            ASSERT_TRUE(f.fenêtre.logique().dessinModifié());

            // Un autre programme a enregistré le dessin entre-temps (sa vue changée).
            if (raté == Raté::ConflitAnnuler || raté == Raté::ConflitEnregistrerSousAbandonné) {
                Etude autre = DessinDuFichier(dessin);
                autre.plan.vue.fixeZoom(autre.plan.vue.Zoom() * 2);
                f.dossier.écritOctets(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"), ÉcritFichierDessin(autre));
            }
            const QByteArray surLeDisque = f.dossier.lit(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"));
            f.messages.vide();
            switch (raté) {
            case Raté::ConflitAnnuler:
                f.messages.prévoit(RéponseMessage::Annuler);
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
                break;
            case Raté::ConflitEnregistrerSousAbandonné:
                f.messages.prévoit(RéponseMessage::Non); // « Enregistrer sous… », puis la boîte abandonnée
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
                break;
            case Raté::BoîteAbandonnée:
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
                break;
            case Raté::DisquePlein: {
                DisquePlein plein(rlim_t(maison.size() / 2));
                QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
                break;
            }
            }
            QApplication::processEvents();
            EXPECT_EQ(f.dossier.lit(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec")), surLeDisque);
            EXPECT_TRUE(f.fenêtre.logique().dessinModifié());

            // La fin demande ; « Annuler » garde la fenêtre.
            PrévoitLesRéponses(f.messages, {RéponseMessage::Annuler});
            Finit(f, fin);
            EXPECT_EQ(f.messages.textes(), QStringList{Question});
            EXPECT_TRUE(f.fenêtre.isVisible());
            // « Non » : le programme finit ; sa sauvegarde, qui tient la cloison, reste à elle.
            PrévoitLesRéponses(f.messages, {RéponseMessage::Non});
            Finit(f, fin);
            EXPECT_EQ(f.messages.textes(), QStringList{Question});
            EXPECT_FALSE(f.fenêtre.isVisible());
            const QString sauvegardes = f.dossier.chemin(DossierSauvegardes);
            EXPECT_EQ(QDir(sauvegardes).entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files).size(), 1)
                << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString();

            // Le programme suivant, comme `main` le lance : la sauvegarde mise à part et dite.
            Etude étude;
            MessagesScriptés messages;
            Frm_Principale suivant(étude, messages);
            FichierDessinEssai fichier(suivant.logique());
            suivant.lance(QString());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !suivant.dessinEnAttente(); }));
            QApplication::processEvents();
            const QStringList gardées =
                QDir(sauvegardes).entryList({QStringLiteral("*(non enregistré le *).vec")}, QDir::Files);
            ASSERT_EQ(gardées.size(), 1) << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString();
            EXPECT_TRUE(gardées.front().startsWith(QStringLiteral("Maison Dupont-Lefèvre (non enregistré le ")));
            EXPECT_EQ(DessinDuFichier(sauvegardes + u'/' + gardées.front()).plan.nombreObjets(), 5);
            ASSERT_EQ(messages.montrés().size(), 1) << messages.textes().join(u'\n').toStdString();
            const QString texte = messages.montrés().front().texte;
            for (const QString& attendu :
                 {QStringLiteral("Le travail sur le dessin « %1 » a été laissé sans être enregistré")
                      .arg(QDir::toNativeSeparators(dessin)),
                  QStringLiteral("« %1 »").arg(gardées.front()), QStringLiteral("« Charger un dessin »")})
                EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << "\n" << texte.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("le même dessin"))) << texte.toStdString();
            suivant.logique().brancheFichier(nullptr);
        }
    }
}

// « Non » à la question avant « Nouveau dessin » ou « Charger un dessin » : la sauvegarde qui
// tient la cloison n'est pas reprise pour le dessin suivant (même quand c'est le même dessin
// rouvert) ; elle est mise à part et dite. Le chargement abandonné ne change rien.
TEST(TravailJamaisPerdu, DessinLaisséSansEnregistrerSaSauvegardeGardée)
{
    QApplication::setQuitOnLastWindowClosed(false);
    enum class Geste { NouveauDessin, ChargerUnAutre, RechargerLeMême, ChargementAbandonné };
    const struct {
        const char* quoi;
        Geste geste;
        bool gardée; // une sauvegarde gardée, mise à part au lancement suivant
    } cas[] = {
        {"« Nouveau dessin »", Geste::NouveauDessin, true},
        {"« Charger un dessin », un autre dessin", Geste::ChargerUnAutre, true},
        {"« Charger un dessin », le même dessin", Geste::RechargerLeMême, true},
        {"« Charger un dessin » abandonné", Geste::ChargementAbandonné, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        TraceLesMursExtérieurs(f, dialogues);
        const QByteArray maison = f.enregistreSous(QStringLiteral("Maison Dupont-Lefèvre.vec"));
        ASSERT_FALSE(maison.isEmpty());
        const QString dessin = f.dossier.chemin(QStringLiteral("Dossiers/Maison Dupont-Lefèvre.vec"));
        f.dossier.écritOctets(QStringLiteral("Dossiers/Maison Martin.vec"), maison);
        TraceLaCloison(f, dialogues, 300);
        ASSERT_TRUE(f.fenêtre.logique().dessinModifié());
        PrévoitLesRéponses(f.messages, {RéponseMessage::Non});
        switch (c.geste) {
        case Geste::NouveauDessin:
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
            break;
        case Geste::ChargerUnAutre:
            f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison Martin.vec")));
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            break;
        case Geste::RechargerLeMême:
            f.fichier.dialogues.prévoit(dessin);
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            break;
        case Geste::ChargementAbandonné:
            QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
        // La question seule ; rien d'autre n'est dit tout de suite après la réponse.
        EXPECT_EQ(f.messages.textes(), QStringList{Question});
        EXPECT_EQ(f.étude.plan.nombreObjets(),
                  c.geste == Geste::NouveauDessin ? 0 : c.geste == Geste::ChargementAbandonné ? 5 : 4);
        // Une minute passe : la sauvegarde de ce programme ne prend pas le nom gardé.
        f.fenêtre.logique().fichier().SauvegardeAutomatique();
        const QString sauvegardes = f.dossier.chemin(DossierSauvegardes);
        const QString gardée = sauvegardes + QStringLiteral("/Maison Dupont-Lefèvre.vec");
        // (le chargement abandonné garde son dessin, et son nom : sa sauvegarde tient la cloison)
        EXPECT_EQ(DessinDuFichier(gardée).plan.nombreObjets(), 5);

        // Le programme suivant, comme `main` le lance : la sauvegarde gardée mise à part et dite.
        Etude étude;
        MessagesScriptés messages;
        Frm_Principale suivant(étude, messages);
        FichierDessinEssai fichier(suivant.logique());
        suivant.lance(QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !suivant.dessinEnAttente(); }));
        QApplication::processEvents();
        const QStringList gardées =
            QDir(sauvegardes).entryList({QStringLiteral("*(non enregistré le *).vec")}, QDir::Files);
        ASSERT_EQ(gardées.size(), c.gardée ? 1 : 0) << QDir(sauvegardes).entryList(QDir::Files).join(u'|').toStdString();
        ASSERT_EQ(messages.textes().size(), c.gardée ? 1 : 0) << messages.textes().join(u'\n').toStdString();
        if (c.gardée) {
            EXPECT_EQ(DessinDuFichier(sauvegardes + u'/' + gardées.front()).plan.nombreObjets(), 5);
            EXPECT_TRUE(messages.textes().front().contains(
                QStringLiteral("Le travail sur le dessin « %1 » a été laissé sans être enregistré")
                    .arg(QDir::toNativeSeparators(dessin))))
                << messages.textes().front().toStdString();
        }
        PrévoitLesRéponses(f.messages, {RéponseMessage::Non});
    }
}

// Le dessin enregistré, la fin : rien n'est gardé, et le programme suivant ne dit rien ; sa
// sauvegarde reprend le nom.
TEST(TravailJamaisPerdu, DessinEnregistréRienÀGarder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    for (Fin fin : {Fin::Croix, Fin::Quitter}) {
        SCOPED_TRACE(fin == Fin::Croix ? "case de fermeture" : "« Quitter »");
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        TraceLesMursExtérieurs(f, dialogues);
        ASSERT_FALSE(f.enregistreSous(QStringLiteral("Maison Dupont-Lefèvre.vec")).isEmpty());
        f.fenêtre.logique().fichier().SauvegardeAutomatique();
        TraceLaCloison(f, dialogues, 300);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(f.fenêtre.logique().dessinModifié());
        f.messages.vide();
        Finit(f, fin);
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
        const QString sauvegardes = f.dossier.chemin(DossierSauvegardes);
        EXPECT_TRUE(QDir(sauvegardes).entryList({u'*' + PlaceSauvegarde::SuffixeVerrou}, QDir::Files).isEmpty());
        EXPECT_TRUE(GardeSauvegardesInterrompues(sauvegardes).isEmpty());
    }
}

} // namespace essai_travail_jamais_perdu

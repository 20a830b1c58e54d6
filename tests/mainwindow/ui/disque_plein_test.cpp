// Un disque plein, dans la vraie fenêtre principale : la maison de Grenoble, tracée comme on
// la trace (les murs extérieurs d'une chaîne, la cloison, le séjour et la chambre), ouverte
// par la ligne de commande, enregistrée, une cloison de plus tracée dans la chambre ; puis le
// disque se remplit au moment où la personne fait le geste qui écrit :
// - « Enregistrer » et « Enregistrer sous » : le dessin ;
// - « Valider » de « Paramétrage », une valeur changée : « ParamétrageDépers.txt » ;
// - « Fermer » de la fenêtre du site : « Dideveraviva.ini » ;
// - « Exportation Dideveraviva » : le dessin de transfert.
// Chaque fois, un message nomme le fichier et la cause (le disque plein), l'ancien fichier
// reste octet pour octet (aucun fichier neuf, aucun reste temporaire), et le dessin n'est
// pas enregistré : son titre reste celui d'avant, et la fermeture demande de l'enregistrer.
// La sauvegarde automatique qui ne passe pas le dit une fois dans la boîte d'aide, sans
// boîte de message, et garde la précédente ; la sauvegarde qui passe de nouveau le dit à
// la place. Le résumé des pièces qui ne s'écrit pas laisse le dessin à enregistrer.
// « Quitter » écrit comme la case de fermeture ce que le paramétrage n'a pas pu écrire.
//
// Le disque plein est la limite de taille des fichiers du processus (`DisquePlein`) : un
// fichier ne peut pas dépasser la place que l'essai lui donne.

#include "fermeture_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "parametrage_essai.h"

#include "commun/disque_plein.h"

#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "heatloss/ui/frm_site_etude.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/exportation.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/ui/lecture_image_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace essai_disque_plein {

namespace {

using namespace MaisonDeGrenoble;

const QString Question = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");
// La cause que le système donne quand un fichier ne peut plus grandir.
const QString CauseDisquePlein =
    QStringLiteral("(le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou limite de taille))");
const QString AncienConservé = QStringLiteral("le fichier précédent est conservé.");

// Le disque, qui se remplit quand l'essai le dit : un fichier n'y peut plus dépasser `place`
// octets. Il se vide à la fin du geste.
struct Disque {
    rlim_t place = 0;
    std::optional<DisquePlein> plein;
    void remplit() { plein.emplace(place); }
    void vide() { plein.reset(); }
};

// Le programme de la personne : la maison de Grenoble ouverte par la ligne de commande
// (« dessin.vec » du dossier programme), enregistrée une fois (le dessin et son résumé des
// pièces sur le disque), puis une cloison de plus tracée dans la chambre.
struct Programme {
    FenêtreCanevasEssai f{[](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin};
    MèneDialogues dialogues;
    QString cheminDessin;

    // `avantLaCloison` : ce que la personne a fait de la maison enregistrée avant de tracer la
    // cloison.
    explicit Programme(const std::function<void(Programme&)>& avantLaCloison = {})
    {
        cheminDessin = f.dossier.chemin(QStringLiteral("dessin.vec"));
        EXPECT_EQ(f.étude.plan.nombreObjets(), 7);
        clique(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
        EXPECT_TRUE(QFileInfo::exists(f.dossier.chemin(QStringLiteral("dessin.Pc1"))));
        EXPECT_FALSE(f.fenêtre.logique().dessinModifié());
        if (avantLaCloison)
            avantLaCloison(*this);
        // La cloison de plus, tracée de haut en bas de la chambre, son dialogue validé.
        dialogues.murs << [](Frm_ParoiExtSelection& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(800, 0);
        f.clic(800, 600);
        f.clic(800, 600, Qt::RightButton);
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(f.étude.plan.nombreObjets(), 8);
        EXPECT_TRUE(f.fenêtre.logique().dessinModifié());
        f.messages.vide();
    }
    void clique(QAbstractButton* bouton)
    {
        QTest::mouseClick(bouton, Qt::LeftButton);
        QApplication::processEvents();
    }
    qint64 taille(const QString& nom) const { return QFileInfo(f.dossier.chemin(nom)).size(); }
};

// Les fichiers du dossier programme et de ses dossiers, avec leur contenu.
QMap<QString, QByteArray> Contenus(const QString& racine)
{
    QMap<QString, QByteArray> contenus;
    QDir dossier(racine);
    const QStringList noms = dossier.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        const QString chemin = dossier.filePath(nom);
        if (QFileInfo(chemin).isDir()) {
            const QMap<QString, QByteArray> dedans = Contenus(chemin);
            for (auto i = dedans.cbegin(); i != dedans.cend(); ++i)
                contenus.insert(nom + u'/' + i.key(), i.value());
        } else {
            QFile f(chemin);
            contenus.insert(nom, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("illisible"));
        }
    }
    return contenus;
}

// Une valeur tapée dans sa case du paramétrage comme on la tape : un clic, le texte, Entrée.
void TapeDansLaCase(Frm_Parametrage& p, int ligne, const QString& texte)
{
    ClicGrille(p.grilleDéfauts(), ligne, 1);
    ASSERT_TRUE(p.éditeurDéfauts()->isVisible());
    Tape(p.éditeurDéfauts(), texte);
    QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Return);
}

// Le bouton « Fermer » de la fenêtre du site.
QAbstractButton* BoutonFermer(Frm_SiteEtude& s)
{
    for (QDialogButtonBox* boîte : s.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : boîte->buttons())
            if (b->text() == QStringLiteral("Fermer"))
                return b;
    return nullptr;
}

struct Cas {
    const char* quoi;
    // Le fichier que le geste écrit (relatif au dossier programme), et la place que le disque
    // lui laisse, d'après le programme.
    QString fichier;
    std::function<rlim_t(Programme&)> place;
    // Ce que la personne a fait avant la cloison.
    std::function<void(Programme&)> avantLaCloison;
    // Le geste de la personne ; il remplit le disque juste avant ce qui écrit.
    std::function<void(Programme&, Disque&)> geste;
    // Ce que le message dit encore de ce qu'il en est.
    QString suite;
    // Ce qui est vu après la fermeture du programme (le disque revenu).
    std::function<void(Programme&)> aprèsLaFermeture = {};
};

} // namespace

TEST(DisquePleinDansLaFenetre, ChaqueEnregistrementLeDitEtGardeLAncienFichier)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QString autreNom = QStringLiteral("Dossiers/Maison Dupont-Lefèvre, rez-de-chaussée.vec");
    const QList<Cas> cas = {
        {"« Enregistrer » le dessin", QStringLiteral("dessin.vec"),
         // Juste la place de l'ancien dessin : le dessin d'une cloison de plus n'y tient pas.
         [](Programme& p) { return rlim_t(p.taille(QStringLiteral("dessin.vec"))); }, {},
         [](Programme& p, Disque& d) {
             d.remplit();
             p.clique(p.f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
         },
         QStringLiteral("Le dessin n'est pas enregistré : il reste ouvert tel qu'il est")},
        {"« Enregistrer sous » un autre nom", autreNom,
         [](Programme& p) { return rlim_t(p.taille(QStringLiteral("dessin.vec"))); }, {},
         [&](Programme& p, Disque& d) {
             QDir().mkpath(p.f.dossier.chemin(QStringLiteral("Dossiers")));
             p.f.fichier.dialogues.prévoit(p.f.dossier.chemin(autreNom));
             d.remplit();
             p.clique(p.f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous));
         },
         QStringLiteral("Le dessin n'est pas enregistré : il reste ouvert tel qu'il est")},
        {"« Valider » du paramétrage, la température par défaut changée", FichiersRéglages::ParamétrageDépers,
         [](Programme&) { return rlim_t(0); }, {},
         [](Programme& p, Disque& d) {
             OuvreLeParamétrage(p.f, p.dialogues, [&](Frm_Parametrage& fenêtre) {
                 TapeDansLaCase(fenêtre, 1, QStringLiteral("21"));
                 d.remplit();
                 QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
             });
         },
         QStringLiteral("Les valeurs changées servent à ce dessin, mais le paramétrage général ne les a pas reçues"),
         // La fermeture, le disque revenu, écrit ce qui attendait.
         [](Programme& p) {
             const QByteArray écrit = p.f.dossier.lit(FichiersRéglages::ParamétrageDépers);
             EXPECT_TRUE(écrit.startsWith("\"21\"\r\n")) << écrit.toStdString();
         }},
        {"« Fermer » de la fenêtre du site", FichiersRéglages::Dideveraviva, [](Programme&) { return rlim_t(0); }, {},
         [](Programme& p, Disque& d) {
             p.dialogues.site = [&](Frm_SiteEtude& s) {
                 QAbstractButton* fermer = BoutonFermer(s);
                 ASSERT_NE(fermer, nullptr);
                 d.remplit();
                 QTest::mouseClick(fermer, Qt::LeftButton);
             };
             p.f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
             p.dialogues.site = {};
         },
         DernierSiteNonGardé},
        {"« Exportation Dideveraviva »", Exportation::FichierDessinTransfert,
         // Le dessin de transfert d'une exportation d'avant la cloison est sur le disque : celui
         // d'après n'a pas plus de place que lui.
         [](Programme& p) { return rlim_t(p.taille(Exportation::FichierDessinTransfert)); },
         [](Programme& p) {
             p.clique(p.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6")));
             EXPECT_TRUE(QFileInfo::exists(p.f.dossier.chemin(Exportation::FichierDessinTransfert)));
         },
         [](Programme& p, Disque& d) {
             d.remplit();
             p.clique(p.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6")));
         },
         QStringLiteral("L'exportation est arrêtée là : ses fichiers ne sont pas tous écrits, et « Kalvent » n'est "
                        "pas démarré.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Programme p(c.avantLaCloison);
        const QString titre = p.f.fenêtre.windowTitle();
        ASSERT_EQ(titre, p.cheminDessin);
        Disque disque;
        disque.place = c.place(p);
        const QMap<QString, QByteArray> avant = Contenus(p.f.dossier.chemin(QString()));

        c.geste(p, disque);
        disque.vide();
        QApplication::processEvents();

        // Un message, qui nomme le fichier et le disque plein, et dit ce qu'il en est.
        const QString chemin = p.f.dossier.chemin(c.fichier);
        QStringList nommant;
        for (const MessageMontré& m : p.f.messages.montrés())
            if (m.texte.contains(QStringLiteral("« %1 »").arg(chemin)))
                nommant << m.texte;
        ASSERT_EQ(nommant.size(), 1) << p.f.messages.textes().join(u"\n---\n").toStdString();
        EXPECT_TRUE(nommant[0].contains(CauseDisquePlein)) << nommant[0].toStdString();
        EXPECT_TRUE(nommant[0].contains(avant.contains(c.fichier) ? AncienConservé
                                                                 : QStringLiteral("le fichier n'a pas été créé.")))
            << nommant[0].toStdString();
        EXPECT_TRUE(nommant[0].contains(c.suite)) << nommant[0].toStdString();
        EXPECT_FALSE(p.f.messages.textes().join(u'\n').contains(u"Les fichiers d'exportation sont écrits"));
        // Rien n'a changé sur le disque : ni l'ancien fichier, ni un fichier neuf ou temporaire.
        const QMap<QString, QByteArray> après = Contenus(p.f.dossier.chemin(QString()));
        EXPECT_EQ(après.keys(), avant.keys());
        for (auto i = avant.cbegin(); i != avant.cend(); ++i)
            EXPECT_TRUE(après.value(i.key()) == i.value()) << i.key().toStdString();
        // Le dessin n'est pas enregistré : son titre est celui d'avant, et la fermeture demande
        // de l'enregistrer (« Annuler » : le programme reste, son dessin aussi).
        EXPECT_EQ(p.f.fenêtre.windowTitle(), titre);
        EXPECT_EQ(p.f.étude.plan.nombreObjets(), 8);
        EXPECT_TRUE(p.f.fenêtre.logique().dessinModifié());
        p.f.messages.vide();
        p.f.messages.prévoit(RéponseMessage::Annuler);
        EXPECT_FALSE(p.f.fenêtre.close());
        EXPECT_EQ(p.f.messages.textes(), QStringList{Question});
        EXPECT_TRUE(p.f.fenêtre.isVisible());
        EXPECT_EQ(p.f.étude.plan.nombreObjets(), 8);
        // « Non » : le programme finit sans enregistrer le dessin.
        p.f.messages.vide();
        p.f.messages.prévoit(RéponseMessage::Non);
        EXPECT_TRUE(p.f.fenêtre.close());
        QApplication::processEvents();
        EXPECT_FALSE(p.f.fenêtre.isVisible());
        EXPECT_EQ(p.f.dossier.lit(QStringLiteral("dessin.vec")), avant.value(QStringLiteral("dessin.vec")));
        if (c.aprèsLaFermeture)
            c.aprèsLaFermeture(p);
        EXPECT_TRUE(p.dialogues.autres.isEmpty()) << p.dialogues.autres.join(u'|').toStdString();
    }
}

// Le paramétrage général qui ne s'écrit ni au « Valider » ni à la fermeture (le disque
// toujours plein) : la fermeture le dit et demande s'il faut fermer quand même ; « Non », le
// programme reste ouvert, la valeur tapée toujours là. Le disque revenu, la fermeture l'écrit.
TEST(DisquePleinDansLaFenetre, ParametrageToujoursPasEcritLaFermetureDemande)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Programme p;
    const QByteArray avant = p.f.dossier.lit(FichiersRéglages::ParamétrageDépers);
    {
        DisquePlein plein(0);
        OuvreLeParamétrage(p.f, p.dialogues, [](Frm_Parametrage& fenêtre) {
            TapeDansLaCase(fenêtre, 1, QStringLiteral("21"));
            QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
        });
        ASSERT_EQ(p.f.messages.montrés().size(), 1) << p.f.messages.textes().join(u'\n').toStdString();
        // La fermeture : le dessin, « Non » ; le paramétrage, « Non » : le programme reste.
        PrévoitLesRéponses(p.f.messages, {RéponseMessage::Non, RéponseMessage::Non});
        EXPECT_FALSE(p.f.fenêtre.close());
        QApplication::processEvents();
        ASSERT_EQ(p.f.messages.montrés().size(), 2) << p.f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(p.f.messages.montrés()[0].texte, Question);
        const MessageMontré& question = p.f.messages.montrés()[1];
        EXPECT_EQ(question.boutons, BoutonsMessage::OuiNonDéfautNon);
        EXPECT_TRUE(question.texte.contains(
            QStringLiteral("« %1 »").arg(p.f.dossier.chemin(FichiersRéglages::ParamétrageDépers))))
            << question.texte.toStdString();
        EXPECT_TRUE(question.texte.contains(CauseDisquePlein)) << question.texte.toStdString();
        EXPECT_TRUE(question.texte.endsWith(QStringLiteral("Fermer quand même le programme ?")))
            << question.texte.toStdString();
        EXPECT_TRUE(p.f.fenêtre.isVisible());
        EXPECT_EQ(p.f.étude.paramétrage.défauts.DéfautTempérature, QStringLiteral("21"));
        EXPECT_EQ(p.f.dossier.lit(FichiersRéglages::ParamétrageDépers), avant);
    }
    PrévoitLesRéponses(p.f.messages, {RéponseMessage::Non});
    EXPECT_TRUE(p.f.fenêtre.close());
    EXPECT_EQ(p.f.messages.textes(), QStringList{Question});
    EXPECT_TRUE(p.f.dossier.lit(FichiersRéglages::ParamétrageDépers).startsWith("\"21\"\r\n"));
}

// « Quitter » finit le programme comme sa case de fermeture (×) : ce que le paramétrage n'a
// pas pu écrire à son « Valider » sur un disque plein (une valeur par défaut changée, un
// type de local ajouté) est écrit à la fin ; le disque encore plein, la fin le dit et
// demande s'il faut fermer quand même (« Non » : le programme reste, la valeur aussi). Le
// disque revenu, le geste écrit le paramétrage, sans autre question que celle du dessin.
TEST(DisquePleinDansLaFenetre, QuitterEcritLeParametrageEnAttenteCommeLaCroix)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const struct {
        const char* quoi;
        QString fichier;
        std::function<void(Frm_Parametrage&)> change;
        QByteArray écrit; // ce que le fichier tient à la fin
    } changements[] = {
        {"la température dans les locaux 20 → 19", FichiersRéglages::ParamétrageDépers,
         [](Frm_Parametrage& fenêtre) { TapeDansLaCase(fenêtre, 1, QStringLiteral("19")); }, "\"19\"\r\n"},
        {"le type de local « Garage » à 10 °C ajouté", FichiersRéglages::LocauxListe,
         [](Frm_Parametrage& fenêtre) {
             VueGrille* vue = fenêtre.grilleLocaux();
             const int ligne = vue->grille()->lignes() - 1;
             ClicGrille(vue, ligne, 0);
             Tape(fenêtre.éditeurLocaux(), QStringLiteral("Garage"));
             QTest::keyClick(fenêtre.éditeurLocaux(), Qt::Key_Return);
             ClicGrille(vue, ligne, 1);
             Tape(fenêtre.éditeurLocaux(), QStringLiteral("10"));
             QTest::keyClick(fenêtre.éditeurLocaux(), Qt::Key_Return);
         },
         "\"Garage\"\r\n\"10\"\r\n"},
    };
    const struct {
        const char* quoi;
        std::function<bool(Programme&)> finit; // vrai quand le programme finit
    } gestes[] = {
        {"la case de fermeture", [](Programme& p) { return p.f.fenêtre.close(); }},
        {"« Quitter »",
         [](Programme& p) {
             p.clique(p.f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command5")));
             return !p.f.fenêtre.isVisible();
         }},
    };
    for (const auto& geste : gestes)
        for (const auto& c : changements) {
            SCOPED_TRACE(std::string(geste.quoi) + ", " + c.quoi);
            Programme p;
            const QString chemin = p.f.dossier.chemin(c.fichier);
            const QByteArray avant = p.f.dossier.lit(c.fichier);
            {
                DisquePlein plein(0);
                OuvreLeParamétrage(p.f, p.dialogues, [&](Frm_Parametrage& fenêtre) {
                    c.change(fenêtre);
                    QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
                });
                ASSERT_EQ(p.f.messages.montrés().size(), 1) << p.f.messages.textes().join(u'\n').toStdString();
                EXPECT_TRUE(p.f.messages.montrés()[0].texte.contains(
                    QStringLiteral("au prochain « Valider » du paramétrage ou à la fermeture du programme")))
                    << p.f.messages.montrés()[0].texte.toStdString();
                // Le disque encore plein : le dessin, « Non » ; le paramétrage, « Non ».
                PrévoitLesRéponses(p.f.messages, {RéponseMessage::Non, RéponseMessage::Non});
                EXPECT_FALSE(geste.finit(p));
                ASSERT_EQ(p.f.messages.montrés().size(), 2) << p.f.messages.textes().join(u'\n').toStdString();
                EXPECT_EQ(p.f.messages.montrés()[0].texte, Question);
                const QString question = p.f.messages.montrés()[1].texte;
                EXPECT_TRUE(question.contains(QStringLiteral("« %1 »").arg(chemin))) << question.toStdString();
                EXPECT_TRUE(question.endsWith(QStringLiteral("Fermer quand même le programme ?")))
                    << question.toStdString();
                EXPECT_TRUE(p.f.fenêtre.isVisible());
                EXPECT_EQ(p.f.dossier.lit(c.fichier), avant);
            }
            // Le disque revenu : « Non » au dessin, et le paramétrage est écrit.
            PrévoitLesRéponses(p.f.messages, {RéponseMessage::Non});
            EXPECT_TRUE(geste.finit(p));
            EXPECT_EQ(p.f.messages.textes(), QStringList{Question});
            EXPECT_FALSE(p.f.fenêtre.isVisible());
            const QByteArray écrit = p.f.dossier.lit(c.fichier);
            EXPECT_TRUE(écrit.contains(c.écrit)) << écrit.toStdString();
        }
}

// Le résumé des pièces qui ne s'écrit pas (un dossier a pris son nom) : le fichier du dessin
// est écrit, le message le dit et nomme le résumé avec la cause ; le dessin ne compte pas
// comme enregistré, la fermeture le demande. « Enregistrer » de nouveau, le résumé possible,
// écrit les deux, et la fermeture ne demande plus rien.
TEST(DisquePleinDansLaFenetre, ResumeDesPiecesNonEcritLeDessinResteAEnregistrer)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Programme p;
    const QString résumé = p.f.dossier.chemin(QStringLiteral("dessin.Pc1"));
    ASSERT_TRUE(QFile::remove(résumé));
    ASSERT_TRUE(QDir().mkpath(résumé + QStringLiteral("/occupé")));
    p.clique(p.f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
    ASSERT_EQ(p.f.messages.montrés().size(), 1) << p.f.messages.textes().join(u'\n').toStdString();
    const QString texte = p.f.messages.montrés()[0].texte;
    EXPECT_TRUE(texte.startsWith(TextesDessin::ErreurConstatée + QStringLiteral("\nLe fichier du dessin est "
                                                                               "enregistré, mais pas le résumé de "
                                                                               "ses pièces.")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("« %1 » (c'est un dossier, pas un fichier)").arg(résumé)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Le dessin ne compte pas comme enregistré"))) << texte.toStdString();
    EXPECT_EQ(p.f.dossier.lit(QStringLiteral("dessin.vec")), ÉcritFichierDessin(p.f.étude));
    EXPECT_EQ(p.f.fenêtre.windowTitle(), p.cheminDessin);
    EXPECT_TRUE(p.f.fenêtre.logique().dessinModifié());
    PrévoitLesRéponses(p.f.messages, {RéponseMessage::Annuler});
    EXPECT_FALSE(p.f.fenêtre.close());
    EXPECT_EQ(p.f.messages.textes(), QStringList{Question});

    // Le dossier retiré, « Enregistrer » : les deux fichiers, rien à demander.
    ASSERT_TRUE(QDir(résumé).removeRecursively());
    p.f.messages.vide();
    p.clique(p.f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
    EXPECT_TRUE(p.f.messages.montrés().isEmpty()) << p.f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(résumé).isFile());
    EXPECT_FALSE(p.f.fenêtre.logique().dessinModifié());
    EXPECT_TRUE(p.f.fenêtre.close());
    EXPECT_TRUE(p.f.messages.montrés().isEmpty()) << p.f.messages.textes().join(u'\n').toStdString();
}

// La sauvegarde automatique sur un disque plein : la sauvegarde d'avant la cloison reste
// octet pour octet ; l'échec est dit en tête de la boîte d'aide, qui nomme le fichier et le
// disque plein, sans boîte de message, et il y reste, commande après commande (chacune
// change l'aide), minute après minute, tant qu'aucune sauvegarde ne passe. Le disque revenu,
// la sauvegarde suivante passe et tient la cloison, et la boîte d'aide le dit à la place de
// l'échec, jusqu'à la commande suivante.
TEST(DisquePleinDansLaFenetre, SauvegardeAutomatiqueDiteJusquALaReussite)
{
    QApplication::setQuitOnLastWindowClosed(false);
    qint64 horloge = 0;
    QString sauvegarde;
    // Une minute passe : la sauvegarde automatique part, le minuteur de la fenêtre la lance.
    const auto uneMinute = [&](FenêtreCanevasEssai& f) {
        horloge += 61000;
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.fenêtre.logique().état.HeureDernièreSauvegarde == horloge; }, 5000));
        QApplication::processEvents();
    };
    Programme p([&](Programme& q) {
        horloge = q.f.fenêtre.logique().état.HeureDernièreSauvegarde;
        q.f.fenêtre.logique().fixeHorloge([&horloge] { return horloge; });
        sauvegarde = q.f.dossier.chemin(QStringLiteral("Dessin sauvegarde automatique/dessin.vec"));
        uneMinute(q.f);
        EXPECT_TRUE(QFileInfo::exists(sauvegarde));
    });
    const QByteArray avant = p.f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/dessin.vec"));
    ASSERT_FALSE(avant.isEmpty());
    QPlainTextEdit* aide = p.f.fenêtre.boîteAide();
    {
        DisquePlein plein(rlim_t(avant.size()));
        for (int minute = 1; minute <= 2; ++minute) {
            SCOPED_TRACE(minute);
            uneMinute(p.f);
            // Une commande, puis son abandon : l'aide change deux fois, l'échec reste en tête.
            for (int geste = 0; geste < 3; ++geste) {
                if (geste == 1)
                    QTest::mouseClick(p.f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur), Qt::LeftButton);
                if (geste == 2)
                    p.f.touche(Qt::Key_Escape);
                QApplication::processEvents();
                const QString montrée = aide->toPlainText();
                EXPECT_TRUE(montrée.startsWith(QStringLiteral("La sauvegarde automatique du dessin a échoué.")))
                    << geste << " " << montrée.toStdString();
                EXPECT_TRUE(montrée.contains(QStringLiteral("« %1 »").arg(sauvegarde))) << montrée.toStdString();
                EXPECT_TRUE(montrée.contains(CauseDisquePlein)) << montrée.toStdString();
            }
            EXPECT_TRUE(p.f.messages.montrés().isEmpty()) << p.f.messages.textes().join(u'\n').toStdString();
            EXPECT_EQ(p.f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/dessin.vec")), avant);
            // Aucun fichier temporaire laissé : la sauvegarde et le verrou du programme qui la tient.
            EXPECT_EQ(QDir(QFileInfo(sauvegarde).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                      (QStringList{QStringLiteral("dessin.vec"), QStringLiteral("dessin.vec.verrou")}));
        }
    }
    // Le disque revenu, la boîte d'aide ne dit plus l'échec : elle dit en tête que la
    // sauvegarde passe de nouveau, et le dit encore à la minute suivante ; la commande
    // suivante ne montre plus que son aide.
    const QString réussite = QStringLiteral("La sauvegarde automatique du dessin a de nouveau réussi (« %1 »).").arg(sauvegarde);
    for (int minute = 1; minute <= 2; ++minute) {
        SCOPED_TRACE(minute);
        uneMinute(p.f);
        EXPECT_TRUE(aide->toPlainText().startsWith(réussite)) << aide->toPlainText().toStdString();
        EXPECT_FALSE(aide->toPlainText().contains(QStringLiteral("a échoué"))) << aide->toPlainText().toStdString();
    }
    QTest::mouseClick(p.f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(aide->toPlainText().contains(QStringLiteral("sauvegarde automatique"))) << aide->toPlainText().toStdString();
    p.f.touche(Qt::Key_Escape);
    EXPECT_EQ(p.f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/dessin.vec")),
              ÉcritFichierDessin(p.f.étude, VarianteDessin::SauvegardeAutomatique));
    EXPECT_NE(p.f.dossier.lit(QStringLiteral("Dessin sauvegarde automatique/dessin.vec")), avant);
    p.f.fenêtre.logique().fixeHorloge({});
    PrévoitLesRéponses(p.f.messages, {RéponseMessage::Non});
    EXPECT_TRUE(p.f.fenêtre.close());
}

// L'image de fond importée sur un disque plein (la copie de « rez-de-chaussée.bmp », plus de
// 400 Ko, ne tient pas) : le message nomme l'image, le dossier et la cause ; rien n'est
// laissé dans le dossier des images, et le dessin garde son fond (aucun). Le disque revenu,
// l'import passe.
TEST(DisquePleinDansLaFenetre, ImportDImageDitLaCause)
{
    QApplication::setQuitOnLastWindowClosed(false);
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    f.messages.vide();
    QTemporaryDir images;
    const QString image = images.filePath(QStringLiteral("rez-de-chaussée.bmp"));
    QImage fond(469, 300, QImage::Format_RGB32);
    fond.fill(Qt::lightGray);
    ASSERT_TRUE(fond.save(image, "BMP"));
    DemandeScriptée<QString, DialogueFichier> choix;
    f.fenêtre.logique().brancheImportImage(&choix, TailleImageQt);
    const QString dossier = f.dossier.chemin(QStringLiteral("DessinPlans"));
    choix.prévoit(image);
    {
        DisquePlein plein(4096);
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(f.messages.textes(),
              QStringList{QStringLiteral("L'image « rez-de-chaussée.bmp » n'a pas pu être copiée dans le dossier « %1 » "
                                         "(le fichier dépasse la taille qu'un fichier peut avoir ici (disque plein ou "
                                         "limite de taille)). L'image de fond n'a pas changé.")
                              .arg(QDir::toNativeSeparators(dossier))});
    EXPECT_TRUE(QDir(dossier).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(f.étude.plan.CheminImageFond.isEmpty());
    f.messages.vide();
    choix.prévoit(image);
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::ImporterImage), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(f.étude.plan.CheminImageFond, dossier + QStringLiteral("/rez-de-chaussée.bmp"));
    f.fenêtre.logique().brancheImportImage(nullptr, {});
    PrévoitLesRéponses(f.messages, {RéponseMessage::Non});
    f.fenêtre.close();
}

// « Exportation Dideveraviva » ne change pas l'étude : deux exportations de suite de la
// maison ouverte laissent la bibliothèque du projet (sans repère « 0001 » en colonne 0, sans
// ligne de plus) et le dessin tels qu'ils étaient, le dessin ne compte pas comme changé (la
// fermeture ne demande rien), et la seconde écrit les mêmes fichiers que la première.
TEST(ExportationDansLaFenetre, LEtudeResteTelleQuelle)
{
    QApplication::setQuitOnLastWindowClosed(false);
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 7);
    f.messages.vide();
    const Grille& bibliothèque = f.étude.déperditions.FeuilleParoisProjet();
    const QStringList textes = TextesDe(bibliothèque);
    const int lignes = bibliothèque.lignes();
    ASSERT_FALSE(bibliothèque.texte(0, 2).isEmpty());
    const QByteArray dessin = ÉcritFichierDessin(f.étude);
    ASSERT_FALSE(f.fenêtre.logique().dessinModifié());
    const QStringList fichiers = {Exportation::FichierTransfert, Exportation::FichierMétéo, Exportation::FichierVille,
                                  Exportation::FichierDessinTransfert};
    QList<QByteArray> premiers;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        QTest::mouseClick(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(bibliothèque.lignes(), lignes);
        EXPECT_EQ(TextesDe(bibliothèque), textes);
        EXPECT_EQ(ÉcritFichierDessin(f.étude), dessin);
        EXPECT_FALSE(f.fenêtre.logique().dessinModifié());
        QList<QByteArray> écrits;
        for (const QString& nom : fichiers)
            écrits << f.dossier.lit(nom);
        if (fois == 1)
            premiers = écrits;
        EXPECT_EQ(écrits, premiers);
    }
    EXPECT_FALSE(premiers.value(3).isEmpty());
    f.messages.vide();
    EXPECT_TRUE(f.fenêtre.close());
    EXPECT_FALSE(f.messages.textes().contains(Question)) << f.messages.textes().join(u'|').toStdString();
}

} // namespace essai_disque_plein

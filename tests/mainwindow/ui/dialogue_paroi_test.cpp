// De bout en bout sous la plate-forme hors écran : un mur tracé à la souris sur le canevas
// ouvre le dialogue des parois, qui l'enregistre ; le mur reçoit deux parties, que le
// dialogue rouvert par « Propriétés » remplit de baies ; le dessin enregistré puis relu
// garde l'enregistrement à l'identique, et le dialogue rouvert sur le dessin relu le
// réécrit tel quel.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "editor/barre_outils.h"
#include "identification/elevation_paroi.h"
#include "identification/paroi_essai.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include "commun/pixels_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_dialogue_paroi {

using namespace ParoiEssai;

namespace {

void Valide(Frm_ParoiExtSelection& d)
{
    QTest::mouseClick(d.valider(), Qt::LeftButton);
}

// Clics sur le nombre d'un type de baie.
void Compte(Frm_ParoiExtSelection& d, int ligne, int gauches, int droits = 0)
{
    VueGrille* g = d.grilleBaies();
    const QPoint p = g->rectangleCellule(ligne, 1).center();
    for (int i = 0; i < gauches; ++i)
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, p);
    for (int i = 0; i < droits; ++i)
        QTest::mouseClick(g, Qt::RightButton, Qt::NoModifier, p);
}

using FenêtreEssai = FenêtreCanevasEssai;

// Un mur extérieur de 10 m tracé à la souris, de (0, 0) à (1000, 0) : son dialogue s'ouvre.
void TraceMur(FenêtreEssai& f)
{
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(1000, 0);
    f.clic(500, 500, Qt::RightButton);
}

// Ce que l'élévation du dialogue montre à l'écran : ses pixels de la couleur donnée.
int PixelsVus(Frm_ParoiExtSelection& d, Couleur couleur)
{
    const QImage image = d.élévation()->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Rvb(image, x, y) == CouleurRVB(couleur);
    return n;
}

// La ligne de la grille des baies dont la désignation est `texte` ; −1 sans elle.
int LigneBaie(Frm_ParoiExtSelection& d, const QString& texte)
{
    const Grille& baies = *d.grilleBaies()->grille();
    for (int r = 1; r < baies.lignes(); ++r)
        if (baies.texte(r, 0) == texte)
            return r;
    return -1;
}

} // namespace

TEST(DialogueParoiPlan, MurTraceRempliEnregistreEtRelu)
{
    FenêtreEssai f;
    RemplitProjet(f.étude.déperditions);
    MèneDialogues dialogues;

    // Le mur tracé : le dialogue s'ouvre sur lui et « Valider » l'enregistre d'une partie.
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.cadrePartie()->title(), u"Identification de la paroi (Longueur = 10.00 m) :");
        Valide(d);
    };
    TraceMur(f);
    ASSERT_EQ(dialogues.mursMenés, 1);
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
    const auto une = LitParoi(plan.ObjetParoi.at(1));
    ASSERT_TRUE(une);
    ASSERT_EQ(une->size(), 1);
    EXPECT_EQ(plan.ObjetParoi.at(1).count(SéparateurParties), 496);

    // Deux parties : la seconde, plus basse, en brique.
    QList<PartieParoi> deux = *une;
    deux << une->front();
    deux[1].typeParoi = Brique;
    deux[1].hauteurDébut = deux[1].hauteurMilieu = deux[1].hauteurFin = QStringLiteral("0.80");
    plan.ObjetParoi[1] = *ÉcritParoi(deux);

    // « Propriétés » : deux fenêtres dans la première partie, une porte-fenêtre et une
    // porte dans la seconde. Dans la première, trois fenêtres et une porte-fenêtre comptées,
    // puis un clic droit sur la ligne des fenêtres, un sur les titres, un sur celle de la
    // porte-fenêtre : chaque clic droit ôte une baie de la ligne sous le pointeur (et non de
    // la ligne cliquée avant), celui des titres n'en ôte aucune.
    Banc repères;
    const int fenêtre = repères.ligne(Fenêtre), porteFenêtre = repères.ligne(PorteFenêtre),
              porte = repères.ligne(Porte);
    QStringList vus;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.onglets()->count(), 2);
        const Grille& baies = *d.grilleBaies()->grille();
        const auto nombres = [&] { return baies.texte(fenêtre, 1) + u'/' + baies.texte(porteFenêtre, 1); };
        Compte(d, fenêtre, 3);
        Compte(d, porteFenêtre, 1);
        vus << nombres();
        Compte(d, fenêtre, 0, 1);
        vus << nombres();
        QTest::mouseClick(d.grilleBaies(), Qt::RightButton, Qt::NoModifier,
                          d.grilleBaies()->rectangleCellule(0, 1).center());
        vus << nombres();
        Compte(d, porteFenêtre, 0, 1);
        vus << nombres();
        d.onglets()->setCurrentIndex(1);
        Compte(d, porteFenêtre, 1);
        Compte(d, porte, 2, 1);
        Valide(d);
    };
    plan.ObjetSélectionné = 1;
    emit f.fenêtre.proprietesDemandees();
    ASSERT_EQ(dialogues.mursMenés, 2);
    EXPECT_EQ(vus, (QStringList{QStringLiteral("3/1"), QStringLiteral("2/1"), QStringLiteral("2/1"),
                                QStringLiteral("2/0")}));
    const QString enregistrement = plan.ObjetParoi.at(1);
    const auto lues = LitParoi(enregistrement);
    ASSERT_TRUE(lues);
    ASSERT_EQ(lues->size(), 2);
    EXPECT_EQ(lues->at(0).typeParoi, Béton);
    EXPECT_EQ(lues->at(0).cellules[(fenêtre - 1) * ColonnesGrilleBaies + 1], u"2");
    EXPECT_EQ(lues->at(1).typeParoi, Brique);
    EXPECT_EQ(lues->at(1).hauteurMilieu, u"0.80");
    EXPECT_EQ(lues->at(1).cellules[(fenêtre - 1) * ColonnesGrilleBaies + 1], u"0");
    EXPECT_EQ(lues->at(1).cellules[(porteFenêtre - 1) * ColonnesGrilleBaies + 1], u"1");
    EXPECT_EQ(lues->at(1).cellules[(porte - 1) * ColonnesGrilleBaies + 1], u"1");
    EXPECT_EQ(plan.ObjetBaies.at(1), Fenêtre + QStringLiteral("£2£"));
    EXPECT_FALSE(f.fenêtre.logique().état.boutonPropriétésVisible);

    // Enregistré puis relu : le même enregistrement.
    f.dossier.écritOctets(QStringLiteral("Murs.vec"), ÉcritFichierDessin(f.étude));
    const QByteArray octets = f.dossier.lit(QStringLiteral("Murs.vec"));
    ASSERT_FALSE(octets.isEmpty());
    QString erreur;
    Etude relue;
    ASSERT_TRUE(LitFichierDessin(octets, relue, &erreur)) << erreur.toStdString();
    EXPECT_EQ(relue.plan.ObjetParoi.at(1), enregistrement);
    EXPECT_EQ(relue.plan.ObjetBaies.at(1), plan.ObjetBaies.at(1));

    // Relu dans la fenêtre, rouvert et validé sans rien changer : toujours le même.
    ASSERT_TRUE(LitFichierDessin(octets, f.étude, &erreur)) << erreur.toStdString();
    dialogues.murs << [](Frm_ParoiExtSelection& d) {
        EXPECT_EQ(d.onglets()->count(), 2);
        d.onglets()->setCurrentIndex(1);
        Valide(d);
    };
    f.étude.plan.ObjetSélectionné = 1;
    emit f.fenêtre.proprietesDemandees();
    ASSERT_EQ(dialogues.mursMenés, 3);
    EXPECT_EQ(f.étude.plan.ObjetParoi.at(1), enregistrement);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

TEST(DialogueParoiPlan, UnMurRecoitUneFenetreLivreeDeLaGrilleDesBaies)
{
    // Sur les données livrées, sans rien construire : dans la bibliothèque générale, le mur en
    // blocs pleins et la fenêtre PVC livrés sont choisis pour le projet (clic droit avec Maj
    // sur leur nom, puis OK) ; le mur tracé reçoit la fenêtre depuis la grille des baies de
    // son dialogue.
    FenêtreEssai f;
    const QString mur = QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de "
                                       "plâtre");
    const QString fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                           "4/16/4 argon faible émissivité, intercalaire métallique");
    bool feuilleVue = false;
    QTimer::singleShot(0, [&] {
        auto* feuille = qobject_cast<Frm_Coefficient_U_Calcul*>(QApplication::activeModalWidget());
        ASSERT_NE(feuille, nullptr);
        feuilleVue = true;
        VueGrille* vue = feuille->feuille();
        for (const QString& nom : {mur, fenêtre}) {
            const int r = LigneDuBloc(*vue->grille(), nom);
            ASSERT_GT(r, 0) << nom.toStdString();
            ClicGrille(vue, r, ColonneU::Paroi);
            ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        }
        feuille->boutonOK()->click();
    });
    f.fenêtre.boutonBibliothèqueParois()->click();
    ASSERT_TRUE(feuilleVue);

    MèneDialogues dialogues;
    QString baie;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        const Grille& baies = *d.grilleBaies()->grille();
        int ligne = -1;
        for (int r = 0; r < baies.lignes(); ++r)
            if (baies.texte(r, 0).startsWith(fenêtre))
                ligne = r;
        ASSERT_GT(ligne, 0);
        baie = baies.texte(ligne, 0);
        Compte(d, ligne, 1);
        Valide(d);
    };
    TraceMur(f);
    ASSERT_EQ(dialogues.mursMenés, 1);
    EXPECT_EQ(baie, fenêtre + QStringLiteral(", (1.81 W/m².K)"));
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_EQ(plan.ObjetBaies.at(1), baie + QStringLiteral("£1£"));
    const auto parties = LitParoi(plan.ObjetParoi.at(1));
    ASSERT_TRUE(parties);
    ASSERT_EQ(parties->size(), 1);
    EXPECT_EQ(parties->at(0).typeParoi, mur + QStringLiteral(", (0.31 W/m².K)"));
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// L'élévation d'un mur dans son dialogue dessine la fenêtre livrée qu'on y compte, venue au
// projet par la bibliothèque générale fermée par OK, et encore après la « Bibliothèque
// projet » du dialogue ouverte puis fermée par sa case (qui ne change rien). Le mur validé
// puis rouvert par « Propriétés » la dessine encore, même quand son enregistrement n'a pas
// gardé les cotes de la fenêtre (un mur enregistré quand la grille des baies ne les
// donnait pas), et quand la « Bibliothèque projet » y est ouverte puis fermée par sa case :
// le mur garde sa fenêtre.
TEST(DialogueParoiPlan, ElevationDessineLaFenetreComptee)
{
    const QString mur = QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de "
                                       "plâtre");
    const QString fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                           "4/16/4 argon faible émissivité, intercalaire métallique");
    const QString baie = fenêtre + QStringLiteral(", (1.81 W/m².K)");
    const struct {
        const char* chemin;
        bool fenêtreChoisie;       // marquée dans la bibliothèque générale avant le tracé
        bool bibliothèqueProjet;   // « Bibliothèque projet » fermée par sa case, dans le dialogue
        bool enregistrementSansCotes; // le mur enregistré sans les cotes de la fenêtre
        bool projetÀLaRéouverture;    // « Bibliothèque projet » fermée par sa case, rouvert
    } cas[] = {
        {"bibliothèque générale fermée par OK", true, false, false, false},
        {"bibliothèque projet fermée par sa case", true, true, false, false},
        {"enregistrement sans les cotes de la fenêtre", true, false, true, false},
        {"bibliothèque projet fermée par sa case sur le mur rouvert", true, false, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        FenêtreEssai f;
        MèneDialogues dialogues;
        // Dans la bibliothèque générale : le mur (et la fenêtre) choisis pour le projet,
        // clic droit avec Maj sur leur nom, puis OK.
        QStringList choisis{mur};
        if (c.fenêtreChoisie)
            choisis << fenêtre;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            VueGrille* vue = u.feuille();
            for (const QString& nom : choisis) {
                const int r = LigneDuBloc(*vue->grille(), nom);
                ASSERT_GT(r, 0) << nom.toStdString();
                ClicGrille(vue, r, ColonneU::Paroi);
                ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
            }
            QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
        };
        QTest::mouseClick(f.fenêtre.boutonBibliothèqueParois(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialogues.bibliothèquesMenées, 1);

        // Le mur tracé : une fenêtre comptée, vue dans l'élévation, puis « Valider ».
        int vitrage = -1, cadre = -1;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            if (c.bibliothèqueProjet) {
                dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
                QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
                QApplication::processEvents();
            }
            const int ligne = LigneBaie(d, baie);
            ASSERT_GT(ligne, 0);
            EXPECT_EQ(PixelsVus(d, CouleursÉlévation::Vitrage), 0);
            Compte(d, ligne, 1);
            vitrage = PixelsVus(d, CouleursÉlévation::Vitrage);
            cadre = PixelsVus(d, CouleursÉlévation::Cadre);
            Valide(d);
        };
        TraceMur(f);
        ASSERT_EQ(dialogues.mursMenés, 1);
        EXPECT_GT(vitrage, 0);
        EXPECT_GT(cadre, 0);
        ModèlePlan& plan = f.étude.plan;
        ASSERT_EQ(plan.ObjetBaies.at(1), baie + QStringLiteral("£1£"));

        if (c.enregistrementSansCotes) {
            auto parties = LitParoi(plan.ObjetParoi.at(1));
            ASSERT_TRUE(parties);
            for (PartieParoi& p : *parties)
                for (int i = 0; i + ColonnesGrilleBaies <= p.cellules.size(); i += ColonnesGrilleBaies) {
                    p.cellules[i + ColonneDimensionsBaie].clear();
                    p.cellules[i + ColonneDonnéesBaie].clear();
                }
            plan.ObjetParoi[1] = *ÉcritParoi(*parties);
        }

        // Rouvert : un clic sur le mur, puis « Propriétés ».
        QString nombre;
        vitrage = cadre = -1;
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            if (c.projetÀLaRéouverture) {
                dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
                QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
                QApplication::processEvents();
            }
            const int ligne = LigneBaie(d, baie);
            ASSERT_GT(ligne, 0);
            nombre = d.grilleBaies()->grille()->texte(ligne, 1);
            vitrage = PixelsVus(d, CouleursÉlévation::Vitrage);
            cadre = PixelsVus(d, CouleursÉlévation::Cadre);
            Valide(d);
        };
        f.clic(500, 0);
        QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_NE(propriétés, nullptr);
        ASSERT_TRUE(propriétés->isVisible());
        QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(dialogues.mursMenés, 2);
        EXPECT_EQ(nombre, u"1");
        EXPECT_GT(vitrage, 0);
        EXPECT_GT(cadre, 0);
        EXPECT_EQ(plan.ObjetBaies.at(1), baie + QStringLiteral("£1£"));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
}

// Après « Nouveau dessin », le premier mur tracé : son dialogue ouvre de lui-même la feuille
// des coefficients U, où le mur en blocs pleins livré est choisi pour le projet ; que la
// feuille se ferme par OK ou par sa case de fermeture, la liste des types du dialogue tient
// le mur choisi, le mur l'enregistre, et le mur suivant le reçoit sans que la feuille se
// rouvre. La case et Échap demandent d'abord s'il faut garder le choix : « Oui ».
TEST(DialogueParoiPlan, BibliothequeInviteeFermeeParOkOuParLaCase)
{
    const QString mur = QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de "
                                       "plâtre");
    const struct {
        const char* geste;
        std::function<void(Frm_Coefficient_U_Calcul&)> ferme;
        QStringList messages;
    } cas[] = {
        {"OK", [](Frm_Coefficient_U_Calcul& u) { QTest::mouseClick(u.boutonOK(), Qt::LeftButton); }, {}},
        {"case de fermeture", [](Frm_Coefficient_U_Calcul& u) { u.close(); }, {QuestionChangementsGardés()}},
        {"Échap", [](Frm_Coefficient_U_Calcul& u) { QTest::keyClick(u.feuille(), Qt::Key_Escape); },
         {QuestionChangementsGardés()}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        FenêtreEssai f;
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
        QApplication::processEvents();
        MèneDialogues dialogues;
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            VueGrille* vue = u.feuille();
            const int r = LigneDuBloc(*vue->grille(), mur);
            ASSERT_GT(r, 0);
            ClicGrille(vue, r, ColonneU::Paroi);
            ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
            c.ferme(u);
        };
        QList<QStringList> listes;
        QStringList choisis;
        const auto valide = [&](Frm_ParoiExtSelection& d) {
            QStringList entrées;
            for (int i = 0; i < d.types()->count(); ++i)
                entrées << d.types()->itemText(i);
            listes << entrées;
            choisis << d.types()->currentText();
            Valide(d);
        };
        dialogues.murs << valide << valide;
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(1000, 0);
        f.clic(1000, 500);
        f.clic(500, 800, Qt::RightButton);
        ASSERT_EQ(dialogues.mursMenés, 2);
        EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
        const QString entrée = mur + QStringLiteral(", (0.31 W/m².K)");
        for (const QStringList& l : listes)
            EXPECT_TRUE(l.contains(entrée)) << l.join(u'\n').toStdString();
        EXPECT_EQ(choisis, (QStringList{entrée, entrée}));
        ASSERT_EQ(f.étude.plan.nombreObjets(), 2);
        for (int k = 1; k <= 2; ++k) {
            const auto parties = LitParoi(f.étude.plan.ObjetParoi.at(k));
            ASSERT_TRUE(parties) << k;
            EXPECT_EQ(parties->at(0).typeParoi, entrée) << k;
        }
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
        EXPECT_EQ(f.messages.textes(), c.messages);
    }
}

} // namespace essai_dialogue_paroi

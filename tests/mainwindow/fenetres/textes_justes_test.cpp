// Ce que les fenêtres montrent dit ce qui est, sur l'écran d'un portable (1366 × 768) et sur
// un écran de 1024 × 768, dans la vraie fenêtre principale menée comme une personne la mène :
// - la feuille des coefficients U rouverte après un passage par la recherche des parois
//   montre les parois qu'elle montrait, pas la fin blanche de la feuille ;
// - le calcul des boucles ne laisse pas sa fenêtre de progression derrière ses résultats ;
// - la commune choisie dans la fenêtre du site, la boîte d'aide de la fenêtre principale ne
//   dit plus qu'aucune perte n'est calculée.

#include "../ui/feuille_u_essai.h"
#include "../ui/grille_proprietes_essai.h"
#include "../ui/mene_dialogues.h"
#include "../ui/murs_exterieurs_essai.h"
#include "../ui/site_essai.h"

#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "editor/ui/frm_tubes_identification.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "identification/ui/dialogue_paroi.h"
#include "walls/ui/frm_recherche.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_textes_justes {

namespace {

// Les désignations de la colonne « Paroi » que la feuille montre à l'écran, dans l'ordre des
// lignes ; les cellules blanches n'y sont pas.
QStringList ParoisMontrées(Frm_Coefficient_U_Calcul& u)
{
    QApplication::processEvents();
    VueGrille* vue = u.feuille();
    const Grille& g = *vue->grille();
    const QRect zone = vue->zoneCellules();
    QStringList noms;
    for (int l = g.lignesFixes(); l < g.lignes(); ++l) {
        const QRect r = vue->rectangleCellule(l, ColonneU::Paroi);
        if (r.isEmpty() || !r.intersects(zone))
            continue;
        const QString texte = vue->texteÉcrit(l, ColonneU::Paroi).trimmed();
        if (!texte.isEmpty() && !noms.contains(texte))
            noms << texte;
    }
    return noms;
}

// Le dernier site de l'utilisateur, repris au démarrage : Brest, −4 °C de base.
void SiteBrest(DossierEssai& dossier)
{
    using namespace DispositionPertes;
    Etude site;
    ConstruitFeuilleDéperditions(site.déperditions);
    Grille& f = site.déperditions.FeuilleDéperditions();
    const QString valeurs[] = {QStringLiteral("Bretagne"), QStringLiteral("Finistère"), QStringLiteral("Brest"),
                               QStringLiteral("30"), QStringLiteral("-4")};
    for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
        for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
            f.fixeTexte(l, c, valeurs[l - LigneRégion]);
    f.fixeTexte(LigneAltitude, ColonneDonnées, QStringLiteral("Brest;29200;-4.48628;48.39"));
    site.plan.communs.CompteurDémarrages = 4;
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ContenuDéperditionsIni(site));
}

// Les fenêtres de progression du calcul des boucles montrées à l'écran, et leur barre.
QStringList ProgressionsMontrées()
{
    QStringList montrées;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<Frm_Message*>(w); m && m->isVisible())
            montrées << QStringLiteral("« %1 » à %2 %").arg(m->windowTitle()).arg(m->barre()->value());
    return montrées;
}

} // namespace

// Une étude neuve : le premier mur extérieur tracé ouvre la feuille des coefficients U, sur
// les premières parois de la bibliothèque livrée. La recherche des parois y est ouverte,
// puis fermée par sa case (ou par « Valider », qui cache la feuille), et la feuille fermée
// par OK. Dans le dialogue du mur, « Bibliothèque générale » rouvre la feuille : elle montre
// les mêmes lignes qu'à sa première ouverture, des parois lisibles, et une seule cellule
// choisie, pas la fin blanche de la feuille (la ligne 233 de 262 en haut, la colonne
// « Paroi » choisie d'un bloc).
TEST(TextesJustes, FeuilleURouverteApresLaRecherche)
{
    const struct {
        const char* fermeture;
        bool valider; // « Valider » de la recherche, sinon sa case de fermeture
    } cas[] = {{"recherche fermée par sa case", false}, {"recherche fermée par « Valider »", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fermeture);
        FenêtreCanevasEssai f;
        f.fenêtre.showMaximized();
        QApplication::processEvents();
        MèneDialogues dialogues;
        int hautPremière = -1, hautSeconde = -1;
        QStringList premières, secondes;
        QPoint choixSeconde;
        bool rechercheVue = false;
        dialogues.autre = [&](QWidget& w) {
            auto* recherche = qobject_cast<Frm_Recherche*>(&w);
            if (!recherche)
                return false;
            rechercheVue = true;
            if (c.valider)
                QTest::mouseClick(recherche->boutonValider(), Qt::LeftButton);
            else
                recherche->close();
            return true;
        };
        // La feuille ouverte par le premier mur : la recherche, puis OK.
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            premières = ParoisMontrées(u);
            hautPremière = u.feuille()->grille()->ligneHaut();
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            if (u.isVisible())
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            // La feuille rouverte par le dialogue du mur : ce qu'elle montre, puis OK.
            dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
                secondes = ParoisMontrées(u);
                const Grille& g = *u.feuille()->grille();
                hautSeconde = g.ligneHaut();
                choixSeconde = QPoint(std::abs(g.ligneSélection() - g.ligneCourante()),
                                      std::abs(g.colonneSélection() - g.colonneCourante()));
                QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
            };
        };
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            QTest::mouseClick(d.bibliothèqueGénérale(), Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(0, 0);
        f.clic(1000, 0);
        f.clic(500, 500, Qt::RightButton);
        ASSERT_TRUE(rechercheVue);
        ASSERT_EQ(dialogues.bibliothèquesMenées, 2);
        EXPECT_EQ(dialogues.mursMenés, 1);
        EXPECT_GE(premières.size(), 3) << premières.join(u'|').toStdString();
        EXPECT_EQ(hautSeconde, hautPremière);
        EXPECT_EQ(secondes, premières) << secondes.join(u'|').toStdString();
        EXPECT_EQ(choixSeconde, QPoint(0, 0));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

// « Plancher chauffant » coché, le séjour tracé (5 × 4 m, sa perte de 1 500 W tapée, un
// carrelage livré choisi par le bouton de ses types de plancher) et son tube tracé point par
// point ; le bouton du calcul des boucles de la barre d'outils montre sa progression puis la
// fenêtre des résultats : à ce moment, la fenêtre de progression n'est plus à l'écran (elle
// restait à 50 %, derrière les résultats, jusqu'à leur fermeture).
TEST(TextesJustes, CalculDesBouclesSansProgressionDerriereSesResultats)
{
    FenêtreCanevasEssai f(SiteBrest);
    f.fenêtre.showMaximized();
    QApplication::processEvents();
    MèneDialogues dialogues;
    QCheckBox* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());

    const QString carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
    dialogues.planchers = [&](Frm_CalculsPlancher& t) {
        const QList<QTreeWidgetItem*> trouvés = t.arbre()->findItems(carrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        trouvés.first()->setCheckState(0, Qt::Checked);
        QTest::mouseClick(t.boutonValider(), Qt::LeftButton);
    };
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), carrelage);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(500, 400, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);

    dialogues.tube = [&](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    for (const QPointF& p : {QPointF(60, 60), QPointF(440, 60), QPointF(440, 340), QPointF(60, 340)})
        f.clic(p.x(), p.y());
    f.clic(60, 340, Qt::RightButton);
    ASSERT_EQ(dialogues.tubesMenés, 1);
    QApplication::processEvents();
    QToolButton* calcul = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(calcul->isEnabled());

    QStringList progressions = {QStringLiteral("pas de résultats")};
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        progressions = ProgressionsMontrées();
        EXPECT_EQ(r.onglets()->tabText(0), QStringLiteral("Séjour"));
        r.close();
    };
    calcul->click();
    ASSERT_EQ(dialogues.résultatsMenés, 1);
    EXPECT_TRUE(progressions.isEmpty()) << progressions.join(u'\n').toStdString();
    EXPECT_TRUE(ProgressionsMontrées().isEmpty());
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une étude neuve : la maison de 10 × 8 m (ses murs extérieurs tracés d'une seule chaîne),
// le séjour tracé sur eux ; sans site, la boîte d'aide rappelle qu'aucune perte n'est
// calculée. La région, le département puis la commune de Grenoble choisis, dans la fenêtre
// du site ou dans la feuille des déperditions, ouvertes par le menu de la grille des
// propriétés : la fenêtre encore ouverte, la grille montre la perte du séjour et la boîte
// d'aide ne dit plus « Aucune perte de chaleur n'est calculée… » (aussitôt pour la fenêtre
// du site, au pas suivant de la minuterie de la fenêtre principale pour la feuille). La
// région choisie de nouveau efface la commune : le rappel revient de même. La fenêtre
// fermée sur la commune choisie, le rappel reste ôté.
TEST(TextesJustes, AideDeLaFenetrePrincipaleSuitLeSiteChoisi)
{
    const QString rappel = QStringLiteral("Aucune perte de chaleur n'est calculée");
    const struct {
        const char* fenêtre;
        bool feuille; // la feuille des déperditions, sinon la fenêtre du site
    } cas[] = {{"fenêtre du site", false}, {"feuille des déperditions", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenêtre);
        FenêtreCanevasEssai f([](DossierEssai& dossier) {
            ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                            QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\t"
                                           "Auvergne-Rhône-Alpes\t0\r\n"));
        });
        f.fenêtre.showMaximized();
        QApplication::processEvents();
        MèneDialogues dialogues;
        TraceLesMursExtérieurs(f, dialogues);
        dialogues.pièce = [](Frm_PiecesIdentification& p) {
            Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
            Tape(p.boîte(6), QStringLiteral("19"));
        };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(0, 0);
        f.clic(1000, 800, Qt::RightButton);
        ASSERT_EQ(dialogues.piècesMenées, 1);
        f.touche(Qt::Key_Escape);
        f.clic(500, 400);
        ASSERT_EQ(Propriété(f.étude, QStringLiteral("Nom")), QStringLiteral("Séjour"));
        QPlainTextEdit* aide = f.fenêtre.boîteAide();
        ASSERT_TRUE(aide->toPlainText().contains(rappel));

        // L'aide que la fenêtre principale montre, une fois le choix fait : tout de suite, ou
        // au pas de sa minuterie pour la feuille des déperditions.
        const auto aideMontrée = [&](bool avecRappel) {
            QApplication::processEvents();
            if (c.feuille)
                (void)QTest::qWaitFor([&] { return aide->toPlainText().contains(rappel) == avecRappel; }, 1000);
            return aide->toPlainText();
        };
        QString aideAprèsCommune, perteAprèsCommune, aideAprèsRégion;
        const auto choisit = [&](const std::function<void(const QString&, const QString&, const QString&)>& choix) {
            choix(QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"), QStringLiteral("Grenoble"));
            aideAprèsCommune = aideMontrée(false);
            perteAprèsCommune = Propriété(f.étude, LignePertes);
            choix(QStringLiteral("Auvergne-Rhône-Alpes"), {}, {});
            aideAprèsRégion = aideMontrée(true);
            choix(QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"), QStringLiteral("Grenoble"));
        };
        if (c.feuille) {
            dialogues.pertes = [&](Frm_Deperditions& d) {
                choisit([&](const QString& région, const QString& département, const QString& commune) {
                    ChoisitDansLaFeuille(d, DispositionPertes::LigneRégion, région);
                    if (!département.isEmpty()) {
                        ChoisitDansLaFeuille(d, DispositionPertes::LigneDépartement, département);
                        ChoisitDansLaFeuille(d, DispositionPertes::LigneCommune, commune);
                    }
                });
                d.close();
            };
            f.pertesParLaGrille();
        } else {
            dialogues.site = [&](Frm_SiteEtude& s) {
                choisit([&](const QString& région, const QString& département, const QString& commune) {
                    Choisit(s.listeRégions(), région);
                    if (!département.isEmpty()) {
                        Choisit(s.listeDépartements(), département);
                        Choisit(s.listeCommunes(), commune);
                    }
                });
                s.close();
            };
            f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
        }
        EXPECT_GT(ValeurNumérique(QString(perteAprèsCommune).remove(QChar(0x00A0))), 0)
            << perteAprèsCommune.toStdString();
        EXPECT_FALSE(aideAprèsCommune.isEmpty());
        EXPECT_FALSE(aideAprèsCommune.contains(rappel)) << aideAprèsCommune.toStdString();
        EXPECT_TRUE(aideAprèsRégion.contains(rappel)) << aideAprèsRégion.toStdString();
        QApplication::processEvents();
        EXPECT_FALSE(aide->toPlainText().contains(rappel)) << aide->toPlainText().toStdString();
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

} // namespace essai_textes_justes

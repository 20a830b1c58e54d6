// Le plancher chauffant dans la vraie fenêtre principale, hors écran, la minuterie de
// 100 ms tournant et les fenêtres modales menées à mesure qu'elles s'ouvrent :
// - de bout en bout : « Plancher chauffant » coché, une pièce tracée et son type de
//   plancher créé par le « + » de son dialogue, un tube tracé à travers la pièce (son
//   dernier côté tapé dans la boîte flottante, qui l'emporte sur la grille de pose), le
//   calcul des boucles lancé de la barre d'outils, ses résultats lus et le fichier de
//   remise écrit ;
// - les deux cases du type de chauffage, exclusives, et les commandes qu'elles offrent ;
// - un dessin qui porte des boucles, ouvert au démarrage, coche « Plancher chauffant » ;
// - une boucle de la salle de bains (24 °C, carrelage sur sous-sol) qui part du séjour
//   (20 °C, parquet sur terre-plein) et y revient : la feuille de la boucle calcule chaque
//   tronçon avec le plancher et la température équivalente de sa propre pièce ; les deux
//   boucles du séjour disent chacune sa part et le déficit du séjour, qui compte toutes
//   les boucles qu'il reçoit ;
// - la fenêtre des types de plancher ouverte par le « + » : Échap dans la liste des
//   matériaux la ferme sans fermer la fenêtre.

#include "../doublures.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "../../floorheating/plan_boucles_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/planchers_ini.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/fichier_dessin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_plancher_chauffant {

namespace {

using namespace DispositionPertes;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");

// Le dernier site de l'utilisateur, repris au démarrage : Brest, −4 °C de base.
void SiteBrest(DossierEssai& dossier)
{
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

QCheckBox* Case(Frm_Principale& fenêtre, const char* nom)
{
    return fenêtre.findChild<QCheckBox*>(QString::fromLatin1(nom));
}

// Les textes d'une ligne de la récapitulation, colonnes 0 à 7.
QStringList LigneRécapitulation(const Grille& g, int ligne)
{
    QStringList t;
    for (int c = 0; c <= 7; ++c)
        t << g.texte(ligne, c);
    return t;
}


const QString Parquet = QStringLiteral("Parquet chêne 14 - chape 50 - PUR 80 - terre-plein");
const QString CarrelageSousSol = QStringLiteral("Carrelage 10 - chape 50 - PSE 80 - sous-sol");
const QString SalleDeBains = QStringLiteral("Salle de bains");

// Une pièce rectangulaire de (x1, y1) à (x2, y2), tracée par la commande des surfaces ; son
// dialogue est mené par le geste que l'essai a prévu.
void TracePièce(FenêtreCanevasEssai& f, double x1, double y1, double x2, double y2)
{
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(x1, y1);
    f.clic(x2, y2, Qt::RightButton);
}
} // namespace

TEST(PlancherChauffantDeBoutEnBout, CaseTubePlancherCalculEtRemise)
{
    FenêtreCanevasEssai f(SiteBrest);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-4"));

    // « Plancher chauffant » coché à la souris : « Radiateur » se décoche, le tube et le
    // collecteur s'offrent ; le calcul des boucles attend une boucle.
    QCheckBox* plancher = Case(f.fenêtre, "Check1");
    QCheckBox* radiateur = Case(f.fenêtre, "Check2");
    ASSERT_TRUE(plancher && radiateur);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
    EXPECT_FALSE(radiateur->isChecked());
    ASSERT_TRUE(f.fenêtre.boutonBarre(BoutonBarre::Tube)->isEnabled());
    EXPECT_TRUE(f.fenêtre.boutonBarre(BoutonBarre::Collecteur)->isEnabled());
    EXPECT_FALSE(f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->isEnabled());

    // La pièce, 5 m × 4 m sans murs : son dialogue offre le cadre du plancher chauffant ;
    // le « + » ouvre la fenêtre des types de plancher, où le carrelage est coché et
    // validé ; la liste du dialogue le montre, il est choisi.
    QStringList typesAvant, typesAprès;
    bool cadreOffert = false;
    dialogues.planchers = [&](Frm_CalculsPlancher& fenêtre) {
        const QList<QTreeWidgetItem*> trouvés =
            fenêtre.arbre()->findItems(Carrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        trouvés.first()->setCheckState(0, Qt::Checked);
        QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
    };
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        cadreOffert = p.typePlancher()->isEnabled() && p.boutonTypesPlancher()->isEnabled();
        for (int i = 0; i < p.typePlancher()->count(); ++i)
            typesAvant << p.typePlancher()->itemText(i);
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        for (int i = 0; i < p.typePlancher()->count(); ++i)
            typesAprès << p.typePlancher()->itemText(i);
        Choisit(p.typePlancher(), Carrelage);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(500, 400, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    EXPECT_TRUE(cadreOffert);
    EXPECT_TRUE(typesAvant.isEmpty()) << typesAvant.join(u'|').toStdString();
    EXPECT_EQ(dialogues.planchersMenés, 1);
    EXPECT_EQ(typesAprès, QStringList{Carrelage});
    ASSERT_EQ(plan.nombreObjets(), 1);
    const int pièce = 1;
    ASSERT_EQ(plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);
    EXPECT_EQ(LitDonnéesPièce(plan.ObjetPièceDonnées.at(pièce)).value_or(DonnéesPièce()).typePlancher, Carrelage);
    EXPECT_TRUE(f.dossier.lit(QStringLiteral("Planchers.ini")).contains(EnWindows1252(Carrelage)));

    // Le tube, d'un bout à l'autre de la pièce : quatre points, le clic droit le ferme sur
    // son premier point ; le dialogue des tubes le valide sous son nom proposé.
    QString nomBoucle;
    dialogues.tube = [&](Frm_TubesIdentification& d) {
        nomBoucle = d.nom()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    f.clic(60, 60);
    f.clic(440, 60);
    f.clic(440, 340);
    // Le dernier côté tapé : le pointeur à 1.50 m à gauche, dans la pièce, où la grille de
    // pose prend le point ; la bande d'aide le dit. « 180 » puis « 3.8 » tapés dans la
    // boîte flottante, Entrée : le côté fait 3.80 m vers la gauche, non 1.50 m.
    QApplication::setActiveWindow(&f.fenêtre);
    f.souris(QEvent::MouseMove, f.pixel(290, 340));
    QTest::qWait(250);
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().startsWith(AideGrilleDePose()))
        << f.fenêtre.boîteAide()->toPlainText().toStdString();
    QTest::keyClick(boîte, Qt::Key_Right);
    QTest::keyClicks(boîte, QStringLiteral("180"));
    QTest::keyClick(boîte, Qt::Key_Right);
    QTest::keyClicks(boîte, QStringLiteral("3.8"));
    EXPECT_EQ(boîte->text(), QStringLiteral("180° ; 3.8 m"));
    QTest::keyClick(boîte, Qt::Key_Return);
    QApplication::processEvents();
    {
        const int k = plan.IndiceObjetEnCours();
        const QList<double> x1 = LitListeCoordonnées(plan.ObjetX1.at(k).texte()),
                            y1 = LitListeCoordonnées(plan.ObjetY1.at(k).texte()),
                            x2 = LitListeCoordonnées(plan.ObjetX2.at(k).texte()),
                            y2 = LitListeCoordonnées(plan.ObjetY2.at(k).texte());
        ASSERT_EQ(x2.size(), 3);
        EXPECT_NEAR(x1[2] - x2[2], 380, 1e-3);
        EXPECT_NEAR(y2[2], y1[2], 1e-3);
    }
    f.clic(60, 340, Qt::RightButton);
    ASSERT_EQ(dialogues.tubesMenés, 1);
    EXPECT_EQ(nomBoucle, QStringLiteral("Boucle 1"));
    ASSERT_EQ(plan.nombreObjets(), 2);
    EXPECT_EQ(plan.ObjetFamille.at(2), TypesObjets::Tube);
    EXPECT_EQ(plan.NombreBoucles, 1);
    QApplication::processEvents();
    QToolButton* calcul = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(calcul->isEnabled());

    // Le calcul des boucles par la barre d'outils : la fenêtre des résultats s'ouvre sur la
    // récapitulation ; la feuille de la boucle donne la température de départ, la
    // récapitulation l'émission de la pièce.
    QString départ;
    QStringList séjour, total;
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        ASSERT_EQ(r.onglets()->count(), 2);
        EXPECT_EQ(r.onglets()->currentIndex(), 1);
        EXPECT_EQ(r.onglets()->tabText(0), QStringLiteral("n° 1 (« Boucle 1 ») : Séjour"));
        EXPECT_EQ(r.onglets()->tabText(1), QStringLiteral("Récapitulation"));
        const Grille& boucle = *r.vue(0)->grille();
        EXPECT_EQ(boucle.texte(2, 0), QStringLiteral("Température de départ (°C) : "));
        départ = boucle.texte(2, 1);
        const Grille& récapitulation = *r.vue(1)->grille();
        séjour = LigneRécapitulation(récapitulation, 3);
        total = LigneRécapitulation(récapitulation, 4);
        r.close();
    };
    calcul->click();
    ASSERT_EQ(dialogues.résultatsMenés, 1);
    double t = 0;
    ASSERT_TRUE(EstNombre(départ, &t)) << départ.toStdString();
    EXPECT_GT(t, 20) << "l'eau part plus chaude que la pièce";
    EXPECT_LT(t, 60);
    ASSERT_EQ(séjour.size(), 8);
    EXPECT_EQ(séjour.mid(0, 4), (QStringList{"1", "Séjour", "20.00", "20"}));
    EXPECT_EQ(ValeurNumérique(QString(séjour.at(4)).remove(QChar(0x00A0))), 1500);
    const double émission = ValeurNumérique(QString(séjour.at(7)).remove(QChar(0x00A0)));
    EXPECT_GT(émission, 0);
    EXPECT_EQ(total.at(1), QStringLiteral("Total : "));
    EXPECT_EQ(total.at(7), séjour.at(7));

    // Le fichier de remise : la pièce, puis les totaux, tels que la récapitulation les
    // montre.
    const QStringList remise = DécoupeLignes(DécodeTexteFichier(f.dossier.lit(QStringLiteral(
        "BoîteAuxLettresPlanchers.txt"))));
    const auto guillemets = [](const QString& t) { return u'"' + t + u'"'; };
    ASSERT_EQ(remise.size(), 12) << remise.join(u'|').toStdString();
    EXPECT_EQ(remise.mid(0, 6),
              (QStringList{guillemets(QStringLiteral("Séjour 20.00 20")), guillemets(séjour.at(4)),
                           guillemets(séjour.at(5)), guillemets(séjour.at(6)), guillemets(QStringLiteral("1")),
                           guillemets(séjour.at(7))}));
    EXPECT_EQ(remise.at(6), guillemets(QStringLiteral("Total :  20.00 ")));

    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Les deux cases s'excluent ; chacune allume les commandes de son type, et le calcul des
// boucles attend en plus une boucle dans le plan. « Nouveau dessin » revient au radiateur.
TEST(TypeDeChauffage, CasesExclusivesEtCommandesOffertes)
{
    FenêtreCanevasEssai f;
    QCheckBox* plancher = Case(f.fenêtre, "Check1");
    QCheckBox* radiateur = Case(f.fenêtre, "Check2");
    ASSERT_TRUE(plancher && radiateur);
    EXPECT_TRUE(plancher->isEnabled());
    EXPECT_TRUE(radiateur->isEnabled());
    EXPECT_TRUE(radiateur->isChecked());

    const auto actif = [&](BoutonBarre b) { return f.fenêtre.boutonBarre(b)->isEnabled(); };
    const struct {
        const char* geste;
        QCheckBox* Case;
        int boucles;
        bool plancherCoché;
        bool calcul;
    } cas[] = {
        {"coche Plancher chauffant", plancher, 0, true, false},
        {"décoche Plancher chauffant", plancher, 0, false, false},
        {"décoche Radiateur", radiateur, 0, true, false},
        {"coche Radiateur", radiateur, 0, false, false},
        {"coche Plancher chauffant, une boucle au plan", plancher, 1, true, true},
        {"coche Radiateur, une boucle au plan", radiateur, 1, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        f.étude.plan.NombreBoucles = c.boucles;
        QTest::mouseClick(c.Case, Qt::LeftButton);
        EXPECT_EQ(plancher->isChecked(), c.plancherCoché);
        EXPECT_EQ(radiateur->isChecked(), !c.plancherCoché);
        for (BoutonBarre b : {BoutonBarre::Tube, BoutonBarre::TubeDansLocal, BoutonBarre::Collecteur,
                              BoutonBarre::Imprimer})
            EXPECT_EQ(actif(b), c.plancherCoché) << int(b);
        EXPECT_EQ(actif(BoutonBarre::CalculPlancher), c.calcul);
        // Les bitubes : éteints tant que « Radiateur » est coché.
        for (BoutonBarre b : {BoutonBarre::DeuxTubes, BoutonBarre::DeuxTubes30, BoutonBarre::Bouton31})
            EXPECT_EQ(actif(b), c.plancherCoché) << int(b);
        // Une commande lancée puis arrêtée rallume la barre dans le même état.
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(actif(BoutonBarre::Tube), c.plancherCoché);
        EXPECT_EQ(actif(BoutonBarre::CalculPlancher), c.calcul);
    }

    // « Nouveau dessin » : « Radiateur » coché de nouveau, les deux cases offertes.
    f.étude.plan.NombreBoucles = 0;
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());
    f.fenêtre.logique().RemetANeuf();
    f.fenêtre.actualise();
    EXPECT_TRUE(radiateur->isChecked());
    EXPECT_FALSE(plancher->isChecked());
    EXPECT_TRUE(plancher->isEnabled() && radiateur->isEnabled());
    EXPECT_FALSE(actif(BoutonBarre::Tube));
}

// Un dessin dont le compte des boucles est au-dessus de 0, ouvert au démarrage : le type
// « Plancher chauffant » est coché, le tube se montre avec ses coudes arrondis, le tube et
// le calcul des boucles sont offerts. Le même dessin sans boucle reste sous le radiateur :
// le tube y tourne à angle droit.
TEST(TypeDeChauffage, DessinAvecBouclesOuvertSousPlancherChauffant)
{
    for (int boucles : {1, 0}) {
        SCOPED_TRACE(boucles);
        DossierEssai dossier;
        QByteArray ini = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        ini.chop(QByteArray("0\r\n").size());
        ini += "4\r\n";
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ini);
        // Le plancher de la pièce est choisi pour l'étude : l'ouverture n'a rien à en dire.
        dossier.écritOctets(QStringLiteral("Planchers.ini"), OctetsPlanchersIni({essaiBoucles::PlancherDalleA()}));

        // Le dessin : une pièce et un tube en « U » dedans, son deuxième côté vertical.
        Etude source;
        ConstruitFeuilleDéperditions(source.déperditions);
        source.paramétrage.distances = {QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("0.30"),
                                         QStringLiteral("0.70")};
        ModèlePlan& p = source.plan;
        p.vue.fixeZoom(20);
        p.vue.DéfilementH = 0;
        p.vue.DéfilementV = 0;
        ASSERT_TRUE(p.RedimensionneVariables().réussi());
        essaiBoucles::AjoutePièce(p, 0, 0, 500, 400);
        const int tube = essaiBoucles::AjouteTube(p, {{100, 100}, {400, 100}, {400, 300}});
        // Rouge, 3 pixels de large.
        const Valeur rouge = 255, largeur = 3;
        p.ObjetCouleur[tube] = rouge;
        p.ObjetEpaisseur[tube] = largeur;
        p.NombreBoucles = boucles;
        const QString chemin = dossier.chemin(QStringLiteral("Maison.vec"));
        QString erreur;
        ASSERT_TRUE(EnregistreFichier(chemin, ÉcritFichierDessin(source), &erreur)) << erreur.toStdString();

        Etude étude;
        MessagesScriptés messages;
        Frm_Principale fenêtre(étude, messages);
        FichierDessinEssai fichier(fenêtre.logique());
        fenêtre.démarre(chemin);
        fenêtre.resize(1440, 900);
        fenêtre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
        const bool sousPlancher = boucles > 0;
        EXPECT_EQ(Case(fenêtre, "Check1")->isChecked(), sousPlancher);
        EXPECT_EQ(Case(fenêtre, "Check2")->isChecked(), !sousPlancher);
        EXPECT_EQ(fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->isEnabled(), sousPlancher);
        EXPECT_EQ(fenêtre.boutonBarre(BoutonBarre::Tube)->isEnabled(), sousPlancher);

        // Le coude du tube en (400, 100), 30 cm de rayon de courbure : sous le plancher
        // chauffant l'arc passe par (391.2, 108.8) et le deuxième côté ne commence qu'en
        // (400, 130) ; sous le radiateur, le deuxième côté part du coin. Son milieu, (400,
        // 200), est rouge dans les deux cas.
        const QImage image = fenêtre.canevas()->grab().toImage();
        const VuePlan& vue = étude.plan.vue;
        const auto rougeVers = [&](double x, double y) {
            const QPoint p(int(std::lround(vue.canevasX(x) / 15)), int(std::lround(vue.canevasY(y) / 15)));
            bool rouge = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const QColor c = image.pixelColor(p + QPoint(dx, dy));
                    rouge = rouge || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
                }
            return rouge;
        };
        EXPECT_TRUE(rougeVers(400, 200));
        EXPECT_EQ(rougeVers(391.2, 108.8), sousPlancher);
        EXPECT_EQ(rougeVers(400, 112), !sousPlancher);
    }
}

TEST(BoucleQuiTraverseUnePièce, ChaqueTronçonDansLesConditionsDeSaPièce)
{
    using namespace FeuilleBoucle;
    FenêtreCanevasEssai f(SiteBrest);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    QCheckBox* plancherChauffant = Case(f.fenêtre, "Check1");
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());

    // Le séjour, 4 m × 4 m : le « + » ouvre la fenêtre des types de plancher, où le parquet
    // sur terre-plein et le carrelage sur sous-sol sont cochés et validés.
    dialogues.planchers = [&](Frm_CalculsPlancher& fenêtre) {
        for (const QString& nom : {Parquet, CarrelageSousSol}) {
            const QList<QTreeWidgetItem*> trouvés =
                fenêtre.arbre()->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(trouvés.size(), 1) << nom.toStdString();
            trouvés.first()->setCheckState(0, Qt::Checked);
        }
        QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
    };
    dialogues.pièces << [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), Parquet);
    };
    // La salle de bains, 4 m × 4 m à côté, plus chaude, sur l'autre plancher.
    dialogues.pièces << [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), SalleDeBains);
        Tape(p.boîte(6), QStringLiteral("24"));
        Tape(p.boîte(7), QStringLiteral("650"));
        Choisit(p.typePlancher(), CarrelageSousSol);
    };
    TracePièce(f, 0, 0, 400, 400);
    TracePièce(f, 400, 0, 800, 400);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    ASSERT_EQ(plan.nombreObjets(), 2);

    // Le tube part du séjour, fait l'aller et le retour dans la salle de bains et revient
    // par le séjour ; le clic droit le ferme sur son premier point.
    QString diamètre;
    dialogues.tube = [&](Frm_TubesIdentification& d) {
        // Un clic sur le diamètre propose le suivant de la liste des tubes : le premier
        // tube après « Automatique ».
        for (int i = 0; i < 3 && d.diametre()->text() == QStringLiteral("Automatique"); ++i)
            QTest::mouseClick(d.diametre(), Qt::LeftButton);
        diamètre = d.diametre()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    const auto traceTube = [&](const QList<QPointF>& points) {
        f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
        for (const QPointF& p : points)
            f.clic(p.x(), p.y());
        f.clic(points.last().x(), points.last().y(), Qt::RightButton);
    };
    traceTube({QPointF(60, 60), QPointF(760, 60), QPointF(760, 160), QPointF(500, 160), QPointF(500, 240),
               QPointF(760, 240), QPointF(760, 340), QPointF(60, 340)});
    ASSERT_EQ(dialogues.tubesMenés, 1);
    ASSERT_EQ(plan.NombreBoucles, 1);
    // Le séjour a ses deux boucles, entre l'aller et le retour de celle de la salle de
    // bains.
    traceTube({QPointF(100, 100), QPointF(360, 100), QPointF(360, 140), QPointF(100, 140), QPointF(100, 180),
               QPointF(360, 180)});
    traceTube({QPointF(100, 240), QPointF(360, 240), QPointF(360, 300), QPointF(100, 300)});
    ASSERT_EQ(dialogues.tubesMenés, 3);
    ASSERT_EQ(plan.NombreBoucles, 3);
    QApplication::processEvents();
    QToolButton* calcul = f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
    ASSERT_TRUE(calcul->isEnabled());

    // Le calcul des boucles ; les feuilles des boucles, telles que leurs onglets les
    // montrent.
    QList<Grille> feuilles;
    QStringList onglets;
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        for (int i = 0; i + 1 < r.onglets()->count(); ++i) {
            r.onglets()->setCurrentIndex(i);
            QApplication::processEvents();
            onglets << r.onglets()->tabText(i);
            feuilles << *r.vue(i)->grille();
        }
        r.close();
    };
    calcul->click();
    ASSERT_EQ(dialogues.résultatsMenés, 1);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    ASSERT_EQ(feuilles.size(), 3);
    EXPECT_EQ(onglets, (QStringList{"n° 1 (« Boucle 1 ») : " + SalleDeBains, "n° 2 (« Boucle 2 ») : Séjour",
                                    "n° 3 (« Boucle 3 ») : Séjour"}));
    const Grille& boucle = feuilles[0];
    EXPECT_EQ(boucle.texte(LigneDésignation, 1), SalleDeBains);

    // Trois tronçons : séjour, salle de bains, séjour.
    const QStringList pièces{boucle.texte(15, ColPièce), boucle.texte(16, ColPièce), boucle.texte(17, ColPièce),
                             boucle.texte(18, ColPièce)};
    ASSERT_EQ(pièces, (QStringList{"Séjour", SalleDeBains, "Séjour", ""}));
    EXPECT_EQ(boucle.texte(15, ColTa), QStringLiteral("20.00"));
    EXPECT_EQ(boucle.texte(16, ColTa), QStringLiteral("24.00"));
    EXPECT_EQ(boucle.texte(15, ColPlancher), Parquet);
    EXPECT_EQ(boucle.texte(16, ColPlancher), CarrelageSousSol);
    EXPECT_EQ(boucle.texte(17, ColPlancher), Parquet);

    // Chaque tronçon : l'émission du modèle au débit que la feuille montre, sur sa longueur,
    // avec le plancher de sa pièce et sa température équivalente Ta × s + (1 − s) × Ta/s,
    // depuis la température où l'eau y entre : le départ pour le premier, la sortie du
    // précédent pour les autres ; l'eau en sort à entrée − E / (1.163 × débit).
    const QList<EnregistrementPlanchersIni> planchers =
        LitPlanchersIni(f.dossier.lit(QStringLiteral("Planchers.ini")));
    const std::optional<DonnéesTube> tube =
        CatalogueTubes::chargeDossierProgramme().tube(QStringLiteral("Polyéthylène"), boucle.texte(LigneTube, 9));
    ASSERT_NE(diamètre, QStringLiteral("Automatique"));
    ASSERT_EQ(boucle.texte(LigneTube, 9), diamètre);
    ASSERT_TRUE(tube.has_value());
    const float départ = float(NombreCase(boucle, LigneDépart, 1));
    const float débit = float(NombreCase(boucle, LigneDébit, 9));
    EXPECT_GT(départ, 24);
    QList<float> équivalentes, parts, longueurs, résistances;
    for (int l = 15; l <= 17; ++l) {
        SCOPED_TRACE(l);
        const EnregistrementPlanchersIni* p = TrouvePlancher(planchers, boucle.texte(l, ColPlancher));
        ASSERT_NE(p, nullptr);
        Grille couches = FeuilleCouchesBoucle(*p);
        CôtésCouches côtés;
        ASSERT_EQ(CalculRésistanceBoucle(couches, &côtés), IssueCouches::Calculé);
        const std::optional<float> pas = PasDuModèle(boucle.texte(l, ColPas));
        ASSERT_TRUE(pas.has_value());
        équivalentes << float(NombreCase(boucle, l, ColTa)) * côtés.s
                + (1 - côtés.s) * float(NombreCase(boucle, l, ColTaSous));
        parts << côtés.s;
        longueurs << float(NombreCase(boucle, l, ColLongueur));
        résistances << RésistanceTronçon(côtés, *tube, *pas);
    }
    // Les émissions des trois tronçons, l'eau partant à T.
    const auto émissions = [&](float T) {
        QList<float> e;
        float entrée = T;
        for (int i = 0; i < 3; ++i) {
            e << ÉmissionTronçon(débit, entrée - équivalentes[i], longueurs[i], résistances[i]);
            entrée -= e.last() / (1.163f * débit);
        }
        return e;
    };
    const QList<float> E = émissions(départ);
    float entrée = départ;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(15 + i);
        const int l = 15 + i;
        EXPECT_EQ(boucle.texte(l, ColÉmTotale), TexteMasque(E[i], MasqueÉmissionTronçon));
        EXPECT_EQ(boucle.texte(l, ColÉmHaute), TexteMasque(parts[i] * E[i], MasqueÉmissionTronçon));
        // Le tronçon ne donne pas plus que ce que l'eau porte au-dessus de sa température
        // équivalente, et l'eau n'en sort pas plus froide.
        EXPECT_LE(E[i], 1.163f * débit * (entrée - équivalentes[i]));
        entrée -= E[i] / (1.163f * débit);
        EXPECT_EQ(boucle.texte(l, ColSortie), TexteMasque(entrée, "##0.00"));
        EXPECT_GE(NombreCase(boucle, l, ColSortie), double(équivalentes[i]) - 0.005);
        if (i > 0) {
            EXPECT_EQ(boucle.texte(l, ColEntrée), boucle.texte(l - 1, ColSortie));
        }
    }
    const QList<float> à1DegréDePlus = émissions(départ + 1);
    // Les deux pièces n'ont ni la même température équivalente ni le même partage.
    EXPECT_GT(équivalentes[1] - équivalentes[0], 1.0f);
    EXPECT_NE(parts[1], parts[0]);

    // La température de départ est cherchée sur la salle de bains, dans ses propres
    // conditions : la plus haute, par degré depuis 50 °C, à laquelle son plancher ne donne
    // pas plus que ses déperditions.
    const double pertes = NombreCase(boucle, LigneDéperditions, 1);
    EXPECT_EQ(pertes, 650);
    EXPECT_LT(départ, 50);
    EXPECT_EQ(débit, 300);
    EXPECT_LE(NombreCase(boucle, 16, ColÉmHaute), pertes);
    EXPECT_GT(parts[1] * à1DegréDePlus[1], pertes);
    // Son bilan : son émission vers le haut, et ce qui manque à ses déperditions.
    EXPECT_EQ(boucle.texte(LigneÉmissionPlancher, 1), boucle.texte(16, ColÉmHaute));
    EXPECT_EQ(NombreCase(boucle, LigneDéficit, 1), pertes - NombreCase(boucle, 16, ColÉmHaute));

    // Le séjour reçoit l'aller et le retour de la boucle de la salle de bains et ses deux
    // boucles ; chacune de ses feuilles dit sa part sous ce nom, les apports des deux
    // autres, et le déficit de la pièce qui les compte toutes : le même sur les deux
    // feuilles, ses déperditions moins chaque émission vers le haut que les tronçons de
    // toutes les feuilles montrent dans le séjour.
    const auto émissionDansLeSéjour = [](const Grille& f) {
        double e = 0;
        for (int l = 15; !f.texte(l, ColPièce).isEmpty(); ++l)
            if (f.texte(l, ColPièce) == QStringLiteral("Séjour"))
                e += NombreCase(f, l, ColÉmHaute);
        return e;
    };
    const double reçue = émissionDansLeSéjour(feuilles[0]) + émissionDansLeSéjour(feuilles[1])
        + émissionDansLeSéjour(feuilles[2]);
    EXPECT_GT(émissionDansLeSéjour(feuilles[0]), 0);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const Grille& séjour = feuilles[i];
        EXPECT_EQ(séjour.texte(LigneDésignation, 1), QStringLiteral("Séjour"));
        EXPECT_EQ(séjour.texte(LigneApportsTubes, 0), QStringLiteral("Apports des autres boucles (W) : "));
        EXPECT_EQ(séjour.texte(LigneÉmissionPlancher, 0), QStringLiteral("Part de la boucle (W) : "));
        EXPECT_EQ(séjour.texte(LigneDéficit, 0), QStringLiteral("Déficit de la pièce (W) : "));
        const double part = émissionDansLeSéjour(séjour);
        EXPECT_GT(part, 0);
        EXPECT_EQ(NombreCase(séjour, LigneÉmissionPlancher, 1), part);
        EXPECT_EQ(NombreCase(séjour, LigneApportsTubes, 1), reçue - part);
        EXPECT_EQ(NombreCase(séjour, LigneDéficit, 1), 1500 - reçue);
    }
    // Le séjour n'est pas couvert : aucune feuille ne montre de marque « OK ».
    EXPECT_GT(1500 - reçue, 0);
    for (const Grille& feuille : feuilles)
        for (int l = 0; l <= LigneDéficit; ++l)
            for (int c = 0; c < feuille.colonnes(); ++c)
                EXPECT_NE(feuille.texte(l, c).trimmed(), QStringLiteral("OK")) << l << ", " << c;
}

// La fenêtre des types de plancher, ouverte par le « + » du dialogue d'une pièce tracée :
// la liste des matériaux d'une couche, ouverte par un clic sur le matériau ou par Bas sur
// l'épaisseur de la couche au-dessus, se ferme par Échap sans rien changer ; la fenêtre
// reste ouverte. Les touches vont où le focus est, comme au clavier.
TEST(FenêtreTypesPlancher, ÉchapDansLaListeDesMatériaux)
{
    using namespace FeuilleCouches;
    FenêtreCanevasEssai f(SiteBrest);
    MèneDialogues dialogues;
    QTest::mouseClick(Case(f.fenêtre, "Check1"), Qt::LeftButton);
    ASSERT_TRUE(Case(f.fenêtre, "Check1")->isChecked());

    const auto touche = [](QWidget& fenêtre, Qt::Key t) {
        QApplication::setActiveWindow(&fenêtre);
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr);
        QTest::keyClick(cible, t);
        QApplication::processEvents();
    };
    const struct {
        const char* geste;
        int ligne, colonne; // la case cliquée
        bool bas;           // puis Bas
        int couche;         // la couche dont la liste s'ouvre
        const char* matériau;
    } cas[] = {
        {"clic sur le matériau", 10, 1, false, 10, "Chape ciment"},
        {"Bas sur l'épaisseur", 6, 2, true, 7, "Mortier de pose"},
    };
    int menés = 0;
    dialogues.planchers = [&](Frm_CalculsPlancher& fenêtre) {
        const auto fermeture = qScopeGuard([&] {
            if (fenêtre.isVisible())
                fenêtre.boutonValider()->click();
        });
        ++menés;
        const QList<QTreeWidgetItem*> trouvés =
            fenêtre.arbre()->findItems(Carrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        fenêtre.arbre()->scrollToItem(trouvés.first());
        const QRect r = fenêtre.arbre()->visualItemRect(trouvés.first());
        QTest::mouseClick(fenêtre.arbre()->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
        trouvés.first()->setCheckState(0, Qt::Checked);
        const Grille& feuille = fenêtre.calculs().feuille;
        ASSERT_EQ(feuille.texte(6, ColonneMatériau), QStringLiteral("Carrelage céramique ou grès cérame"));
        for (const auto& c : cas) {
            SCOPED_TRACE(c.geste);
            QList<QStringList> avant = LignesCouches(feuille);
            ClicGrille(fenêtre.vue(GrillePlancher::Couches), c.ligne, c.colonne);
            if (c.bas)
                touche(fenêtre, Qt::Key_Down);
            ASSERT_TRUE(fenêtre.liste()->isVisible());
            EXPECT_EQ(fenêtre.liste()->currentText(), QString::fromUtf8(c.matériau));
            EXPECT_EQ(feuille.ligneCourante(), c.couche);
            touche(fenêtre, Qt::Key_Escape);
            EXPECT_TRUE(fenêtre.isVisible());
            EXPECT_FALSE(fenêtre.liste()->isVisible());
            EXPECT_EQ(feuille.texte(c.couche, ColonneMatériau), QString::fromUtf8(c.matériau));
            EXPECT_EQ(LignesCouches(feuille), avant);
        }
    };
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Salle à manger"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("1500"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), Carrelage);
    };
    TracePièce(f, 0, 0, 500, 400);
    EXPECT_EQ(dialogues.piècesMenées, 1);
    EXPECT_EQ(menés, 1);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_plancher_chauffant

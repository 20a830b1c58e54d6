// La barre d'outils après la fenêtre du calcul des boucles, dans la vraie fenêtre principale :
// une maison tracée comme on la trace (les murs extérieurs d'une seule chaîne), son séjour et
// une boucle de plancher chauffant, le calcul des boucles lancé par la barre d'outils et sa
// fenêtre fermée ; la barre revient entière, et le bouton du diagramme solaire ouvre sa
// fenêtre du premier coup, la barre restant active après elle.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "editor/barre_outils.h"
#include "heatloss/feuille_deperditions.h"
#include "identification/paroi_essai.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/disposition.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace essai_boussole_apres_boucles {

namespace {

using namespace DispositionPertes;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");

// Le dernier site de l'utilisateur, repris au démarrage : Saint-Pierre-d'Entremont, dans
// l'Isère, −12 °C de base.
void SiteEntremont(DossierEssai& dossier)
{
    Etude site;
    ConstruitFeuilleDéperditions(site.déperditions);
    Grille& f = site.déperditions.FeuilleDéperditions();
    const QString valeurs[] = {QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                               QStringLiteral("Saint-Pierre-d'Entremont"), QStringLiteral("1140"),
                               QStringLiteral("-12")};
    for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
        for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
            f.fixeTexte(l, c, valeurs[l - LigneRégion]);
    f.fixeTexte(LigneAltitude, ColonneDonnées, QStringLiteral("Saint-Pierre-d'Entremont;38380;5.85472;45.41444"));
    site.plan.communs.CompteurDémarrages = 4;
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ContenuDéperditionsIni(site));
}

QList<int> BoutonsActifs(const Frm_Principale& fenêtre)
{
    QList<int> actifs;
    for (const DescriptionBoutonBarre& b : DescriptionsBoutonsBarre())
        if (fenêtre.boutonBarre(b.bouton)->isEnabled())
            actifs << int(b.bouton);
    return actifs;
}

bool FichiersActifs(const Frm_Principale& fenêtre)
{
    for (const DescriptionBoutonFichier& b : BoutonsFichier())
        if (!fenêtre.boutonFichier(b.bouton)->isEnabled())
            return false;
    return true;
}

} // namespace

TEST(BoussoleApresLesBoucles, LaFenetreSOuvreEtLaBarreResteActive)
{
    FenêtreCanevasEssai f(SiteEntremont);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-12"));

    // « Plancher chauffant » coché à la souris.
    QCheckBox* plancher = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    ASSERT_TRUE(plancher->isChecked());

    // Les murs extérieurs, d'une seule chaîne autour de la maison de 10 m × 8 m.
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    const auto valide = [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
    for (int i = 0; i < 4; ++i)
        dialogues.murs << valide;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 800), QPointF(0, 800), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    ASSERT_EQ(plan.nombreObjets(), 4);

    // Le séjour, son type de plancher créé par le « + » de son dialogue. Tracé à 60 cm en
    // dedans des murs, plus loin qu'un mur n'est épais : il est sur aucun mur, sa perte se
    // tape, et aucun message ne dit que des murs passent près de lui.
    dialogues.planchers = CocheLePlancher(Carrelage);
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour"));
        Tape(p.boîte(6), QStringLiteral("20"));
        Tape(p.boîte(7), QStringLiteral("4250"));
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), Carrelage);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(60, 60);
    f.clic(940, 740, Qt::RightButton);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ASSERT_EQ(plan.nombreObjets(), 5);

    // Une boucle qui serpente dans le séjour.
    dialogues.tube = [&](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    for (const QPointF& p : {QPointF(80, 80), QPointF(920, 80), QPointF(920, 300), QPointF(80, 300),
                             QPointF(80, 520), QPointF(920, 520), QPointF(920, 720), QPointF(80, 720)})
        f.clic(p.x(), p.y());
    f.clic(80, 720, Qt::RightButton);
    ASSERT_EQ(dialogues.tubesMenés, 1);
    ASSERT_EQ(plan.NombreBoucles, 1);
    QApplication::processEvents();
    const QList<int> barre = BoutonsActifs(f.fenêtre);
    ASSERT_TRUE(barre.contains(int(BoutonBarre::CalculPlancher)));
    ASSERT_TRUE(barre.contains(int(BoutonBarre::Boussole)));

    // Le calcul des boucles, puis sa fenêtre fermée par sa case.
    QStringList onglets;
    dialogues.résultats = [&](Frm_CalculsBoucles& r) {
        for (int i = 0; i < r.onglets()->count(); ++i)
            onglets << r.onglets()->tabText(i);
        r.close();
    };
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::CalculPlancher), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(dialogues.résultatsMenés, 1);
    EXPECT_EQ(onglets, (QStringList{"n° 1 (« Boucle 1 ») : Séjour", "Récapitulation"}));

    // Le calcul fini, la barre revient telle qu'avant lui, les boutons du fichier aussi.
    EXPECT_EQ(BoutonsActifs(f.fenêtre), barre);
    EXPECT_TRUE(FichiersActifs(f.fenêtre));

    // Le bouton du diagramme solaire, pressé comme on le presse : la fenêtre se montre,
    // modale, du premier coup.
    auto* rose = f.fenêtre.findChild<Frm_RoseDesVents*>();
    ASSERT_NE(rose, nullptr);
    int roses = 0;
    bool montrée = false;
    dialogues.autre = [&](QWidget& w) {
        if (&w != rose)
            return false;
        ++roses;
        montrée = rose->isVisible() && QApplication::activeModalWidget() == rose && rose->width() > 0;
        rose->close();
        return true;
    };
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(roses, 1);
    EXPECT_TRUE(montrée);
    EXPECT_FALSE(rose->isVisible());
    // Après elle, la barre reste active.
    EXPECT_EQ(BoutonsActifs(f.fenêtre), barre);
    EXPECT_TRUE(FichiersActifs(f.fenêtre));

    // Une seconde pression l'ouvre encore.
    QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(roses, 2);
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boussole_apres_boucles

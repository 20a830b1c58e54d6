// Ce que les fenêtres montrent dit ce qui est, sur l'écran d'un portable (1366 × 768) et sur
// un écran de 1024 × 768, dans la vraie fenêtre principale menée comme une personne la mène :
// - la feuille des coefficients U rouverte après un passage par la recherche des parois
//   montre les parois qu'elle montrait, pas la fin blanche de la feuille ;
// - le calcul des boucles ne laisse pas sa fenêtre de progression derrière ses résultats ;
// - la commune choisie dans la fenêtre du site, la boîte d'aide de la fenêtre principale ne
//   dit plus qu'aucune perte n'est calculée ;
// - la fenêtre des types de plancher titre chaque colonne de ses grilles, ne couvre ni leurs
//   cases ni leurs barres de défilement, et deux planchers d'un même revêtement ne s'y lisent
//   pas de la même façon.

#include "../ui/feuille_u_essai.h"
#include "../ui/fenetres_contenu_reel.h"
#include "../ui/grille_proprietes_essai.h"
#include "../ui/mene_dialogues.h"
#include "../ui/murs_exterieurs_essai.h"
#include "../ui/site_essai.h"

#include "core/nombres.h"
#include "core/ui/infobulle_element_coupe.h"
#include "core/ui/zone_dessin.h"
#include "floorheating/feuille_couches_plancher.h"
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
#include <QRadioButton>
#include <QScrollBar>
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

// Le rectangle d'un contrôle dans l'écran.
QRect Écran(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Les titres d'une grille (sa ligne `titres`) que la personne ne lit pas : pour chaque
// colonne dont une case de `lignes` tient une valeur, un titre blanc ou coupé.
QStringList TitresManquants(VueGrille& vue, int titres, const QList<int>& lignes)
{
    const Grille& g = *vue.grille();
    QStringList manquants;
    for (int c = 0; c < g.colonnes(); ++c) {
        bool valeur = false;
        for (int l : lignes)
            valeur = valeur || !g.texte(l, c).trimmed().isEmpty();
        if (!valeur)
            continue;
        const QString titre = g.texte(titres, c);
        if (titre.trimmed().isEmpty())
            manquants << QStringLiteral("colonne %1 sans titre (« %2 » dessous)").arg(c).arg(g.texte(lignes.first(), c));
        else if (!vue.rectangleCellule(titres, c).isEmpty() && vue.texteÉcrit(titres, c) != titre)
            manquants << QStringLiteral("« %1 » écrit « %2 »").arg(titre, vue.texteÉcrit(titres, c));
    }
    return manquants;
}

// Les frères de l'arbre qui se lisent de la même façon, tels que l'arbre les écrit.
QStringList FrèresPareils(QTreeWidget& arbre)
{
    QStringList pareils;
    std::function<void(QTreeWidgetItem*)> parcourt = [&](QTreeWidgetItem* parent) {
        QHash<QString, QString> lus;
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* e = parent->child(i);
            const QString lu = TexteMontréÉlément(arbre, arbre.indexFromItem(e));
            if (lus.contains(lu))
                pareils << QStringLiteral("« %1 » et « %2 » se lisent « %3 »").arg(lus.value(lu), e->text(0), lu);
            lus.insert(lu, e->text(0));
            parcourt(e);
        }
    };
    parcourt(arbre.invisibleRootItem());
    return pareils;
}

} // namespace

// Une étude neuve : le premier mur extérieur tracé ouvre la feuille des coefficients U, sur
// les premières parois de la bibliothèque livrée. La recherche des parois y est ouverte,
// puis fermée par sa case (ou par « Valider » sur une paroi cochée, qui cache la feuille),
// et la feuille fermée par OK. Dans le dialogue du mur, « Bibliothèque générale » rouvre la
// feuille : elle montre les mêmes lignes que quand elle a été quittée, des parois lisibles,
// et une seule cellule choisie, pas la fin blanche de la feuille (la ligne 233 de 262 en
// haut, la colonne « Paroi » choisie d'un bloc).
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
            if (c.valider) {
                // « Valider » prend les parois cochées : la première des murs extérieurs,
                // cochée au clavier (Bas depuis le groupe, Espace).
                QTest::keyClick(recherche->arbre(), Qt::Key_Down);
                QTest::keyClick(recherche->arbre(), Qt::Key_Space);
                QTest::mouseClick(recherche->boutonValider(), Qt::LeftButton);
                if (recherche->isVisible()) {
                    ADD_FAILURE() << "la recherche reste ouverte après « Valider »";
                    recherche->close();
                }
            } else
                recherche->close();
            return true;
        };
        // La feuille ouverte par le premier mur : la recherche, puis OK.
        dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
            QTest::mouseClick(u.bouton(2), Qt::LeftButton);
            // Ce que la feuille montre en la quittant : la paroi cochée dans la recherche l'a
            // fait défiler jusqu'à elle ; la case de fermeture l'a rendue telle qu'elle était.
            premières = ParoisMontrées(u);
            hautPremière = u.feuille()->grille()->ligneHaut();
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
        EXPECT_EQ(r.onglets()->tabText(0), QStringLiteral("n° 1 (« Boucle 1 ») : Séjour"));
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

// La fenêtre des types de plancher ouverte comme une personne l'ouvre : « Plancher
// chauffant » coché, « Propriétés » de la salle à manger de la maison, le bouton des types
// de plancher de son dialogue ; un carrelage livré cliqué dans l'arbre.
// - « Calculs » : chaque colonne qui tient une valeur a un titre lisible entier (les
//   colonnes de calcul, 0.950, 12.50…, comprises) ; les options « Calculs » et « Schéma »
//   ne couvrent aucune case de la feuille des couches ;
// - « Schéma » : la coupe couvre les colonnes de calcul, titres compris, mais laisse les
//   barres de défilement de la feuille à la main ;
// - l'onglet « Composants » : le matériau, sa conductivité λ (W/m.K) et la source de la
//   valeur ont leur titre ;
// - l'arbre, rétréci sur un écran de 1024 × 768, ne montre jamais deux planchers d'un même
//   revêtement de la même façon (« Carr…SE 30 » deux fois) : la page à sa droite avait la
//   place de le laisser plus large.
TEST(TextesJustes, TypesDePlancherTitresCoupeEtArbre)
{
    BancFenêtres b;
    b.fenêtre.showMaximized();
    QApplication::processEvents();
    QCheckBox* plancher = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancher, nullptr);
    QTest::mouseClick(plancher, Qt::LeftButton);
    MèneDialogues d;
    const QString carrelage = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
    d.pièce = [&](Frm_PiecesIdentification& p) {
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), carrelage);
    };
    bool vue = false;
    d.planchers = [&](Frm_CalculsPlancher& t) {
        vue = true;
        QApplication::processEvents();
        QTreeWidget* arbre = t.arbre();
        EXPECT_EQ(FrèresPareils(*arbre), QStringList());
        QTreeWidgetItem* choisi = arbre->findItems(carrelage, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(choisi, nullptr);
        arbre->scrollToItem(choisi);
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(choisi).center());
        QApplication::processEvents();

        // « Calculs » : les colonnes de calcul montrées, chacune sous son titre.
        VueGrille* feuille = t.vue(GrillePlancher::Couches);
        const Grille& f = *feuille->grille();
        ASSERT_EQ(f.texte(FeuilleCouches::LigneRéférence, FeuilleCouches::ColonneValeur), carrelage);
        QTest::mouseClick(t.optionCalculs(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(t.coupe()->isVisible());
        QList<int> couches;
        for (int l = FeuilleCouches::PremièreCouche; l <= FeuilleCouches::DernièreCouche; ++l)
            if (FeuilleCouches::EstLigneCouche(l))
                couches << l;
        EXPECT_EQ(f.texte(FeuilleCouches::PremièreCouche + 4, FeuilleCouches::ColonnePart), QStringLiteral("0.950"));
        EXPECT_EQ(TitresManquants(*feuille, FeuilleCouches::LigneTitres, couches), QStringList());
        QStringList couvertes;
        const QRect options = Écran(t.optionCalculs()->parentWidget());
        EXPECT_TRUE(t.optionCalculs()->isVisible());
        for (int l = FeuilleCouches::LigneTitres; l <= FeuilleCouches::DernièreCouche; ++l)
            for (int c = 0; c < f.colonnes(); ++c) {
                const QRect r = feuille->rectangleCellule(l, c).intersected(feuille->zoneCellules());
                if (!r.isEmpty() && QRect(feuille->mapToGlobal(r.topLeft()), r.size()).intersects(options))
                    couvertes << QStringLiteral("[%1, %2] « %3 »").arg(l).arg(c).arg(f.texte(l, c));
            }
        EXPECT_EQ(couvertes, QStringList());

        // « Schéma » : la coupe sur les colonnes de calcul, jamais sur les barres de la feuille.
        QTest::mouseClick(t.optionSchéma(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(t.coupe()->isVisible());
        const QRect coupe = Écran(t.coupe());
        for (const QScrollBar* barre : feuille->findChildren<QScrollBar*>()) {
            if (barre->isVisible()) {
                EXPECT_FALSE(Écran(barre).intersects(coupe))
                    << (barre->orientation() == Qt::Vertical ? "barre verticale" : "barre horizontale");
            }
        }
        const QRect part = feuille->rectangleCellule(FeuilleCouches::LigneTitres, FeuilleCouches::ColonnePart)
                               .intersected(feuille->zoneCellules());
        if (!part.isEmpty()) {
            EXPECT_TRUE(coupe.contains(feuille->mapToGlobal(part.center())));
        }

        // Les composants : chaque colonne sous son titre.
        t.onglets()->setCurrentIndex(1);
        QApplication::processEvents();
        VueGrille* recueil = t.vue(GrillePlancher::Recueil);
        const Grille& r = *recueil->grille();
        ASSERT_EQ(r.lignesFixes(), 1);
        EXPECT_EQ(TitresManquants(*recueil, 0, {1, 2, 3}), QStringList());
        EXPECT_TRUE(r.texte(0, 1).contains(QStringLiteral("(W/m.K)"))) << r.texte(0, 1).toStdString();
        for (const QScrollBar* barre : recueil->findChildren<QScrollBar*>()) {
            if (barre->isVisible()) {
                EXPECT_TRUE(Écran(t.onglets()).contains(Écran(barre))) << "barre du recueil hors des onglets";
            }
        }
        EXPECT_FALSE(Écran(t.onglets()).intersects(Écran(t.aide())));
        t.onglets()->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(FrèresPareils(*arbre), QStringList());

        choisi->setCheckState(0, Qt::Checked);
        QTest::mouseClick(t.boutonValider(), Qt::LeftButton);
    };
    b.principal.propriétésDe(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
    EXPECT_TRUE(vue);
    EXPECT_EQ(d.planchersMenés, 1);
    EXPECT_TRUE(d.autres.isEmpty()) << d.autres.join(u'\n').toStdString();
}

} // namespace essai_textes_justes

// Chaque fenêtre d'une étude sur l'écran le plus courant des portables, 1366 × 768, avec
// les cadres des fenêtres (ecran_portable.json) : le cadre de chaque fenêtre tient dans la
// zone utile de l'écran (sa barre de titre et sa case de fermeture comprises), chacun de
// ses boutons, cases, listes, boîtes, onglets, grilles et barres de défilement est tout
// entier à l'écran ou dans une zone qui défile et qui l'est, et ses textes se lisent
// entiers (le détecteur des textes coupés, qui note aussi une fenêtre plus grande que
// l'écran). Les fenêtres des deux programmes sur leur contenu représentatif et sur le
// contenu réel des données livrées, puis une étude menée par une personne dans la vraie
// fenêtre principale agrandie : la feuille des coefficients U et ses sélecteurs, le dialogue
// d'un mur et la bibliothèque des ponts thermiques, le dialogue d'une pièce et les types de
// plancher chauffant, la fenêtre des déperditions, le site, le coefficient b, le
// paramétrage, la rose des vents, la boîte des fichiers et le calcul des boucles, deux
// boucles dans une même pièce.
//
// Les mêmes cas tournent aussi sur un écran de 1024 × 768 (ecran_1024.json) : chaque
// fenêtre y tient et tout s'y atteint, au besoin par une zone qui défile ; les textes n'y
// sont lus que sur l'écran du portable.

#include "../ui/feuille_u_essai.h"
#include "../ui/murs_exterieurs_essai.h"
#include "../ui/fenetres_contenu_reel.h"
#include "../ui/parois_livrees_essai.h"
#include "../ui/ponts_essai.h"
#include "../ui/site_essai.h"

#include "commun/controles_a_portee.h"
#include "commun/largeur_titre.h"
#include "commun/textes_coupes.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/ui/genre_fenetre.h"
#include "heatloss/ui/frm_calculb.h"
#include "mainwindow/commandes_fichier.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"
#include "mainwindow/ui/frm_parametrage.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "sunpath/ui/frm_rose_des_vents.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace essai_ecran_portable {

// Sur l'écran du portable (1366 pixels de large au moins), les textes se lisent aussi.
bool TextesÀLire()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() >= 1366;
}

// Ce que la personne ne peut pas atteindre ou lire dans la fenêtre montrée.
QString Défauts(QWidget& fenêtre)
{
    QApplication::processEvents();
    QStringList défauts = HorsDePortée(fenêtre);
    if (TextesÀLire())
        for (const TexteCoupé& t : TextesCoupés(&fenêtre))
            défauts << TexteTexteCoupé(t);
    défauts.removeDuplicates();
    return défauts.join(QStringLiteral("\n  "));
}

// La fenêtre montrée porte ce titre, et sa barre de titre l'écrit entier : elle est au moins
// aussi large qu'une barre de titre courante le demande ; elle tient dans l'écran, tout s'y
// atteint et s'y lit.
void ExamineLeTitreEntier(QWidget& fenêtre, const QString& titre)
{
    QApplication::processEvents();
    EXPECT_EQ(fenêtre.windowTitle(), titre);
    EXPECT_GE(fenêtre.width(), LargeurTitreVoulue(fenêtre)) << titre.toStdString();
    EXPECT_TRUE(fenêtre.screen()->availableGeometry().contains(fenêtre.frameGeometry()))
        << fenêtre.frameGeometry().width() << " × " << fenêtre.frameGeometry().height();
    EXPECT_EQ(Défauts(fenêtre), QString());
}

TEST(FenetresEcranPortable, ChaqueFenetreDesDeuxProgrammesTientEtSeManie)
{
    const auto examine = [](const char* nom, const auto& ouvre) {
        SCOPED_TRACE(nom);
        BancFenêtres banc;
        int examens = 0;
        ouvre(banc, [&](QWidget& fenêtre) {
            ++examens;
            EXPECT_EQ(Défauts(fenêtre), QString()) << nom;
        });
        EXPECT_GT(examens, 0) << nom << " : la fenêtre ne s'est pas montrée";
    };
    for (const FenêtreDeProgramme& f : FenêtresDesProgrammes())
        examine(f.nom, f.ouvre);
    for (const FenêtreAuContenuRéel& f : FenêtresAuContenuRéel())
        examine(f.nom, f.ouvre);
}

// La fenêtre PVC livrée : un clic droit sur ses profils ouvre le choix des menuiseries.
const QString FenêtrePVC = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                          "4/16/4 argon faible émissivité, intercalaire métallique");

// Une étude menée dans la vraie fenêtre principale agrandie, comme le programme s'ouvre :
// chaque fenêtre qu'elle ouvre est examinée pendant qu'elle est montrée, puis fermée.
TEST(FenetresEcranPortable, UneEtudeDansLaFenetrePrincipaleAgrandie)
{
    BancFenêtres b;
    b.fenêtre.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(b.fenêtre.isMaximized());
    QStringList vues;
    const auto examine = [&](QWidget& w) {
        const QString nom = QString::fromLatin1(w.metaObject()->className());
        vues << nom;
        EXPECT_EQ(Défauts(w), QString()) << nom.toStdString();
    };

    // La fenêtre principale, la pièce choisie et le plancher chauffant coché.
    b.principal.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
    auto* plancherChauffant = b.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    examine(b.fenêtre);

    MèneDialogues d;
    // Les fenêtres ouvertes depuis une autre : examinées, puis fermées sans rien choisir
    // (le calcul d'une résistance superficielle validé, la condensation suit).
    d.autre = [&](QWidget& w) {
        examine(w);
        if (auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w))
            QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
        else if (auto* boîte = qobject_cast<QFileDialog*>(&w))
            boîte->reject();
        else
            w.close();
        return true;
    };

    // La feuille des coefficients U par son bouton, et ses sélecteurs sur le mur livré en
    // blocs pleins et la fenêtre PVC : la résistance superficielle (puis la condensation),
    // le catalogue des composants, les menuiseries, la recherche de parois.
    d.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        examine(u);
        const int r = MontreMurBlocsPleins(u);
        if (r > 0) {
            for (const auto& [ligne, colonne] : {std::pair{r, int(ColonneU::RésistanceSuperficielle)},
                                                 std::pair{r + MurBlocs::Laine, int(ColonneU::Composant)}}) {
                ClicGrille(u.feuille(), ligne, colonne);
                ClicGrille(u.feuille(), ligne, colonne, Qt::RightButton);
            }
        }
        const int pvc = LigneDuBloc(*u.feuille()->grille(), FenêtrePVC);
        EXPECT_GT(pvc, 0);
        if (pvc > 0) {
            ClicGrille(u.feuille(), pvc, ColonneU::RésistanceSuperficielle);
            ClicGrille(u.feuille(), pvc, ColonneU::RésistanceSuperficielle, Qt::RightButton);
        }
        QTest::mouseClick(u.bouton(2), Qt::LeftButton);
        u.close();
    };
    b.fenêtre.boutonBibliothèqueParois()->click();
    EXPECT_EQ(d.bibliothèquesMenées, 1);

    // Le dialogue du mur par « Propriétés », et la bibliothèque des ponts thermiques par
    // un clic droit sur sa grille des ponts.
    d.murs << [&](Frm_ParoiExtSelection& m) {
        examine(m);
        ClicDroit(m.grillePonts(), 1);
        QTest::mouseClick(m.valider(), Qt::LeftButton);
    };
    b.principal.propriétésDe(350, 200);
    EXPECT_EQ(d.mursMenés, 1);

    // Le dialogue de la pièce par « Propriétés », et les types de plancher chauffant par
    // son bouton.
    // Un carrelage livré coché et validé ; la pièce le prend.
    const QString carrelage = QStringLiteral("Carrelage 10 - chape anhydrite 45 - PSE 30");
    d.pièce = [&](Frm_PiecesIdentification& p) {
        examine(p);
        EXPECT_TRUE(p.boutonTypesPlancher()->isVisible());
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), carrelage);
    };
    d.planchers = [&](Frm_CalculsPlancher& t) {
        examine(t);
        const QList<QTreeWidgetItem*> trouvés = t.arbre()->findItems(carrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        trouvés.first()->setCheckState(0, Qt::Checked);
        QTest::mouseClick(t.boutonValider(), Qt::LeftButton);
    };
    b.principal.propriétésDe(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
    EXPECT_EQ(d.piècesMenées, 1);
    EXPECT_EQ(d.planchersMenés, 1);

    // La fenêtre des déperditions par le menu de la grille des propriétés ; le site ; le
    // coefficient b ; le paramétrage par son bouton ; la rose des vents par la barre.
    d.pertes = [&](Frm_Deperditions& p) {
        examine(p);
        p.close();
    };
    d.site = [&](Frm_SiteEtude& s) {
        examine(s);
        s.close();
    };
    b.principal.clic(DansLeSéjourDeLaMaison.x(), DansLeSéjourDeLaMaison.y());
    b.principal.pertesParLaGrille();
    EXPECT_EQ(d.pertesMenées, 1);
    b.fenêtre.montreSiteEtude();
    b.fenêtre.montreCoefficientsB();
    b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    b.fenêtre.boutonBarre(BoutonBarre::Boussole)->click();
    QApplication::processEvents();

    // Le calcul des boucles d'une maison par la barre : le séjour et cuisine a deux boucles.
    BouclesDUneMaison(b);
    d.résultats = [&](Frm_CalculsBoucles& c) {
        EXPECT_EQ(c.résultats().résolues.size(), 5);
        ExamineChaqueOnglet(c, c.onglets(), examine);
        c.close();
    };
    b.fenêtre.boutonBarre(BoutonBarre::CalculPlancher)->click();
    QApplication::processEvents();
    EXPECT_EQ(d.résultatsMenés, 1);

    // La boîte des fichiers de Qt : « Charger un dessin », le dessin en cours non enregistré.
    DemandeFichierQt dialoguesQt(&b.fenêtre);
    FichierDessinEssai fichier(b.fenêtre.logique(), dialoguesQt);
    b.messages.prévoit(RéponseMessage::Non);
    b.fenêtre.boutonFichier(BoutonFichier::ChargerDessin)->click();
    QApplication::processEvents();

    for (const char* fenêtre :
         {"Frm_Principale", "Frm_Coefficient_U_Calcul", "Frm_ResistanceSuperficielle", "Frm_Condensation",
          "Frm_Composants", "Frm_UVitrages_1", "Frm_Recherche", "Frm_ParoiExtSelection", "Frm_PontsThermiques",
          "Frm_PiecesIdentification", "Frm_CalculsPlancher", "Frm_Deperditions", "Frm_SiteEtude", "Frm_Calculb",
          "Frm_Parametrage", "Frm_RoseDesVents", "Frm_CalculsBoucles", "QFileDialog"})
        EXPECT_TRUE(vues.contains(QString::fromLatin1(fenêtre))) << fenêtre << " : " << vues.join(u' ').toStdString();
    EXPECT_TRUE(d.autres.isEmpty()) << d.autres.join(u'\n').toStdString();
}

// Le cadre d'une fenêtre montrée tel que le gestionnaire de fenêtres l'a posé, une fois
// qu'il ne bouge plus ; « (x, y) l × h ».
QString PlaceDuCadre(const QWidget& d)
{
    const QRect cadre = d.windowHandle()->frameGeometry();
    return QStringLiteral("(%1, %2) %3 × %4").arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height());
}

// Sous un gestionnaire de fenêtres (sa barre de titre de `barreTitre` pixels), attend que le
// cadre de la fenêtre montrée soit connu et ne bouge plus : un gestionnaire lent sert les
// demandes de place longtemps après l'affichage, et la place finale peut être hors de
// l'écran après avoir été dedans. Sans gestionnaire, rien à attendre.
void AttendsLaPlaceFinale(const QWidget& d, int barreTitre)
{
    if (barreTitre == 0)
        return;
    (void)QTest::qWaitFor([&] { return d.windowHandle()->frameMargins().top() == barreTitre; }, 2000);
    QRect avant = d.windowHandle()->frameGeometry();
    QElapsedTimer immobile, total;
    immobile.start();
    total.start();
    while (immobile.elapsed() < 600 && total.elapsed() < 5000) {
        QTest::qWait(25);
        const QRect cadre = d.windowHandle()->frameGeometry();
        if (cadre != avant) {
            avant = cadre;
            immobile.restart();
        }
    }
}

// Les murs extérieurs d'une maison tracés en une chaîne dans la fenêtre principale
// agrandie, la maison au milieu du canevas : le dialogue de chaque mur, qui s'ouvre à côté
// du mur, est tout entier sur l'écran, barre de titre et bords compris (le troisième mur, en
// bas de la maison, met le dialogue contre le bas de l'écran). Puis le même dialogue remontré
// comme une étude le remontre : une cloison de deux segments tracée, chaque mur et chaque
// segment choisi puis « Propriétés », et dans un nouveau dessin de deux murs, le dialogue du
// mur 2 ouvert trois fois par « Propriétés », fermé par « Valider » ou par sa case de
// fermeture. Sous un gestionnaire de fenêtres de bureau (sous_gestionnaire_fenetres.sh, qui
// donne la hauteur de sa barre de titre par OMBRELIS_BARRE_TITRE), le cadre n'est connu
// qu'une fois le dialogue montré, il se perd quand le dialogue se cache, le gestionnaire peut
// lire la place demandée comme celle du cadre, et un gestionnaire lent montre d'abord le
// dialogue au coin de l'écran, sa place lue (0, 0), avant de servir les demandes ; le
// dialogue y est suivi jusqu'à ce que sa place ne change plus.
TEST(FenetresEcranPortable, DialoguesDesMursDUneChaineTenusSurLEcran)
{
    const int barreTitre = qEnvironmentVariableIntValue("OMBRELIS_BARRE_TITRE");
    FenêtreCanevasEssai f;
    f.fenêtre.showMaximized();
    QApplication::processEvents();
    MèneDialogues dialogues;
    QStringList places;
    QString geste;
    const auto examine = [&](Frm_ParoiExtSelection& d) {
        AttendsLaPlaceFinale(d, barreTitre);
        const QRect zone = ZoneUtile(d);
        const QRect cadre = d.windowHandle()->frameGeometry();
        places << geste + QStringLiteral(" ") + PlaceDuCadre(d);
        EXPECT_TRUE(zone.contains(cadre)) << "dialogue " << places.size() << ", " << places.last().toStdString()
                                          << " : hors de la zone " << zone.width() << " × " << zone.height();
        if (barreTitre > 0) {
            EXPECT_EQ(d.windowHandle()->frameMargins().top(), barreTitre) << places.last().toStdString();
        }
    };
    geste = QStringLiteral("tracé");
    TraceLesMursExtérieurs(f, dialogues, QPointF(0, 2000), examine);
    EXPECT_EQ(places.size(), 4) << places.join(u'|').toStdString();

    // Une cloison de deux segments dans la maison : un dialogue par segment.
    const auto valide = [&](Frm_ParoiExtSelection& d) {
        examine(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    geste = QStringLiteral("cloison");
    // Le premier segment de la cloison, puis le premier mur du nouveau dessin, ouvrent la
    // feuille des coefficients U, pour un type de cloison, puis de mur, du projet.
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        ChoisitPourLeProjet(u.feuille(), {MurBlocsPleins});
        u.close();
    };
    // Deux segments tracés d'un bouton de la barre, de clic en clic, le dernier point
    // cliqué aussi du bouton droit.
    const auto traceDeuxSegments = [&](BoutonBarre bouton, const QList<QPointF>& points) {
        dialogues.murs << valide << valide;
        f.fenêtre.boutonBarre(bouton)->click();
        for (const QPointF& p : points)
            f.clic(p.x(), p.y());
        f.clic(points.last().x(), points.last().y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
    };
    traceDeuxSegments(BoutonBarre::Cloison, {QPointF(400, 2000), QPointF(400, 2500), QPointF(1000, 2500)});
    ASSERT_EQ(f.étude.plan.nombreObjets(), 6);
    EXPECT_EQ(places.size(), 6) << places.join(u'|').toStdString();

    // Chaque mur et chaque segment de la cloison choisi, puis « Propriétés ».
    for (const QPointF& p : {QPointF(500, 2000), QPointF(1000, 2200), QPointF(700, 2800), QPointF(0, 2400),
                             QPointF(400, 2300), QPointF(700, 2500)}) {
        geste = QStringLiteral("Propriétés (%1, %2)").arg(p.x()).arg(p.y());
        dialogues.murs << valide;
        f.propriétésDe(p.x(), p.y());
    }
    EXPECT_EQ(places.size(), 12) << places.join(u'|').toStdString();

    // Un nouveau dessin de deux murs : le dialogue du mur 2 trois fois, fermé par « Valider »,
    // par sa case de fermeture, puis par « Valider ».
    f.messages.prévoit(RéponseMessage::Non);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::NouveauDessin), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.étude.plan.nombreObjets(), 0);
    f.étude.plan.vue.fixeZoom(3);
    f.étude.plan.vue.DéfilementH = 300;
    f.étude.plan.vue.DéfilementV = 300;
    f.fenêtre.logique().Redessine();
    geste = QStringLiteral("nouveau dessin");
    traceDeuxSegments(BoutonBarre::MurExtérieur, {QPointF(0, 2000), QPointF(600, 2000), QPointF(600, 2400)});
    ASSERT_EQ(f.étude.plan.nombreObjets(), 2);
    dialogues.bibliothèque = {};
    const auto ferme = [&](Frm_ParoiExtSelection& d) {
        examine(d);
        d.close();
    };
    const std::function<void(Frm_ParoiExtSelection&)> fins[] = {valide, ferme, valide};
    for (const auto& fin : fins) {
        geste = QStringLiteral("mur 2");
        dialogues.murs << fin;
        f.propriétésDe(600, 2200);
    }
    EXPECT_EQ(places.size(), 17) << places.join(u'|').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Le titre du diagramme solaire se lit entier dans sa barre de titre sur l'écran du
// portable, quel que soit le site de l'étude, dans une même session de la vraie fenêtre
// principale : le dernier site d'une version ancienne, la plus longue commune des données
// livrées (Saint-Remy-en-Bouzemont-Saint-Genest-et-Isson, Grand Est) sans ses coordonnées ;
// puis une commune au long nom choisie par « Site de l'étude… » ; puis un autre département
// choisi sans commune. La boussole de la barre d'outils ouvre le diagramme, à sa largeur
// d'ouverture, puis rétréci autant qu'il le permet : sa largeur laisse au titre la place
// qu'une barre de titre courante lui demande, la fenêtre tient dans l'écran, tout s'y
// atteint et s'y lit (les étiquettes du site qui disent ce que le titre ne dit pas, et celles
// qui disent la projection et le temps des heures).
TEST(FenetresEcranPortable, LeTitreDuDiagrammeSolaireSeLitEntier)
{
    using namespace CommunesAuxLongsNoms;
    const QString ancienne = QStringLiteral("Saint-Remy-en-Bouzemont-Saint-Genest-et-Isson");
    FenêtreCanevasEssai f([&](DossierEssai& d) {
        ÉcritLesFiches(d);
        ÉcritDernierSite(d,
                         {QStringLiteral("Grand Est"), QStringLiteral("Marne"), ancienne, QStringLiteral("106"),
                          QStringLiteral("-12")},
                         QString());
    });
    MèneDialogues dialogues;
    const struct {
        const char* site;
        std::function<void()> choisit;
        QString commune, latitude;
    } cas[] = {
        {"un dernier site ancien, sans les coordonnées de sa commune", {},
         ancienne + QStringLiteral(" : coordonnées manquantes"), QStringLiteral("Latitude supposée : 45° N")},
        {"une commune au long nom choisie par « Site de l'étude… »",
         [&] { ChoisitLeSite(f, dialogues, Région, Département, Commune); }, Commune,
         QStringLiteral("Latitude : 47.5° N")},
        {"un autre département choisi sans commune",
         [&] {
             dialogues.site = [](Frm_SiteEtude& s) {
                 Choisit(s.listeRégions(), AutreRégion);
                 Choisit(s.listeDépartements(), AutreDépartement);
                 s.close();
             };
             f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
             dialogues.site = {};
         },
         QStringLiteral("Aucun site choisi"), QStringLiteral("Latitude supposée : 45° N")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.site);
        if (c.choisit)
            c.choisit();
        f.messages.vide();
        int vues = 0;
        dialogues.autre = [&](QWidget& w) {
            auto* rose = qobject_cast<Frm_RoseDesVents*>(&w);
            if (!rose)
                return false;
            ++vues;
            EXPECT_EQ(rose->windowTitle(), QStringLiteral("Diagramme solaire, projection orthographique"));
            EXPECT_EQ(rose->étiquetteSite(0)->text(), c.commune);
            EXPECT_EQ(rose->étiquetteSite(2)->text(), c.latitude);
            for (const bool rétrécie : {false, true}) {
                SCOPED_TRACE(rétrécie ? "rétrécie" : "à l'ouverture");
                if (rétrécie) {
                    rose->resize(1, rose->height());
                    QApplication::processEvents();
                    EXPECT_EQ(rose->width(), rose->minimumWidth());
                }
                EXPECT_GE(rose->width(), LargeurTitreVoulue(*rose)) << rose->windowTitle().toStdString();
                EXPECT_EQ(Défauts(*rose), QString());
                // Ce qui est dessiné se lit entier dans l'image, au-dessus de la barre de
                // l'orientation : la projection et le temps des heures.
                const QRect image(0, 0, rose->image()->width(), rose->barreOrientation()->y());
                for (const auto& [i, texte] : {std::pair{0, QStringLiteral("Projection orthographique")},
                                               std::pair{1, QStringLiteral("Heures en heure solaire vraie")}}) {
                    const QLabel* mention = rose->mention(i);
                    EXPECT_EQ(mention->text(), texte);
                    EXPECT_TRUE(mention->isVisible());
                    EXPECT_TRUE(image.contains(mention->geometry())) << texte.toStdString();
                    EXPECT_GE(mention->width(), mention->fontMetrics().horizontalAdvance(texte)) << texte.toStdString();
                }
            }
            rose->close();
            return true;
        };
        QTest::mouseClick(f.fenêtre.boutonBarre(BoutonBarre::Boussole), Qt::LeftButton);
        QApplication::processEvents();
        dialogues.autre = {};
        EXPECT_EQ(vues, 1);
        EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La saisie des dimensions d'une menuiserie, ouverte comme on l'ouvre dans la vraie fenêtre
// principale (la feuille des coefficients U par son bouton, un bloc « Fen. Porte et
// Porte-fen. » posé sur une ligne vide) : sa barre de titre écrit son long titre entier, la
// fenêtre tient dans l'écran, tout s'y atteint et s'y lit.
TEST(FenetresEcranPortable, LeTitreDeLaSaisieDesMenuiseriesSeLitEntier)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    int vues = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* saisie = qobject_cast<Frm_FenetresSaisies*>(&w);
        if (!saisie)
            return false;
        ++vues;
        ExamineLeTitreEntier(*saisie, QStringLiteral(" Vestrane. Caractéristiques dimensionnelles des menuiseries."));
        saisie->reject();
        return true;
    };
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        PoseUneBaie(u);
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
    dialogues.autre = {};
    EXPECT_EQ(vues, 1);
}

// La distance à la mer, demandée comme une personne la fait demander dans la vraie fenêtre
// principale : « Site de l'étude… » du menu de la grille des propriétés, la région au plus
// long nom, un département côtier et sa commune choisis. Sa barre de titre écrit « Vestrane :
// Distance de la mer. » entier, la fenêtre tient dans l'écran, tout s'y atteint et s'y lit ;
// la distance tapée, « OK », corrige la température extérieure.
TEST(FenetresEcranPortable, LeTitreDeLaDistanceALaMerSeLitEntier)
{
    const QString région = QStringLiteral("Provence-Alpes-Côte d'Azur");
    const QString département = QStringLiteral("Alpes-Maritimes");
    const QString commune = QStringLiteral("Saint-Jean-Cap-Ferrat");
    FenêtreCanevasEssai f([&](DossierEssai& d) {
        ÉcritFicheMétéo(d, région + u'/' + département + u'/' + commune + QStringLiteral(".met"),
                        commune + QStringLiteral("\t06121\t06230\t06\t43.68389\t7.33\t10\tAlpes-Maritimes\t"
                                                 "Provence-Alpes-Côte d'Azur\t1500\r\n"));
    });
    MèneDialogues dialogues;
    int vues = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* distance = qobject_cast<Frm_DistanceMer*>(&w);
        if (!distance)
            return false;
        ++vues;
        ExamineLeTitreEntier(*distance, QStringLiteral(" Vestrane : Distance de la mer."));
        distance->boîte()->setText(QStringLiteral("2"));
        QTest::mouseClick(distance->boutonOk(), Qt::LeftButton);
        return true;
    };
    ChoisitLeSite(f, dialogues, région, département, commune);
    dialogues.autre = {};
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(f.étude.déperditions.commune().trimmed(), commune);
    // À moins de 3 km de la mer, dans les Alpes-Maritimes, la température de base est 0 °C.
    EXPECT_EQ(f.étude.déperditions.températureExtérieure().trimmed(), QStringLiteral("0"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Le lanceur ouvert comme son programme l'ouvre, chacun de ses trois onglets montré par un
// clic sur sa barre des onglets : la barre de titre écrit « Vestrane 2022. Calcul et mise au
// point des installations de chauffage à eau chaude. » entier, au départ et quand on le
// rétrécit autant qu'il le permet ; la fenêtre tient dans l'écran, tout s'y atteint et s'y
// lit.
TEST(FenetresEcranPortable, LeTitreDuLanceurSeLitEntierSurSesTroisOnglets)
{
    DossierEssai dossier;
    MessagesScriptés messages;
    QList<int> onglets;
    ParcourtLesOngletsDuLanceur(dossier, messages, [&](QWidget& lanceur, int onglet) {
        SCOPED_TRACE(onglet);
        onglets << onglet;
        const QSize départ = lanceur.size();
        for (const bool rétréci : {false, true}) {
            SCOPED_TRACE(rétréci ? "rétréci" : "au départ");
            if (rétréci) {
                lanceur.resize(1, lanceur.height());
                QApplication::processEvents();
                EXPECT_EQ(lanceur.width(), lanceur.minimumWidth());
            }
            ExamineLeTitreEntier(
                lanceur,
                QStringLiteral("Vestrane 2022. Calcul et mise au point des installations de chauffage à eau chaude."));
        }
        lanceur.resize(départ);
        QApplication::processEvents();
    });
    EXPECT_EQ(onglets, (QList<int>{0, 1, 2}));
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
}

} // namespace essai_ecran_portable

// Une étude de plancher chauffant à Rennes menée dans la vraie fenêtre principale, hors
// écran, comme une personne la fait : « Plancher chauffant » coché, sept pièces tracées à la
// souris, leur dialogue rempli (deux pas tapés, dont 0.12 m, que le calcul prend tel quel),
// puis huit boucles tracées, l'une
// tapée dans la boîte flottante (« 270° ; 1.5 m », Entrée, clic droit : un tube refermé sur
// lui-même par un demi-tour), une autre qui repart presque sur elle-même. Le calcul des
// boucles lancé de la barre d'outils, puis le dessin enregistré, un pas d'une pièce remplacé
// dans le fichier par un pas que le calcul ne prend pas (0.50 m, comme un dessin d'une autre
// version peut le garder),
// le dessin rouvert et calculé de nouveau. À chaque calcul, ce que la personne voit :
// - une boucle qu'on ne peut pas calculer est refusée par un message qui dit pourquoi et
//   où ; son onglet et sa ligne de la récapitulation la disent non calculée ; sa feuille ne
//   montre aucun chiffre calculé ; les autres boucles ne la comptent pas ; chaque total de la
//   récapitulation additionne les mêmes boucles ; le fichier de remise porte sa pièce comme
//   la récapitulation, ses émissions « aucune boucle calculée », et les mêmes totaux ;
// - une boucle qui passe deux fois dans sa pièce principale y chauffe ses deux surfaces ;
// - une boucle restée au débit le plus bas dit pourquoi, et sa surface est vérifiée ;
// - aucune longueur ni émission n'est négative ;
// - le demi-tour se dessine en demi-cercle, sans trait rouge hors de la maison ; le coude de
//   la boucle qui repart presque sur elle-même reste sur son tracé, dans le bureau ;
// - le dialogue de cette boucle ne montre aucune longueur négative et dit, en entier, ce que
//   le calcul dira d'elle ; le refus nomme son point par ce qui est à l'écran (numéro,
//   pièce, longueur tracée depuis le départ de la boucle) ;
// - le nom d'une boucle retapé d'un triple clic garde son diamètre « Automatique » ;
// - la ligne d'une boucle non calculée, dans la récapitulation, dit son nom et sa pièce ;
// - une pièce tracée dont le dialogue est fermé sans être validé, traversée par deux boucles :
//   « Le plancher n'est pas sélectionné » vient une fois, avec les boucles et la pièce.
// - le pas refusé d'une pièce que deux boucles traversent est dit une fois, avec les deux
//   boucles ; la feuille de chacune le garde, ne nommant qu'elle.

#include "../../floorheating/plan_boucles_essai.h"
#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "resultats_boucles_essai.h"
#include "commun/textes_coupes.h"
#include "site_essai.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recapitulation.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/fichier_dessin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QMap>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace essai_boucles_non_calculees {

namespace {

using namespace FeuilleBoucle;

const QString Carrelage = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");

struct PièceTracée {
    const char* nom;
    double x1, y1, x2, y2;
    const char* température;
    const char* pertes;
    const char* pas; // tapé dans « Pas de la grille (m) » ; vide : celui du paramétrage
};

// La maison, 12 m × 8 m : le séjour, la cuisine et la chambre 1 au nord, la chambre 2, la
// salle de bains, le cellier et le bureau au sud.
const PièceTracée Maison[] = {
    {"Séjour", 0, 0, 600, 400, "20", "1800", "0.15"},
    {"Cuisine", 600, 0, 900, 400, "20", "900", ""},
    {"Chambre 1", 900, 0, 1200, 400, "18", "700", "0,12"},
    {"Chambre 2", 0, 400, 400, 800, "18", "800", ""},
    {"Salle de bains", 400, 400, 600, 650, "24", "900", ""},
    {"Cellier", 600, 400, 900, 800, "15", "80", ""},
    {"Bureau", 900, 400, 1200, 800, "20", "600", ""},
};

// Les textes d'une ligne d'une grille, colonnes 0 à `dernière`.
QStringList Ligne(const Grille& g, int ligne, int dernière)
{
    QStringList t;
    for (int c = 0; c <= dernière; ++c)
        t << g.texte(ligne, c);
    return t;
}

using Résultats = essaiBoucles::RésultatsMontrés;
using essaiBoucles::CalculeLesBoucles;

// Le pointeur posé vers (x, y) pendant un tracé, puis « angle ; longueur » tapés dans la
// boîte flottante et Entrée.
void TapeUnCôté(FenêtreCanevasEssai& f, double x, double y, const QString& angle, const QString& longueur)
{
    QApplication::setActiveWindow(&f.fenêtre);
    f.souris(QEvent::MouseMove, f.pixel(x, y));
    QTest::qWait(250);
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    ASSERT_TRUE(boîte->isVisible());
    QTest::keyClick(boîte, Qt::Key_Right);
    QTest::keyClicks(boîte, angle);
    QTest::keyClick(boîte, Qt::Key_Right);
    QTest::keyClicks(boîte, longueur);
    QTest::keyClick(boîte, Qt::Key_Return);
    QApplication::processEvents();
}

// Les points du dernier objet tracé, en unités du plan.
QList<QPointF> PointsDuDernierObjet(const ModèlePlan& plan)
{
    int k = plan.IndiceObjetEnCours();
    while (k > 0 && plan.ObjetX1.at(k).texte().isEmpty())
        --k;
    const QList<double> x1 = LitListeCoordonnées(plan.ObjetX1.at(k).texte()),
                        y1 = LitListeCoordonnées(plan.ObjetY1.at(k).texte()),
                        x2 = LitListeCoordonnées(plan.ObjetX2.at(k).texte()),
                        y2 = LitListeCoordonnées(plan.ObjetY2.at(k).texte());
    QList<QPointF> points;
    for (int i = 0; i < x1.size(); ++i)
        points << QPointF(x1[i], y1[i]);
    if (!x2.isEmpty())
        points << QPointF(x2.last(), y2.last());
    return points;
}

// Aucun nombre négatif dans les longueurs et les émissions des feuilles et de la
// récapitulation.
void AucunChiffreNégatif(const Résultats& r)
{
    for (int i = 0; i + 1 < r.feuilles.size(); ++i) {
        const Grille& f = r.feuilles[i];
        for (int l = PremierTronçon; !f.texte(l, ColPièce).isEmpty(); ++l)
            for (int c : {ColLongueur, ColÉmHaute, ColÉmBasse, ColÉmTotale})
                EXPECT_GE(NombreCase(f, l, c), 0) << r.onglets[i].toStdString() << " " << l << ", " << c;
        for (int l : {LigneLongueur, LigneÉmissionTotale, LigneÉmissionHaute, LigneÉmissionBasse})
            EXPECT_GE(NombreCase(f, l, ColonneValeurDroite), 0) << r.onglets[i].toStdString() << " " << l;
    }
    const Grille& g = r.récapitulation();
    for (int l = Récapitulation::PremièrePièce; l < g.lignes(); ++l)
        for (int c = 2; c <= 7; ++c)
            EXPECT_GE(NombreCase(g, l, c), 0) << l << ", " << c;
}

// La récapitulation : chaque boucle non calculée marquée, chaque total qui additionne les
// lignes montrées des boucles calculées ; les deux totaux de Qh disent la même chose, comme
// ceux de Qb et de Qt ; le total des surfaces et des déperditions des pièces additionne
// toutes les lignes au-dessus de lui, celles des pièces qu'aucune boucle calculée ne
// chauffe comprises.
void RécapitulationCohérente(const Résultats& r, const QStringList& nonCalculées)
{
    const Grille& g = r.récapitulation();
    const int T = LigneTotalPièces(g);
    ASSERT_GT(T, 0);
    int TB = T + 4;
    while (TB < g.lignes() && g.texte(TB, 1) != QStringLiteral("Total : "))
        ++TB;
    ASSERT_LT(TB, g.lignes());
    ASSERT_EQ(TB - T - 4, r.feuilles.size() - 1);
    double sommes[8] = {};
    QStringList marquées;
    for (int l = T + 4; l < TB; ++l) {
        const int D = l - T - 4;
        const bool marquée = BoucleSansCalcul(g, l);
        if (marquée) {
            marquées << r.onglets[D];
            EXPECT_TRUE(r.onglets[D].contains(QStringLiteral("non calculée"))) << r.onglets[D].toStdString();
            // Son nom (chaque boucle garde celui que son dialogue lui a proposé, sauf les
            // deux premières, retapées) et sa pièce, celle de sa feuille.
            const QString nom = D == 0 ? QStringLiteral("Sejour nord")
                                : D == 1 ? QStringLiteral("Chambre 2 et sejour")
                                         : QStringLiteral("Boucle %1").arg(D + 1);
            for (int c = 3; c <= 9; ++c)
                EXPECT_EQ(g.texte(l, c), QStringLiteral("« %1 » : boucle non calculée").arg(nom)) << l << ", " << c;
            EXPECT_FALSE(g.texte(l, 1).trimmed().isEmpty()) << l;
            EXPECT_EQ(g.texte(l, 1), r.feuilles[D].texte(LigneDésignation, ColonneValeur));
        } else {
            EXPECT_FALSE(r.onglets[D].contains(QStringLiteral("non calculée"))) << r.onglets[D].toStdString();
            // La ligne d'une boucle calculée dit ce que sa feuille dit.
            EXPECT_EQ(g.texte(l, 3), r.feuilles[D].texte(LigneLongueur, ColonneValeurDroite));
            EXPECT_EQ(g.texte(l, 4), r.feuilles[D].texte(LigneÉmissionHaute, ColonneValeurDroite));
            EXPECT_EQ(g.texte(l, 7), r.feuilles[D].texte(LigneDébit, ColonneValeurDroite));
        }
        for (int c = 3; c <= 7; ++c)
            sommes[c] += NombreCase(g, l, c);
    }
    EXPECT_EQ(marquées, nonCalculées);
    EXPECT_NEAR(NombreCase(g, TB, 3), sommes[3], 0.006);
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(NombreCase(g, TB, c), sommes[c]) << c;
    double pièces[8] = {};
    for (int l = Récapitulation::PremièrePièce; l < T; ++l) {
        for (int c : {2, 4})
            pièces[c] += NombreCase(g, l, c);
        if (PièceSansBoucleCalculée(g, l))
            continue;
        for (int c = 5; c <= 7; ++c)
            pièces[c] += NombreCase(g, l, c);
    }
    EXPECT_NEAR(NombreCase(g, T, 2), pièces[2], 0.006);
    EXPECT_EQ(NombreCase(g, T, 4), pièces[4]);
    // Les pièces et les boucles comptent les mêmes émissions, celles que les tronçons des
    // boucles calculées montrent.
    for (int c = 5; c <= 7; ++c) {
        EXPECT_EQ(NombreCase(g, T, c), pièces[c]) << c;
        EXPECT_EQ(NombreCase(g, T, c), NombreCase(g, TB, c - 1)) << c;
    }
}

// Le dialogue des tubes tel qu'il se montre.
struct DialogueLu {
    QString longueur, refus;
    bool refusVisible = false;
    QString coupés; // textes coupés, fenêtre hors de l'écran
    bool boutonsSousLeRefus = false;
};

DialogueLu LitLeDialogue(Frm_TubesIdentification& d)
{
    DialogueLu l;
    l.longueur = d.longueur()->text();
    l.refus = d.refus()->text();
    l.refusVisible = d.refus()->isVisible();
    l.coupés = ListeTextesCoupés(TextesCoupés(&d) + FenêtreHorsDeLÉcran(&d));
    l.boutonsSousLeRefus = d.valider()->geometry().top() >= d.refus()->geometry().bottom()
                           && d.supprimer()->geometry().top() >= d.refus()->geometry().bottom()
                           && d.rect().contains(d.valider()->geometry()) && d.rect().contains(d.supprimer()->geometry());
    return l;
}

// Le dialogue d'une boucle que le calcul refuse pour `raison` : aucune longueur négative,
// ce que le calcul dira, en entier, les boutons dessous, rien de coupé, la fenêtre dans
// l'écran.
void DialogueDitLeRefus(const DialogueLu& d, const QString& raison)
{
    EXPECT_EQ(d.longueur, QStringLiteral("non calculable"));
    EXPECT_TRUE(d.refusVisible);
    EXPECT_EQ(d.refus, QStringLiteral("Cette boucle ne sera pas calculée : %1.").arg(raison));
    EXPECT_EQ(d.coupés, QString());
    EXPECT_TRUE(d.boutonsSousLeRefus);
}

// Les pixels rouges du canevas qui ne l'étaient pas dans `avant` : combien dans le
// rectangle du plan (x1, y1)–(x2, y2), combien dehors.
std::pair<int, int> RougeAjouté(FenêtreCanevasEssai& f, const QImage& avant, double x1, double y1, double x2, double y2)
{
    QApplication::processEvents();
    const QImage après = f.canevas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage jadis = avant.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(après.size(), jadis.size());
    const QPoint coin1 = f.pixel(x1, y1), coin2 = f.pixel(x2, y2);
    const auto rouge = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
    int dedans = 0, dehors = 0;
    for (int y = 0; y < std::min(après.height(), jadis.height()); ++y)
        for (int x = 0; x < std::min(après.width(), jadis.width()); ++x) {
            if (!rouge(reinterpret_cast<const QRgb*>(après.constScanLine(y))[x])
                || rouge(reinterpret_cast<const QRgb*>(jadis.constScanLine(y))[x]))
                continue;
            const bool là = x >= coin1.x() && y >= coin1.y() && x <= coin2.x() && y <= coin2.y();
            ++(là ? dedans : dehors);
        }
    return {dedans, dehors};
}

} // namespace

TEST(BouclesNonCalculées, ÉtudeDeRennesTracéeÀLaSouris)
{
    FenêtreCanevasEssai f(ÉcritSiteRennes);
    MèneDialogues dialogues;
    ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-4"));
    QCheckBox* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());

    // Les pièces, chacune tracée en rectangle (Ctrl) et son dialogue rempli ; le carrelage
    // est pris pour l'étude par le « + » du premier dialogue.
    dialogues.planchers = CocheLePlancher(Carrelage);
    for (const PièceTracée& p : Maison) {
        dialogues.pièces << [&p](Frm_PiecesIdentification& d) {
            Tape(d.nom()->lineEdit(), QString::fromUtf8(p.nom));
            Tape(d.boîte(6), QString::fromUtf8(p.température));
            Tape(d.boîte(7), QString::fromUtf8(p.pertes));
            if (*p.pas) {
                Tape(d.boîte(1), QString::fromUtf8(p.pas));
                QTest::keyClick(d.boîte(1), Qt::Key_Tab);
            }
            if (d.typePlancher()->findText(Carrelage) < 0)
                QTest::mouseClick(d.boutonTypesPlancher(), Qt::LeftButton);
            Choisit(d.typePlancher(), Carrelage);
        };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.x1, p.y1);
        f.clic(p.x2, p.y2, Qt::RightButton);
    }
    ASSERT_EQ(dialogues.piècesMenées, 7);
    ASSERT_EQ(dialogues.planchersMenés, 1);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Les boucles : chaque tube validé sous le nom que son dialogue propose, sauf les deux
    // premières, dont le nom est retapé après un triple clic dans sa boîte : leur diamètre
    // reste « Automatique ». Les dialogues des boucles 8 et 11 sont lus tels qu'ils se
    // montrent.
    QMap<int, DialogueLu> dialoguesLus;
    dialogues.tube = [&](Frm_TubesIdentification& d) {
        const int n = dialogues.tubesMenés;
        EXPECT_EQ(d.diametre()->text(), QStringLiteral("Automatique")) << n;
        if (n <= 2) {
            QTest::mouseClick(d.nom(), Qt::LeftButton);
            QTest::mouseDClick(d.nom(), Qt::LeftButton);
            QTest::mouseClick(d.nom(), Qt::LeftButton);
            QTest::keyClick(d.nom(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d.nom(), n == 1 ? QStringLiteral("Sejour nord") : QStringLiteral("Chambre 2 et sejour"));
            EXPECT_EQ(d.diametre()->text(), QStringLiteral("Automatique")) << n;
        }
        if (n == 8 || n == 11)
            dialoguesLus[n] = LitLeDialogue(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    const auto traceTube = [&](const QList<QPointF>& points) {
        f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
        for (const QPointF& p : points)
            f.clic(p.x(), p.y());
        f.clic(points.last().x(), points.last().y(), Qt::RightButton);
    };
    // 1. Le séjour, en épingle.
    traceTube({{60, 60}, {540, 60}, {540, 140}, {60, 140}, {60, 220}, {540, 220}, {540, 300}, {80, 300}});
    // 2. De la chambre 2 au séjour et retour : deux séjours dans la chambre 2, sa pièce
    //    principale.
    traceTube({{60, 760}, {340, 760}, {340, 680}, {60, 680}, {60, 360}, {340, 360}, {340, 600}, {80, 600}});
    // 3. De la cuisine à la chambre 1, où elle fait son épingle.
    traceTube({{640, 360}, {1160, 360}, {1160, 280}, {960, 280}, {960, 200}, {1160, 200}, {1160, 120},
               {960, 120}, {960, 40}, {660, 40}});
    // 4. La cuisine.
    traceTube({{640, 320}, {860, 320}, {860, 240}, {640, 240}, {640, 160}, {860, 160}, {860, 80}, {660, 80}});
    // 5. La salle de bains, la plus chargée.
    traceTube({{440, 440}, {560, 440}, {560, 520}, {440, 520}, {440, 600}, {560, 600}});
    // 6. Le cellier, qui ne demande presque rien : une boucle courte.
    traceTube({{640, 440}, {860, 440}, {860, 520}, {660, 520}});
    ASSERT_EQ(dialogues.tubesMenés, 6);

    // 7. Le bureau : un point, puis « 270° ; 1.5 m » tapé et Entrée, puis le clic droit au bout
    //    du côté : le tube se referme sur son premier point, un demi-tour.
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    f.clic(960, 460);
    TapeUnCôté(f, 960, 560, QStringLiteral("270"), QStringLiteral("1.5"));
    {
        const QList<QPointF> côté = PointsDuDernierObjet(plan);
        ASSERT_EQ(côté.size(), 2);
        EXPECT_NEAR(côté[1].x() - côté[0].x(), 0, 1e-6);
        EXPECT_NEAR(côté[1].y() - côté[0].y(), 150, 1e-6);
        f.clic(côté[1].x(), côté[1].y(), Qt::RightButton);
    }
    ASSERT_EQ(dialogues.tubesMenés, 7);
    const QList<QPointF> demiTour = PointsDuDernierObjet(plan);
    ASSERT_EQ(demiTour.size(), 3);
    EXPECT_EQ(demiTour[2], demiTour[0]);
    // Sur le canevas, pas un pixel rouge hors de la maison (un trait vers un centre lointain
    // en sortirait), et le demi-cercle rouge bombe à côté du sommet.
    {
        QApplication::processEvents();
        const QImage image = f.canevas()->grab().toImage();
        const QPoint coin1 = f.pixel(-40, -40), coin2 = f.pixel(1240, 840);
        int dehors = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool rouge = c.red() > 200 && c.green() < 80 && c.blue() < 80;
                if (rouge && (x < coin1.x() || y < coin1.y() || x > coin2.x() || y > coin2.y()))
                    ++dehors;
            }
        EXPECT_EQ(dehors, 0);
        // Le sommet en (960, 610) arrivé vers le bas : le demi-cercle de 0.15 m de rayon passe
        // à sa droite à l'écran, vers (945, 595).
        const QPoint bombe = f.pixel(demiTour[1].x() - 15, demiTour[1].y() - 15);
        bool rouge = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = image.pixelColor(bombe + QPoint(dx, dy));
                rouge = rouge || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
            }
        EXPECT_TRUE(rouge);
    }

    // 8. Encore dans le bureau : 3 m vers le bas, puis 3 m vers le haut à 1° près ; le clic
    //    droit la referme. Elle repart presque sur elle-même sans faire demi-tour.
    QApplication::processEvents();
    const QImage avantLaBoucle8 = f.canevas()->grab().toImage();
    f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
    f.clic(1100, 440);
    TapeUnCôté(f, 1100, 540, QStringLiteral("270"), QStringLiteral("3"));
    {
        const QList<QPointF> p = PointsDuDernierObjet(plan);
        ASSERT_EQ(p.size(), 2);
        TapeUnCôté(f, p[1].x(), p[1].y() - 100, QStringLiteral("89"), QStringLiteral("3"));
        const QList<QPointF> q = PointsDuDernierObjet(plan);
        ASSERT_EQ(q.size(), 3);
        f.clic(q[2].x(), q[2].y(), Qt::RightButton);
    }
    ASSERT_EQ(dialogues.tubesMenés, 8);
    ASSERT_EQ(plan.NombreBoucles, 8);
    const QList<QPointF> presque = PointsDuDernierObjet(plan);
    ASSERT_EQ(presque.size(), 4);
    ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    // Les deux noms retapés, enregistrés avec le diamètre « Automatique » qui était montré.
    {
        QStringList boucles;
        for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k)
            if (plan.ObjetType.at(k).texte() == QStringLiteral("Tube"))
                boucles << plan.ObjetBoucle.at(k);
        ASSERT_EQ(boucles.size(), 8);
        EXPECT_EQ(boucles.mid(0, 3), (QStringList{"Sejour nord-Automatique-0-", "Chambre 2 et sejour-Automatique-0-",
                                                  "Boucle 3-Automatique-0-"}));
    }
    // Le rouge que la boucle 8 ajoute reste dans le bureau : son coude, qui ne tient pas sur
    // ses côtés, ne trace plus de trait de plusieurs mètres hors de son tracé.
    {
        const auto [dedans, dehors] = RougeAjouté(f, avantLaBoucle8, 900, 400, 1200, 800);
        EXPECT_EQ(dehors, 0);
        EXPECT_GT(dedans, 0);
    }

    // Le message qui refuse la boucle 8 : où elle repart en arrière, ce que son coude demande
    // au rayon de courbure des réglages, ce que son côté a.
    const double rayon = plan.communs.RayonCourbure / 100;
    const auto mètres = [](double v) { return FormatMasque(v, QStringLiteral("0.00")); };
    const double sommet = QLineF(presque[1], presque[0]).angleTo(QLineF(presque[1], presque[2]));
    const double angle = std::min(sommet, 360 - sommet);
    // Le point est nommé par ce qui est à l'écran : son numéro dans l'ordre du tracé, sa
    // pièce, les 3 m tracés depuis le départ de la boucle.
    const QString raisonCoude =
        QStringLiteral("son tube repart en arrière au point n° 2 (à 3.00 m du départ de la boucle, en suivant son "
                       "tracé), dans la pièce « Bureau », et son coude n'y tient pas : au rayon de courbure de %1 m, il "
                       "prend %2 m de tube de chaque côté du point, plus que son côté de 3.00 m n'en a. Un tube qui "
                       "revient sur ses pas se trace exactement sur le côté d'avant (un demi-tour) ; sinon, ouvrir "
                       "l'angle ou allonger ses côtés")
            .arg(mètres(rayon), mètres(rayon / std::tan(angle / 2 * M_PI / 180)));
    const QString messageCoude =
        QStringLiteral("Boucle n° 8 (« Boucle 8 ») : %1 ; la boucle n'est pas calculée.").arg(raisonCoude);

    // Son dialogue, à la fin de son tracé, disait déjà ce refus.
    {
        SCOPED_TRACE("dialogue de la boucle 8");
        ASSERT_TRUE(dialoguesLus.contains(8));
        DialogueDitLeRefus(dialoguesLus[8], raisonCoude);
    }

    // --- Le dessin tel qu'il est tracé ---
    const Résultats tracé = CalculeLesBoucles(f, dialogues);
    {
        SCOPED_TRACE("tel que tracé");
        ASSERT_EQ(tracé.onglets.size(), 9);
        // Chaque onglet nomme sa boucle comme les messages et le titre de sa feuille : son
        // numéro, son nom (retapé ou celui que son dialogue proposait), puis sa pièce.
        EXPECT_EQ(tracé.onglets.mid(0, 7),
                  (QStringList{"n° 1 (« Sejour nord ») : Séjour", "n° 2 (« Chambre 2 et sejour ») : Chambre 2",
                               "n° 3 (« Boucle 3 ») : Chambre 1", "n° 4 (« Boucle 4 ») : Cuisine",
                               "n° 5 (« Boucle 5 ») : Salle de bains", "n° 6 (« Boucle 6 ») : Cellier",
                               "n° 7 (« Boucle 7 ») : Bureau"}));
        EXPECT_EQ(tracé.onglets[7], QStringLiteral("n° 8 (« Boucle 8 ») : Bureau, non calculée"));
        for (int D = 0; D < 8; ++D)
            EXPECT_EQ(tracé.feuilles[D].texte(0, 0), QStringLiteral("Boucle ") + tracé.onglets[D].section(" : ", 0, 0))
                << D;
        // La boucle qui repart presque sur elle-même : refusée, le message dit où.
        ASSERT_EQ(f.messages.textes().size(), 1) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(f.messages.textes()[0], messageCoude);
        f.messages.vide();
        EXPECT_EQ(tracé.feuilles[7].texte(LigneRemarques, 0).simplified(), messageCoude);
        RécapitulationCohérente(tracé, {"n° 8 (« Boucle 8 ») : Bureau, non calculée"});
        AucunChiffreNégatif(tracé);

        // Le bureau : le tube refermé par un demi-tour mesure 1.5 + 1.5 − 2 r + π r, au rayon
        // de courbure r des réglages, sans la boucle 8.
        const Grille* bureau = tracé.boucle(QStringLiteral("Bureau"));
        ASSERT_NE(bureau, nullptr);
        const QString demiTourMesuré = FormatMasque(3 - 2 * rayon + M_PI * rayon, QStringLiteral("##0.00"));
        EXPECT_EQ(bureau->texte(LigneLongueur, 9), demiTourMesuré);
        EXPECT_EQ(bureau->texte(15, ColLongueur), demiTourMesuré);
        EXPECT_EQ(bureau->texte(16, ColPièce), QString());

        // La chambre 1, au pas de 0.12 m tapé dans son dialogue : calculée à ce pas.
        const Grille* chambre1 = tracé.boucle(QStringLiteral("Chambre 1"));
        ASSERT_NE(chambre1, nullptr);
        ASSERT_EQ(chambre1->texte(16, ColPièce), QStringLiteral("Chambre 1"));
        EXPECT_EQ(chambre1->texte(16, ColPas), QStringLiteral("0.12"));
        EXPECT_EQ(chambre1->texte(LigneSurfaceChauffante, 9),
                  FormatMasque(NombreCase(*chambre1, 16, ColLongueur) / (995.92566 * std::pow(120.0, -0.99934451)),
                               QStringLiteral("###,##0.00")));
        EXPECT_GT(NombreCase(*chambre1, 16, ColÉmHaute), 0);

        // La chambre 2 : deux tronçons dans la chambre, sa surface chauffante les compte
        // tous deux, et sa température de surface leurs deux émissions.
        const Grille* chambre2 = tracé.boucle(QStringLiteral("Chambre 2"));
        ASSERT_NE(chambre2, nullptr);
        ASSERT_EQ(Ligne(*chambre2, 15, 0) + Ligne(*chambre2, 16, 0) + Ligne(*chambre2, 17, 0),
                  (QStringList{"Chambre 2", "Séjour", "Chambre 2"}));
        const double parM2 = 995.92566 * std::pow(200.0, -0.99934451);
        const double L = NombreCase(*chambre2, 15, ColLongueur) + NombreCase(*chambre2, 17, ColLongueur);
        EXPECT_EQ(chambre2->texte(LigneSurfaceChauffante, 9), FormatMasque(L / parM2, QStringLiteral("###,##0.00")));
        const double haute = NombreCase(*chambre2, 15, ColÉmHaute) + NombreCase(*chambre2, 17, ColÉmHaute);
        const double surface = NombreCase(*chambre2, LigneSurfaceChauffante, 9);
        ASSERT_GT(surface, 0);
        // Le coefficient d'échange du dessus du carrelage, tel que le calcul le prend.
        const QList<EnregistrementPlanchersIni> planchers =
            LitPlanchersIni(f.dossier.lit(QStringLiteral("Planchers.ini")));
        const EnregistrementPlanchersIni* carrelage = TrouvePlancher(planchers, Carrelage);
        ASSERT_NE(carrelage, nullptr);
        Grille couches = FeuilleCouchesBoucle(*carrelage);
        CôtésCouches côtés;
        ASSERT_EQ(CalculRésistanceBoucle(couches, &côtés), IssueCouches::Calculé);
        EXPECT_NEAR(NombreCase(*chambre2, LigneTempératureSurface, 9), 18 + haute / (côtés.h * surface), 0.05);

        // Le cellier : au débit le plus bas, dit ; sa surface chauffante et sa température de
        // surface montrées, la limite de 28 °C des réglages vérifiée.
        const Grille* cellier = tracé.boucle(QStringLiteral("Cellier"));
        ASSERT_NE(cellier, nullptr);
        EXPECT_EQ(cellier->texte(LigneDébit, 9), QStringLiteral("10"));
        const QString remarques = cellier->texte(LigneRemarques, 0).simplified();
        EXPECT_TRUE(remarques.contains(QStringLiteral("Débit au plus bas (10 kg/h)"))) << remarques.toStdString();
        EXPECT_FALSE(cellier->texte(LigneSurfaceChauffante, 9).trimmed().isEmpty());
        const QString tSurface = cellier->texte(LigneTempératureSurface, 9).trimmed();
        ASSERT_FALSE(tSurface.isEmpty());
        const QString auDessus = QStringLiteral("Température de surface %1 °C au-dessus de la limite de 28 °C");
        EXPECT_EQ(remarques.contains(auDessus.arg(tSurface)), ValeurNumérique(tSurface) > 28)
            << remarques.toStdString();
    }

    // Le dessin enregistré ; le pas d'une pièce remplacé dans le fichier par 0.50 m, comme un
    // dessin d'avant le garde ; le dessin rouvert et calculé.
    const QString chemin = f.dossier.chemin(QStringLiteral("Maison Rennes.vec"));
    f.fichier.dialogues.prévoit(chemin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
    QApplication::processEvents();
    const QByteArray enregistré = f.dossier.lit(QStringLiteral("Maison Rennes.vec"));
    ASSERT_FALSE(enregistré.isEmpty());
    const auto rouvreAvecLePas = [&](const QString& pièce, const QString& pas) {
        QByteArray octets = enregistré;
        const QByteArray avant = EnWindows1252(QStringLiteral("-%1-%2-").arg(pièce, pas));
        const QByteArray après = EnWindows1252(QStringLiteral("-%1-0.50-").arg(pièce));
        ASSERT_EQ(octets.count(avant), 1) << pièce.toStdString();
        octets.replace(avant, après);
        f.dossier.écritOctets(QStringLiteral("Maison Rennes.vec"), octets);
        f.fichier.dialogues.prévoit(chemin);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    };
    const auto messagePas = [](int numéro, const char* boucle, const char* pièce) {
        return QStringLiteral("Boucle n° %1 (« %2 ») : le pas de pose « 0.50 » de la pièce « %3 » n'est pas un pas que "
                              "le calcul prend (de 0.10 à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » du "
                              "dialogue de la pièce (un clic dans la pièce, puis « Propriétés ») ; la boucle n'est "
                              "pas calculée.")
            .arg(QString::number(numéro), QString::fromUtf8(boucle), QString::fromUtf8(pièce));
    };
    // Le pas du séjour, que les boucles 1 et 2 traversent : dit une fois, avec les deux.
    const QString pasDuSéjour =
        QStringLiteral("Boucles n° 1 (« Sejour nord ») et n° 2 (« Chambre 2 et sejour ») : le pas de pose « 0.50 » de "
                       "la pièce « Séjour » n'est pas un pas que le calcul prend (de 0.10 à 0.40 m) ; le taper dans la "
                       "boîte « Pas de la grille (m) » du dialogue de la pièce (un clic dans la pièce, puis "
                       "« Propriétés ») ; ces boucles ne sont pas calculées.");
    const QString remise = QStringLiteral("BoîteAuxLettresPlanchers.txt");

    // --- La chambre 1 à 0.50 m ---
    {
        SCOPED_TRACE("chambre 1 à 0.50 m");
        rouvreAvecLePas(QStringLiteral("Chambre 1"), QStringLiteral("0.12"));
        const Résultats r = CalculeLesBoucles(f, dialogues);
        ASSERT_EQ(r.onglets.size(), 9);
        ASSERT_EQ(f.messages.textes().size(), 2) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_EQ(f.messages.textes(), (QStringList{messageCoude, messagePas(3, "Boucle 3", "Chambre 1")}));
        f.messages.vide();
        EXPECT_EQ(r.onglets[2], QStringLiteral("n° 3 (« Boucle 3 ») : Chambre 1, non calculée"));
        RécapitulationCohérente(r, {"n° 3 (« Boucle 3 ») : Chambre 1, non calculée",
                                    "n° 8 (« Boucle 8 ») : Bureau, non calculée"});
        AucunChiffreNégatif(r);
        // Sa feuille : ses tronçons relevés, aucun chiffre calculé.
        const Grille& refusée = r.feuilles[2];
        EXPECT_EQ(refusée.texte(15, ColPièce), QStringLiteral("Cuisine"));
        EXPECT_TRUE(refusée.texte(LigneRemarques, 0).simplified().endsWith(messagePas(3, "Boucle 3", "Chambre 1")));
        EXPECT_EQ(essaiBoucles::ChiffresÉcrits(refusée), QStringList());
        // La cuisine ne reçoit rien d'elle : sa boucle n'a pas d'apport des autres boucles, et
        // la récapitulation donne à la cuisine la seule part de sa boucle.
        const Grille* cuisine = r.boucle(QStringLiteral("Cuisine"));
        ASSERT_NE(cuisine, nullptr);
        EXPECT_EQ(NombreCase(*cuisine, LigneApportsTubes, 1), 0);
        EXPECT_EQ(NombreCase(*cuisine, LigneDéficit, 1), 900 - NombreCase(*cuisine, LigneÉmissionPlancher, 1));
        const Grille& g = r.récapitulation();
        bool chambreMarquée = false, cuisineVue = false;
        for (int l = Récapitulation::PremièrePièce; l < LigneTotalPièces(g); ++l) {
            if (g.texte(l, 1) == QStringLiteral("Chambre 1")) {
                chambreMarquée = PièceSansBoucleCalculée(g, l);
            } else if (g.texte(l, 1) == QStringLiteral("Cuisine")) {
                cuisineVue = true;
                EXPECT_EQ(g.texte(l, 5), cuisine->texte(LigneÉmissionPlancher, 1));
            }
        }
        EXPECT_TRUE(chambreMarquée);
        EXPECT_TRUE(cuisineVue);
        // Le fichier de remise : la chambre 1 avec ses 700 W de déperditions, ses émissions
        // « aucune boucle calculée » ; son total additionne les pièces qu'il porte, et c'est
        // celui de la récapitulation.
        const QStringList lignes = DécoupeLignes(DécodeTexteFichier(f.dossier.lit(remise)));
        const qsizetype chambre = lignes.indexOf(QStringLiteral("\"Chambre 1 12.00 18\""));
        ASSERT_GE(chambre, 0) << lignes.join(u'|').toStdString();
        EXPECT_EQ(lignes.mid(chambre + 1, 5), (QStringList{"\"700\"", "\"aucune boucle calculée\"",
                                                           "\"aucune boucle calculée\"", "\"3\"",
                                                           "\"aucune boucle calculée\""}));
        const int T = LigneTotalPièces(g);
        ASSERT_GE(lignes.size(), 12);
        ASSERT_EQ(lignes.size() % 6, 0);
        const auto sansGuillemets = [](QString t) { return t.mid(1, t.size() - 2); };
        double surfaces = 0, déperditions = 0, qh = 0;
        for (int i = 0; i + 6 < lignes.size(); i += 6) {
            surfaces += ValeurNumérique(sansGuillemets(lignes[i]).section(u' ', -2, -2));
            déperditions += ValeurNumérique(sansGuillemets(lignes[i + 1]).remove(EspaceInsécable));
            qh += ValeurNumérique(sansGuillemets(lignes[i + 2]).remove(EspaceInsécable));
        }
        const QStringList total = lignes.mid(lignes.size() - 6, 3);
        EXPECT_TRUE(total[0].startsWith(QStringLiteral("\"Total :  "))) << total[0].toStdString();
        EXPECT_NEAR(ValeurNumérique(sansGuillemets(total[0]).section(u' ', -2, -2)), surfaces, 0.006);
        EXPECT_EQ(ValeurNumérique(sansGuillemets(total[1]).remove(EspaceInsécable)), déperditions);
        EXPECT_EQ(ValeurNumérique(sansGuillemets(total[2]).remove(EspaceInsécable)), qh);
        EXPECT_EQ(NombreCase(g, T, 4), déperditions);
        EXPECT_EQ(total[1], u'"' + g.texte(T, 4) + u'"');
        EXPECT_EQ(total[2], u'"' + g.texte(T, 5) + u'"');
    }

    // --- Le séjour à 0.50 m : la boucle du séjour et celle qui part de la chambre 2 pour y
    // entrer sont refusées ; ni la chambre 2 ni le séjour ne sont chauffés ---
    {
        SCOPED_TRACE("séjour à 0.50 m");
        rouvreAvecLePas(QStringLiteral("Séjour"), QStringLiteral("0.15"));
        const Résultats r = CalculeLesBoucles(f, dialogues);
        ASSERT_EQ(r.onglets.size(), 9);
        // Le pas du séjour dit une fois, avec les deux boucles qu'il arrête ; la feuille de
        // chacune le garde, ne nommant qu'elle.
        EXPECT_EQ(f.messages.textes(), (QStringList{messageCoude, pasDuSéjour}));
        f.messages.vide();
        EXPECT_TRUE(r.feuilles[0].texte(LigneRemarques, 0).simplified().endsWith(
            QStringLiteral(". ") + messagePas(1, "Sejour nord", "Séjour")));
        EXPECT_TRUE(r.feuilles[1].texte(LigneRemarques, 0).simplified().endsWith(
            QStringLiteral(". ") + messagePas(2, "Chambre 2 et sejour", "Séjour")));
        RécapitulationCohérente(r, {"n° 1 (« Sejour nord ») : Séjour, non calculée",
                                    "n° 2 (« Chambre 2 et sejour ») : Chambre 2, non calculée",
                                    "n° 8 (« Boucle 8 ») : Bureau, non calculée"});
        AucunChiffreNégatif(r);
        EXPECT_EQ(essaiBoucles::ChiffresÉcrits(r.feuilles[0]), QStringList());
        // La boucle de la chambre 2 : ni surface chauffante ni température de surface.
        EXPECT_EQ(essaiBoucles::ChiffresÉcrits(r.feuilles[1]), QStringList());
        const Grille& g = r.récapitulation();
        QStringList marquées;
        for (int l = Récapitulation::PremièrePièce; l < LigneTotalPièces(g); ++l)
            if (PièceSansBoucleCalculée(g, l))
                marquées << g.texte(l, 1);
        EXPECT_EQ(marquées, (QStringList{"Séjour", "Chambre 2"}));
        // Le fichier de remise les porte, chacune à sa place, sans chiffre d'émission.
        const QStringList fichier = DécoupeLignes(DécodeTexteFichier(f.dossier.lit(remise)));
        for (const QString& pièce : marquées) {
            qsizetype i = 0;
            while (i < fichier.size() && !fichier[i].startsWith(u'"' + pièce + u' '))
                i += 6;
            ASSERT_LT(i + 5, fichier.size()) << pièce.toStdString();
            for (int j : {2, 3, 5})
                EXPECT_EQ(fichier[i + j], QStringLiteral("\"aucune boucle calculée\"")) << pièce.toStdString();
        }
    }

    // --- Une pièce tracée entre la salle de bains et le cellier, son dialogue fermé sans
    // être validé ; deux boucles la traversent, l'une depuis la chambre 2, plusieurs fois :
    // un seul message, qui nomme les deux boucles et la pièce. Une boucle de plus dans le
    // cellier, tracée « 0° ; 2 m », « 178° ; 2 m », clic droit ---
    {
        SCOPED_TRACE("pièce sans déperditions, boucle à 178°");
        dialogues.pièces << [](Frm_PiecesIdentification& d) { d.close(); };
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(400, 650);
        f.clic(600, 800, Qt::RightButton);
        ASSERT_EQ(dialogues.piècesMenées, 8);
        f.messages.vide();
        // 9. Dans la pièce seule ; 10. de la chambre 2 à la pièce, aller et retour.
        traceTube({{420, 690}, {580, 690}, {580, 760}, {420, 760}});
        traceTube({{60, 790}, {560, 790}, {560, 770}, {60, 770}});
        ASSERT_EQ(dialogues.tubesMenés, 10);
        // 11. Le cellier : un point, « 0° ; 2 m », « 178° ; 2 m », le clic droit au bout.
        QApplication::processEvents();
        const QImage avantLaBoucle11 = f.canevas()->grab().toImage();
        f.fenêtre.boutonBarre(BoutonBarre::Tube)->click();
        f.clic(640, 720);
        TapeUnCôté(f, 700, 700, QStringLiteral("0"), QStringLiteral("2"));
        TapeUnCôté(f, 760, 700, QStringLiteral("178"), QStringLiteral("2"));
        {
            const QList<QPointF> p = PointsDuDernierObjet(plan);
            ASSERT_EQ(p.size(), 3);
            f.clic(p[2].x(), p[2].y(), Qt::RightButton);
        }
        ASSERT_EQ(dialogues.tubesMenés, 11);
        {
            const auto [dedans, dehors] = RougeAjouté(f, avantLaBoucle11, 600, 400, 900, 800);
            EXPECT_EQ(dehors, 0);
            EXPECT_GT(dedans, 0);
        }
        // Chaque côté demanderait 0.10 / tan 1° = 5.73 m à son coude.
        const QString raison11 = QStringLiteral(
            "son tube repart en arrière au point n° 2 (à 2.00 m du départ de la boucle, en suivant son tracé), dans la "
            "pièce « Cellier », et son coude n'y tient pas : au rayon de courbure de 0.10 m, il prend 5.73 m de tube de "
            "chaque côté du point, plus que son côté de 2.00 m n'en a. Un tube qui revient sur ses pas se trace "
            "exactement sur le côté d'avant (un demi-tour) ; sinon, ouvrir l'angle ou allonger ses côtés");
        {
            SCOPED_TRACE("dialogue de la boucle 11");
            ASSERT_TRUE(dialoguesLus.contains(11));
            DialogueDitLeRefus(dialoguesLus[11], raison11);
        }
        const Résultats r = CalculeLesBoucles(f, dialogues);
        const QStringList textes = f.messages.textes();
        f.messages.vide();
        // Après le refus de la boucle 8, que son parcours donne, et avant ceux que donne la
        // résolution ; une seule fois, quel que soit le nombre de segments et de passages.
        ASSERT_EQ(textes.size(), 4) << textes.join(u'\n').toStdString();
        EXPECT_EQ(textes[0], messageCoude);
        EXPECT_EQ(textes[1],
                  QStringLiteral("Boucle n° 11 (« Boucle 11 ») : %1 ; la boucle n'est pas calculée.").arg(raison11));
        EXPECT_EQ(textes[2],
                  QStringLiteral("Le plancher n'est pas sélectionné pour les boucles n° 9 (« Boucle 9 ») et n° 10 "
                                 "(« Boucle 10 ») : la pièce « Pièce 8 », où elles passent, n'a pas de déperditions "
                                 "(son dialogue n'a pas été validé). Valider le dialogue de la pièce (un clic dans la "
                                 "pièce, puis « Propriétés ») ; son plancher chauffant s'y choisit aussi."));
        EXPECT_EQ(textes[3], pasDuSéjour);
        ASSERT_EQ(r.onglets.size(), 12);
        EXPECT_EQ(r.onglets.mid(8, 3), (QStringList{"n° 9 (« Boucle 9 ») : Pièce 8", "n° 10 (« Boucle 10 ») : Chambre 2",
                                                    "n° 11 (« Boucle 11 ») : Cellier, non calculée"}));
        RécapitulationCohérente(r, {"n° 1 (« Sejour nord ») : Séjour, non calculée",
                                    "n° 2 (« Chambre 2 et sejour ») : Chambre 2, non calculée",
                                    "n° 8 (« Boucle 8 ») : Bureau, non calculée",
                                    "n° 11 (« Boucle 11 ») : Cellier, non calculée"});
        // La ligne de la boucle 11 : le cellier, son nom.
        const Grille& g = r.récapitulation();
        const int l = LigneTotalPièces(g) + 4 + 10;
        EXPECT_EQ(g.texte(l, 0), QStringLiteral("11"));
        EXPECT_EQ(g.texte(l, 1), QStringLiteral("Cellier"));
        EXPECT_EQ(g.texte(l, 3), QStringLiteral("« Boucle 11 » : boucle non calculée"));
        AucunChiffreNégatif(r);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_boucles_non_calculees

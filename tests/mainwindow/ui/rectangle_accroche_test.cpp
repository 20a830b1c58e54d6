// Une pièce tracée de chaque façon dont une personne trace une surface, dans la vraie fenêtre
// principale : point par point, le rectangle de la touche Ctrl, l'angle et la longueur de
// chaque côté tapés, avec ou sans l'aimant, à plusieurs zooms. Chaque coin cliqué près d'un
// coin des murs s'y accroche par la même règle, le coin opposé du rectangle de Ctrl comme tout
// autre point ; le premier clic droit ferme le rectangle. Chaque façon donne la même pièce sur
// ses murs : 20.00 m², la même perte, aucune boîte ni ligne « À revoir » qui dise un côté sur
// aucun mur. Ctrl tenue pendant qu'on clique (le clavier répète la touche au canevas), ou
// frappée de nouveau dans la boîte flottante qui a pris le clavier, garde le rectangle armé.
//
// Dix maisons de 6 m × 5 m côte à côte (leur coin haut gauche en (800 i, 700 j)), tracées au
// zoom 3 comme on les trace : les murs extérieurs en une chaîne (un clic à chaque coin, fermée
// sur son départ, puis le clic droit), puis une chaîne de deux cloisons qui ferme le coin haut
// gauche, 5 m × 4 m (du mur du haut à 5 m du coin, 4 m vers le bas, puis jusqu'au mur de
// gauche) ; leurs parois prises dans la bibliothèque livrée, les cloisons de Tau 0 (aucune
// pièce n'est de l'autre côté : elles ne comptent rien). Dans chaque maison, la chambre
// (20 °C) tracée d'une façon. Un clic « près » d'un coin tombe à un pixel de lui en x et en y
// (5 unités du plan au zoom 3, un peu plus de 2 au zoom 7) : sans l'aimant, le rectangle de
// Ctrl en ferait une pièce de 4.99 m × 4.01 m, sur aucun mur.
//
// Lyon (−10 °C corrigée), ΔT 30. À la main, chaque ligne arrondie au watt : mur du haut 5 m ×
// 2.50 m, 0.31 × 30 × 12.50 = 116.25 → 116 ; mur de gauche 0.31 × 30 × 10 = 93 ; plancher
// 0.32 × 0.80 × 30 × 20 = 153.6 → 154 ; plafond 0.13 × 30 × 20 = 78 ; somme 441, ponts 22.05
// → 22 ; air 30 + 0.51 × 22.50 + 0.17 × 20 × 2 = 48.275 m³/h, ventilation 0.34 × 30 × 48.275
// = 492.4 → 492. Total 441 + 22 + 492 = 955 W.

#include "cotes_pieces_essai.h"
#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "maison_lyon_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/genres_objets.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_rectangle_accroche {

using namespace ParoisLivrées;
using namespace CôtésDesPièces;

namespace {

const QString Nom = QStringLiteral("Chambre d'amis sous la terrasse");
const QString PerteÀLaMain = QStringLiteral("955");

// Les coins de la chambre d'une maison, dans l'ordre du tracé point par point.
QList<QPointF> Coins(QPointF o)
{
    return {o, o + QPointF(500, 0), o + QPointF(500, 400), o + QPointF(0, 400)};
}

// Un point à un pixel d'un coin, vers l'intérieur de la chambre.
QPointF Près(FenêtreCanevasEssai& f, QPointF coin, QPointF o)
{
    const double pixel = 15 / f.étude.plan.vue.Zoom();
    const QPointF centre = o + QPointF(250, 200);
    return coin + QPointF(coin.x() < centre.x() ? pixel : -pixel, coin.y() < centre.y() ? pixel : -pixel);
}

void ArmeLAimant(FenêtreCanevasEssai& f, bool armé)
{
    if (AimantArmé(f) != armé)
        f.touche(Qt::Key_F3);
    ASSERT_EQ(AimantArmé(f), armé);
}

} // namespace

TEST(RectangleAccroché, ChaqueFaçonDeTracerUnePièceLaPoseSurSesMurs)
{
    struct Cas {
        const char* façon;
        int maison;
        std::function<void(FenêtreCanevasEssai&, QPointF)> trace;
        int zoomPlus = 0;   // clics de « Zoom plus » sur la maison avant le tracé
        int zoomMoins = 0;  // puis de « Zoom moins »
    };
    const QList<Cas> cas = {
        {"point par point, l'aimant armé : chaque coin cliqué près, le clic droit dedans", 0,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             for (const QPointF& c : Coins(o))
                 f.clic(Près(f, c, o).x(), Près(f, c, o).y());
             f.clic(o.x() + 250, o.y() + 200, Qt::RightButton);
         }},
        {"Ctrl, l'aimant armé : le coin haut gauche cliqué près, le clic droit près du coin opposé", 1,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             QTest::keyClick(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[0], o), b = Près(f, Coins(o)[2], o);
             f.clic(a.x(), a.y());
             f.clic(b.x(), b.y(), Qt::RightButton);
         }},
        {"Ctrl, l'aimant armé : du coin bas droit au coin haut gauche", 2,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             QTest::keyClick(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[2], o), b = Près(f, Coins(o)[0], o);
             f.clic(a.x(), a.y());
             f.clic(b.x(), b.y(), Qt::RightButton);
         }},
        {"F3, Ctrl : le coin haut droit cliqué près, le clic droit près du coin bas gauche", 3,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, false);
             f.touche(Qt::Key_F3);
             ASSERT_TRUE(AimantArmé(f));
             QTest::keyClick(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[1], o), b = Près(f, Coins(o)[3], o);
             f.clic(a.x(), a.y());
             f.clic(b.x(), b.y(), Qt::RightButton);
         }},
        {"longueurs tapées, l'aimant armé : le premier coin cliqué près", 4,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             const QPointF a = Près(f, o, o);
             f.clic(a.x(), a.y());
             f.tapeDansLaBoîte(o.x() + 300, o.y() + 50, QStringLiteral("0° ; 5 m"));
             f.tapeDansLaBoîte(o.x() + 450, o.y() + 300, QStringLiteral("270° ; 4 m"));
             f.tapeDansLaBoîte(o.x() + 200, o.y() + 350, QStringLiteral("180° ; 5 m"));
             f.clic(o.x() + 250, o.y() + 200, Qt::RightButton);
         }},
        {"longueurs tapées, sans l'aimant : le premier coin cliqué sur le coin des murs", 5,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, false);
             f.clic(o.x(), o.y());
             f.tapeDansLaBoîte(o.x() + 300, o.y() + 50, QStringLiteral("0° ; 5 m"));
             f.tapeDansLaBoîte(o.x() + 450, o.y() + 300, QStringLiteral("270° ; 4 m"));
             f.tapeDansLaBoîte(o.x() + 200, o.y() + 350, QStringLiteral("180° ; 5 m"));
             f.clic(o.x() + 250, o.y() + 200, Qt::RightButton);
         }},
        {"Ctrl tenue pendant le tracé (le clavier la répète au canevas après le premier coin)", 8,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             QTest::keyPress(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[0], o), b = Près(f, Coins(o)[2], o);
             f.clic(a.x(), a.y());
             for (int i = 0; i < 2; ++i)
                 QTest::keyPress(f.canevas(), Qt::Key_Control);
             f.clic(b.x(), b.y(), Qt::RightButton);
             QTest::keyRelease(f.canevas(), Qt::Key_Control);
         }},
        {"Ctrl frappée de nouveau dans la boîte flottante, après le premier coin", 9,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             QTest::keyClick(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[0], o), b = Près(f, Coins(o)[2], o);
             f.clic(a.x(), a.y());
             f.souris(QEvent::MouseMove, f.pixel(b.x(), b.y()));
             QTest::qWait(250);
             QLineEdit* boîte = f.fenêtre.saisieFlottante();
             ASSERT_TRUE(boîte->isVisible());
             QTest::keyClick(boîte, Qt::Key_Control);
             f.clic(b.x(), b.y(), Qt::RightButton);
         }},
        {"au zoom 7, point par point, l'aimant armé", 6,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             for (const QPointF& c : Coins(o))
                 f.clic(Près(f, c, o).x(), Près(f, c, o).y());
             f.clic(o.x() + 250, o.y() + 200, Qt::RightButton);
         },
         4},
        {"au zoom 6, Ctrl, l'aimant armé", 7,
         [](FenêtreCanevasEssai& f, QPointF o) {
             ArmeLAimant(f, true);
             QTest::keyClick(f.canevas(), Qt::Key_Control);
             const QPointF a = Près(f, Coins(o)[0], o), b = Près(f, Coins(o)[2], o);
             f.clic(a.x(), a.y());
             f.clic(b.x(), b.y(), Qt::RightButton);
         },
         0, 1},
    };

    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeLyon::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types t;
    const ModèlePlan& plan = f.étude.plan;
    const auto origine = [](int maison) { return QPointF(800 * (maison % 4), 700 * (maison / 4)); };

    // Les dix maisons, au zoom 3.
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    for (int m = 0; m < 10; ++m) {
        const QPointF o = origine(m);
        for (int i = 0; i < 4; ++i)
            dialogues.murs << Paroi(t, t.mur);
        dialogues.murs << Paroi(t, t.cloison) << Paroi(t, t.cloison);
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        for (const QPointF& d : {QPointF(0, 0), QPointF(600, 0), QPointF(600, 500), QPointF(0, 500), QPointF(0, 0)})
            f.clic(o.x() + d.x(), o.y() + d.y());
        f.clic(o.x(), o.y(), Qt::RightButton);
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        for (const QPointF& d : {QPointF(500, 0), QPointF(500, 400), QPointF(0, 400)})
            f.clic(o.x() + d.x(), o.y() + d.y());
        f.clic(o.x(), o.y() + 400, Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
    dialogues.bibliothèque = {};
    ASSERT_EQ(dialogues.mursMenés, 60);
    ASSERT_EQ(plan.nombreObjets(), 60);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"),
                  QStringLiteral("Lyon"));
    ASSERT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-10"));

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.façon);
        const QPointF o = origine(c.maison), milieu = o + QPointF(250, 200);
        for (const auto& [bouton, clics] : {std::pair{BoutonBarre::ZoomPlus, c.zoomPlus},
                                             std::pair{BoutonBarre::ZoomMoins, c.zoomMoins}}) {
            if (clics == 0)
                continue;
            f.fenêtre.boutonBarre(bouton)->click();
            for (int i = 0; i < clics; ++i)
                f.clic(milieu.x(), milieu.y());
            f.touche(Qt::Key_Escape);
        }
        f.messages.vide();
        const int avant = plan.nombreObjets();
        const int menées = dialogues.piècesMenées;
        dialogues.pièces << Pièce(t, Nom, QStringLiteral("20"));
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QApplication::processEvents();
        c.trace(f, o);
        // Le premier clic droit ferme la pièce : son dialogue s'est ouvert, une seule fois.
        EXPECT_EQ(dialogues.piècesMenées, menées + 1);
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(plan.nombreObjets(), avant + 1);
        const int pièce = avant + 1;
        ASSERT_EQ(plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);

        // Chaque coin de la chambre est le bout d'une paroi de la maison.
        const QList<QPointF> sommets = SommetsPièce(plan.ObjetX1.at(pièce).texte(), plan.ObjetY1.at(pièce).texte());
        ASSERT_EQ(sommets.size(), 4);
        for (const QPointF& s : sommets) {
            bool surUnBout = false;
            for (const QPointF& coin : Coins(o))
                surUnBout = surUnBout || (std::abs(s.x() - coin.x()) < 1e-9 && std::abs(s.y() - coin.y()) < 1e-9);
            EXPECT_TRUE(surUnBout) << s.x() << ", " << s.y();
        }
        EXPECT_EQ(Boîtes(f.messages), QStringList()) << Boîtes(f.messages).join(u'\n').toStdString();
        f.clic(milieu.x(), milieu.y());
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Surface (m²)")), QStringLiteral("20.00"));
        EXPECT_EQ(Propriété(f.étude, LignePertes), PerteÀLaMain);
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(RappelDe(f, dialogues, milieu), QString());
    }
    EXPECT_EQ(PertesGardées(plan), QStringList(cas.size(), PerteÀLaMain));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_rectangle_accroche

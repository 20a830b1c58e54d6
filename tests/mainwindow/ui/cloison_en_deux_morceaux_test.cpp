// Une chambre contre une cloison tracée en deux morceaux, l'un dans le prolongement de
// l'autre, dans la vraie fenêtre principale : le côté posé sur les deux morceaux est sur un
// mur ; aucune boîte ni ligne « À revoir » ne le dit sur aucun mur, et chaque morceau compte
// sa longueur dans la perte. Sa jumelle, tracée de même à l'autre bout de la maison, aussi.
//
// La maison de 12 m × 4.50 m : ses murs extérieurs en une chaîne au zoom du démarrage (5),
// un clic à chaque coin, fermée sur son départ. Le plan agrandi (« Zoom plus » et deux
// clics : zoom 7), chaque cloison part d'un clic sur la façade du haut et se trace en deux
// morceaux tapés dans la boîte flottante (« 270° ; 2 m », puis « 270° ; 2.5 m »), le clic
// droit à la façade du bas ; Tau 0.20. Les deux chambres (18 °C) tracées avec l'aimant
// (F3), un clic près de chaque coin. Au zoom 7 la cloison n'est pas à un nombre rond :
// le clic l'a posée à x = −299.714285714286 (et 300.285714285714), 0.43 cm sous la façade.
//
//   (−600, 0) ─────────────────────────── mur 1 ─────────────────────────── (600, 0)
//      │  Chambre d'amis   ┆ cloisons 5 (2 m)          cloisons 7 ┆  Chambre des enfants  │
//    mur 4                 ┆ et 6 (2.50 m)                  et 8  ┆                     mur 2
//   (−600, 450) ─────────────────────────── mur 3 ───────────────────────── (600, 450)
//
// Le site : Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur (−11 °C corrigée), ΔT 29. Chiffres
// faits à la main pour chaque chambre (3.00 m × 4.50 m au pixel près, murs de 2.50 m),
// chaque ligne arrondie au watt : mur de la façade du haut 0.31 × 29 × 7.50 = 67.4 → 67,
// mur du côté 0.31 × 29 × 11.25 = 101.1 → 101, façade du bas 67 ; cloison (U 1.84, Tau
// 0.20) : le morceau de 2 m 1.84 × 0.20 × 29 × 5 = 53.4 → 53, celui de 2.50 m 1.84 × 0.20
// × 29 × 6.25 = 66.7 → 67 ; plancher 0.32 × 0.80 × 29 × 13.5 = 100.2 → 100 ; plafond 0.13
// × 29 × 13.5 = 50.9 → 51 ; somme 506, ponts 5 % 25.3 → 25. Air : 30 + 0.51 × 26.25 +
// 0.17 × 11.25 + 0.17 × 13.5 × 2 = 49.89 m³/h ; ventilation 0.34 × 29 × 49.89 = 491.9 →
// 492. Total 1 023 W ; sans la cloison, 878 W.

#include "cotes_pieces_essai.h"
#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/parois_pieces.h"
#include "editor/barre_outils.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_cloison_en_deux_morceaux {

using namespace ParoisLivrées;
using namespace CôtésDesPièces;

namespace {

const QString PerteÀLaMain = QStringLiteral("1\u00A0023");

} // namespace

TEST(CloisonEnDeuxMorceaux, LeCôtéPoséSurLesDeuxMorceauxEstSurUnMur)
{
    ÉtudeAuDémarrage étude;
    FenêtreCanevasEssai& f = étude.f;
    MèneDialogues& dialogues = étude.dialogues;
    const Types& t = étude.types;
    const ModèlePlan& plan = f.étude.plan;

    // Les murs extérieurs en une chaîne, au zoom du démarrage, un clic à chaque coin.
    for (int i = 0; i < 4; ++i)
        dialogues.murs << Paroi(t, t.mur);
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p :
         {QPointF(-600, 0), QPointF(600, 0), QPointF(600, 450), QPointF(-600, 450), QPointF(-600, 0)})
        f.clic(p.x(), p.y());
    f.clic(-600, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.nombreObjets(), 4);

    // Le plan agrandi pour tracer les cloisons, chacune en deux morceaux tapés depuis un
    // clic sur la façade du haut.
    f.fenêtre.boutonBarre(BoutonBarre::ZoomPlus)->click();
    for (int i = 0; i < 2; ++i)
        f.clic(0, 225);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(plan.vue.Zoom(), 7);
    for (const double x : {-300.0, 300.0}) {
        for (int morceau = 0; morceau < 2; ++morceau)
            dialogues.murs << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
        f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
        f.clic(x, 0);
        f.tapeDansLaBoîte(x + 20, 100, QStringLiteral("270° ; 2 m"));
        f.tapeDansLaBoîte(x + 20, 300, QStringLiteral("270° ; 2.5 m"));
        f.clic(x, 450, Qt::RightButton);
        f.touche(Qt::Key_Escape);
    }
    ASSERT_EQ(plan.nombreObjets(), 8);
    ASSERT_EQ(dialogues.mursMenés, 8);
    // Chaque cloison : deux morceaux, le second dans le prolongement du premier, là où le
    // clic l'a posée, pas à un nombre rond.
    for (const int k : {5, 7}) {
        SCOPED_TRACE(k);
        const double x = plan.ObjetX1.at(k).nombre();
        EXPECT_NE(x, std::round(x));
        EXPECT_NEAR(x, k == 5 ? -300 : 300, 15 / plan.vue.Zoom());
        EXPECT_EQ(plan.ObjetType.at(k + 1).texte(), TypesObjets::Cloison);
        for (const double bout :
             {plan.ObjetX2.at(k).nombre(), plan.ObjetX1.at(k + 1).nombre(), plan.ObjetX2.at(k + 1).nombre()})
            EXPECT_NEAR(bout, x, 1e-9);
        EXPECT_EQ(plan.ObjetY2.at(k).nombre(), plan.ObjetY1.at(k + 1).nombre());
        EXPECT_NEAR(plan.ObjetY2.at(k + 1).nombre() - plan.ObjetY1.at(k).nombre(), 450, 1e-3);
    }

    // Les deux chambres avec l'aimant.
    struct Chambre {
        QString nom;
        QRectF contour;
    };
    const QList<Chambre> chambres = {{QStringLiteral("Chambre d'amis"), {-600, 0, 300, 450}},
                                     {QStringLiteral("Chambre des enfants"), {300, 0, 300, 450}}};
    for (const Chambre& c : chambres) {
        SCOPED_TRACE(c.nom.toStdString());
        f.messages.vide();
        dialogues.pièces << Pièce(t, c.nom, QStringLiteral("18"));
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QApplication::processEvents();
        if (!AimantArmé(f))
            f.touche(Qt::Key_F3);
        ASSERT_TRUE(AimantArmé(f));
        const QRectF r = c.contour;
        for (const QPointF& p : {r.topLeft() + QPointF(4, 4), r.topRight() + QPointF(-4, 4),
                                 r.bottomRight() + QPointF(-4, -4), r.bottomLeft() + QPointF(4, -4)})
            f.clic(p.x(), p.y());
        f.clic(r.center().x(), r.center().y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
        const int k = plan.nombreObjets();
        ASSERT_EQ(plan.ObjetType.at(k).texte(), TypesObjets::Surface);
        EXPECT_EQ(Boîtes(f.messages), QStringList()) << Boîtes(f.messages).join(u'\n').toStdString();
        EXPECT_EQ(Perte(f, r.center()), PerteÀLaMain);
        EXPECT_EQ(RappelDe(f, dialogues, r.center()), QString());
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_cloison_en_deux_morceaux

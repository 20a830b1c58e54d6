// Une pièce tracée avec l'aimant sur ses murs est posée sur eux à tout zoom, dans la vraie
// fenêtre principale : chaque côté compte son mur, aucune boîte ni ligne « À revoir » ne dit
// un côté sur aucun mur, et le dessin enregistré puis rouvert garde les mêmes chiffres.
//
// Trois maisons de 10 m × 6 m dans un même dessin, chacune tracée au zoom où la personne
// est arrivée depuis celui du démarrage (5) : « Zoom plus » et un clic sur le plan (6), de
// nouveau (7), puis « Zoom moins » et trois clics (4). Ses murs extérieurs en une chaîne :
// un clic au premier coin, l'angle et la longueur de chaque mur tapés dans la boîte
// flottante (« 0° ; 10 m », « 270° ; 6 m », « 180° ; 10 m »), « C » qui ferme la chaîne ;
// leurs parois prises dans la bibliothèque livrée. La salle à manger (20 °C) tracée avec
// l'aimant : F3, un clic près de chaque coin, le clic droit dedans. Aux zooms 6 et 7 un
// coin du plan n'est pas un nombre rond (au zoom 7, 462.857142857143 pour un coin que le
// mur garde 462.85714285714289) : la pièce n'en est pas moins sur ses murs.
//
// Le site : Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur (−11 °C corrigée), ΔT 31. Chiffres
// faits à la main, chaque ligne arrondie au watt comme la feuille l'écrit : murs de 2.50 m,
// U 0.31 : les deux murs de 10 m 0.31 × 31 × 25 = 240.25 → 240, les deux de 6 m 0.31 × 31 ×
// 15 = 144.15 → 144 ; plancher (U 0.32, Tau 0.80) 0.32 × 0.80 × 31 × 60 = 476.16 → 476 ;
// plafond (U 0.13, Tau 1.00) 0.13 × 31 × 60 = 241.8 → 242 ; somme 1 486, ponts 5 % 74.3 →
// 74. Air, perméabilité moyenne : 30 + 0.51 × 80 + 0.17 × 60 × 2 = 91.2 m³/h ; ventilation
// 0.34 × 31 × 91.2 = 961.25 → 961. Total 1 486 + 74 + 961 = 2 521 W. Un mur de 10 m oublié
// en ôterait sa ligne et l'air qu'il donne.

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

namespace essai_pieces_aimant_aux_zooms {

using namespace ParoisLivrées;
using namespace CôtésDesPièces;

namespace {

const QString Nom = QStringLiteral("Salle à manger");
const QString PerteÀLaMain = QStringLiteral("2\u00A0521");

// Le point du plan est-il sur le canevas ?
bool SurLeCanevas(FenêtreCanevasEssai& f, QPointF p)
{
    return f.canevas()->rect().contains(f.pixel(p.x(), p.y()));
}

} // namespace

TEST(PiècesAimantAuxZooms, UnePièceTracéeAvecLAimantEstSurSesMursÀToutZoom)
{
    struct Cas {
        const char* geste;
        BoutonBarre bouton;
        int clics;
        double zoom;
        QPointF coin; // le coin haut gauche de la maison
    };
    const QList<Cas> cas = {
        {"Zoom plus une fois", BoutonBarre::ZoomPlus, 1, 6, {-2700, -200}},
        {"Zoom plus une fois de plus", BoutonBarre::ZoomPlus, 1, 7, {-1300, -200}},
        {"Zoom moins trois fois", BoutonBarre::ZoomMoins, 3, 4, {100, -200}},
    };

    ÉtudeAuDémarrage étude;
    FenêtreCanevasEssai& f = étude.f;
    MèneDialogues& dialogues = étude.dialogues;
    const Types& t = étude.types;
    const ModèlePlan& plan = f.étude.plan;

    f.messages.vide();
    QList<QPointF> dedans;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        const QPointF o = c.coin, milieu = o + QPointF(500, 300);
        dedans << milieu + QPointF(-200, 0);
        // Le zoom, chaque clic sur le milieu de la maison à venir, qui vient au milieu du
        // canevas ; Échap rend la souris au dessin.
        f.fenêtre.boutonBarre(c.bouton)->click();
        for (int i = 0; i < c.clics; ++i)
            f.clic(milieu.x(), milieu.y());
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(plan.vue.Zoom(), c.zoom);
        for (const QPointF& coin : {o, o + QPointF(1000, 600)})
            ASSERT_TRUE(SurLeCanevas(f, coin)) << coin.x() << ", " << coin.y();

        // Les murs extérieurs en une chaîne, angles et longueurs tapés.
        const int avant = plan.nombreObjets();
        for (int i = 0; i < 4; ++i)
            dialogues.murs << Paroi(t, t.mur);
        f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
        f.clic(o.x(), o.y());
        f.tapeDansLaBoîte(o.x() + 300, o.y() + 100, QStringLiteral("0° ; 10 m"));
        f.tapeDansLaBoîte(o.x() + 900, o.y() + 300, QStringLiteral("270° ; 6 m"));
        f.tapeDansLaBoîte(o.x() + 700, o.y() + 500, QStringLiteral("180° ; 10 m"));
        f.souris(QEvent::MouseMove, f.pixel(o.x() + 100, o.y() + 300));
        QTest::qWait(130);
        f.touche(Qt::Key_C);
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(plan.nombreObjets(), avant + 4);
        // Le premier coin est là où le clic l'a posé, à un pixel près : pas un nombre rond
        // aux zooms 6 et 7.
        const QPointF p(plan.ObjetX1.at(avant + 1).nombre(), plan.ObjetY1.at(avant + 1).nombre());
        EXPECT_NEAR(p.x(), o.x(), 15 / c.zoom);
        EXPECT_NEAR(p.y(), o.y(), 15 / c.zoom);

        // La pièce avec l'aimant, chaque coin cliqué près d'un coin des murs.
        dialogues.pièces << Pièce(t, Nom, QStringLiteral("20"));
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QApplication::processEvents();
        if (!f.fenêtre.logique().éditeur.état().AimantEnGras)
            f.touche(Qt::Key_F3);
        ASSERT_TRUE(f.fenêtre.logique().éditeur.état().AimantEnGras);
        for (const QPointF& d : {QPointF(4, 4), QPointF(996, 4), QPointF(996, 596), QPointF(4, 596)})
            f.clic(p.x() + d.x(), p.y() + d.y());
        f.clic(dedans.last().x(), dedans.last().y(), Qt::RightButton);
        f.touche(Qt::Key_Escape);
        ASSERT_EQ(plan.nombreObjets(), avant + 5);
        const int pièce = avant + 5;
        ASSERT_EQ(plan.ObjetType.at(pièce).texte(), TypesObjets::Surface);
        const QList<QPointF> sommets = SommetsPièce(plan.ObjetX1.at(pièce).texte(), plan.ObjetY1.at(pièce).texte());
        ASSERT_EQ(sommets.size(), 4);
        // Chaque coin est le bout d'un mur, à l'écriture de la liste des coordonnées près.
        for (int i = 0; i < 4; ++i) {
            const int mur = avant + 1 + i;
            EXPECT_NEAR(sommets[i].x(), plan.ObjetX1.at(mur).nombre(), 1e-9) << i;
            EXPECT_NEAR(sommets[i].y(), plan.ObjetY1.at(mur).nombre(), 1e-9) << i;
        }

        EXPECT_EQ(Boîtes(f.messages), QStringList()) << Boîtes(f.messages).join(u'\n').toStdString();
        EXPECT_EQ(Perte(f, dedans.last()), PerteÀLaMain);
        EXPECT_EQ(RappelDe(f, dialogues, dedans.last()), QString());
    }
    ASSERT_EQ(dialogues.mursMenés, 12);
    // Trois dialogues à la fermeture des pièces, trois rouverts par « Propriétés ».
    ASSERT_EQ(dialogues.piècesMenées, 6);

    // Enregistré puis rouvert : les mêmes chiffres, rien à dire.
    const QByteArray dessin = f.enregistreSous(QStringLiteral("Trois maisons aux zooms.vec"));
    ASSERT_FALSE(dessin.isEmpty());
    f.messages.vide();
    f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Trois maisons aux zooms.vec")));
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Boîtes(f.messages), QStringList()) << Boîtes(f.messages).join(u'\n').toStdString();
    // Le dessin rouvert au zoom 4 : « Zoom moins » et deux clics entre les maisons les
    // montrent toutes trois.
    f.fenêtre.boutonBarre(BoutonBarre::ZoomMoins)->click();
    for (int i = 0; i < 2; ++i)
        f.clic(-800, 100);
    f.touche(Qt::Key_Escape);
    for (const QPointF& d : dedans) {
        SCOPED_TRACE(d.x());
        ASSERT_TRUE(SurLeCanevas(f, d));
        EXPECT_EQ(Perte(f, d), PerteÀLaMain);
    }
    EXPECT_EQ(PertesGardées(plan), QStringList(3, PerteÀLaMain));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pieces_aimant_aux_zooms

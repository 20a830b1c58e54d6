// Un plan dessiné à la main par la fenêtre principale et son éditeur — un rectangle de
// murs, une cloison accrochée aux murs, une pièce — puis enregistré et relu : le fichier
// rend le même plan.

#include "dossier_essai.h"
#include "doublures.h"

#include "editor/canevas_essai.h"
#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
#include "mainwindow/fichier_dessin.h"

#include <gtest/gtest.h>

namespace {

// Plays the user's hand: points are given in plan coordinates and reach the editor as canvas
// positions.
struct Main {
    ProgrammeEssai& p;
    SessionÉditeur& éditeur;
    // Converted at each call with the view's current offsets, so these must be set before the
    // first click.
    QPointF canevas(double x, double y) const { return {p.étude.plan.vue.canevasX(x), p.étude.plan.vue.canevasY(y)}; }
    // Follows the order of a real click: the pointer moves, the timer ticks once, then the button
    // goes down and up at the same point.
    void clic(double x, double y, BoutonSouris b = BoutonSouris::Gauche)
    {
        const QPointF c = canevas(x, y);
        éditeur.Picture2_MouseMove(0, c.x(), c.y());
        p.fenêtre.Timer1_Timer();
        éditeur.Picture2_MouseDown(b, 0, c.x(), c.y());
        éditeur.Picture2_MouseUp(b, 0, c.x(), c.y());
    }
};

} // namespace

TEST(DessinALaMain, RectanglePièceEtCloisonEnregistrésPuisRelus)
{
    DossierEssai dossier;
    ProgrammeEssai p;
    CanevasEssai canevas;
    p.fenêtre.éditeur.brancheCanevas(&canevas);
    p.fenêtre.démarre(QString());
    ModèlePlan& plan = p.étude.plan;
    // Set after démarre, which puts its own offsets in the view.
    plan.vue.DéfilementH = 200;
    plan.vue.DéfilementV = 200;
    Main m{p, p.fenêtre.éditeur};

    m.éditeur.Command1_Click(BoutonBarre::MurExtérieur);
    m.clic(0, 0);
    m.clic(1000, 0);
    m.clic(1000, 800);
    m.clic(0, 800);
    // Four points give three walls; the C key closes the outline with the fourth, back to (0, 0).
    m.éditeur.Picture2_KeyDown(Code(CodeTouche::C), 0);

    m.éditeur.Command1_Click(BoutonBarre::Surface);
    m.éditeur.Command1_Click(BoutonBarre::AimantExtrémité);
    // Each click misses its corner by 10 in both directions, inside or outside, and the endpoint
    // magnet has to bring it back.
    m.clic(10, 10);
    m.clic(990, -10);
    m.clic(1010, 810);
    m.clic(-10, 790);
    m.clic(500, 400, BoutonSouris::Droit);

    m.éditeur.Command1_Click(BoutonBarre::Cloison);
    m.éditeur.Command1_Click(BoutonBarre::AimantQuelconque);
    m.clic(600, 5);   // sur le premier mur
    m.éditeur.Command1_Click(BoutonBarre::AimantPerpendiculaire);
    // The perpendicular magnet overrides the pointer: x returns from 610 to the 600 of the first
    // end, and y goes from 790 to the wall at 800.
    m.clic(610, 790); // d'équerre sur le mur d'en face
    m.clic(610, 790, BoutonSouris::Droit);
    // The canvas is declared after the program and so destroyed before it; the editor must let go
    // of it first.
    p.fenêtre.éditeur.brancheCanevas(nullptr);

    // Four walls, the room, then the partition, numbered from 1. The closing right clicks add no
    // object.
    ASSERT_EQ(plan.nombreObjets(), 6);
    EXPECT_EQ(plan.ObjetType.at(5).texte(), TypesObjets::Surface);
    EXPECT_EQ(LitEnregistrementPièce(plan.ObjetPièce.at(5))->nom, QStringLiteral("Pièce 1"));
    EXPECT_EQ(plan.ObjetType.at(6).texte(), TypesObjets::Cloison);
    // The first end comes from a canvas position, hence the wider tolerance; the second is
    // computed from the walls.
    EXPECT_NEAR(plan.ObjetX1.at(6).nombre(), 600, 1e-2);
    EXPECT_NEAR(plan.ObjetY1.at(6).nombre(), 0, 1e-2);
    EXPECT_NEAR(plan.ObjetX2.at(6).nombre(), plan.ObjetX1.at(6).nombre(), 1e-9);
    EXPECT_NEAR(plan.ObjetY2.at(6).nombre(), 800, 1e-9);
    EXPECT_EQ(p.fenêtre.état.texteAide.isEmpty(), false);
    EXPECT_EQ(plan.drapeaux.EtatTraitement, 0);

    // Enregistré puis relu dans une autre étude : le même plan.
    const QByteArray octets = ÉcritFichierDessin(p.étude);
    Etude relue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(octets, relue, &erreur)) << erreur.toStdString();
    ASSERT_EQ(relue.plan.nombreObjets(), 6);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const ObjetPlan a = plan.objet(k), b = relue.plan.objet(k);
        EXPECT_EQ(a.Primitive.texte(), b.Primitive.texte());
        EXPECT_EQ(a.Type.texte(), b.Type.texte());
        EXPECT_EQ(a.X1.texte(), b.X1.texte());
        EXPECT_EQ(a.Y2.texte(), b.Y2.texte());
        EXPECT_EQ(a.Pièce, b.Pièce);
        EXPECT_EQ(a.PièceDonnées, b.PièceDonnées);
    }
    // The room counter is saved with the drawing, not only the objects.
    EXPECT_EQ(relue.plan.CompteurPièces, 1);
}

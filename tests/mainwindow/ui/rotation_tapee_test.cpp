// Un mur tourné dans la vraie fenêtre principale, sous la plate-forme hors écran, la
// minuterie de 100 ms en marche : « Rotation », le mur pris, le centre cliqué, « 90 »
// tapé dans la boîte d'aide touche après touche puis Entrée. Une fois tout droit, une
// fois après un « Zoom plus » entre la prise du mur et le clic du centre, une fois après
// un défilement de la vue : le changement de vue ne change que la vue.

#include "deux_murs_essai.h"

#include "commun/impression_qt.h"
#include "core/genres_objets.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Invite = QStringLiteral("Entrer la valeur de l'angle de rotation (°) : ");

} // namespace

TEST(RotationTapée, QuatreVingtDixDansLaBoîteDAide)
{
    struct Cas {
        const char* quoi;
        // Ce que l'utilisateur fait entre la prise du mur et le clic du centre ; faux quand
        // il ne peut pas le faire.
        std::function<bool(FenêtreCanevasEssai&)> entreDeux;
    };
    const QList<Cas> cas = {
        {"tout droit", [](FenêtreCanevasEssai&) { return true; }},
        {"après un zoom plus",
         [](FenêtreCanevasEssai& f) {
             QToolButton* zoom = f.fenêtre.boutonBarre(BoutonBarre::ZoomPlus);
             EXPECT_TRUE(zoom->isEnabled());
             if (!zoom->isEnabled())
                 return false;
             zoom->click();
             f.clic(300, 200);
             f.clic(300, 200, Qt::RightButton);
             EXPECT_EQ(f.étude.plan.vue.Zoom(), 4);
             return true;
         }},
        {"après un défilement",
         [](FenêtreCanevasEssai& f) {
             const qint16 avant = f.étude.plan.vue.DéfilementH;
             f.fenêtre.barreHorizontale()->triggerAction(QAbstractSlider::SliderPageStepAdd);
             QApplication::processEvents();
             EXPECT_NE(f.étude.plan.vue.DéfilementH, avant);
             return true;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));

        // « Rotation », puis le premier mur pris.
        QToolButton* rotation = f.fenêtre.boutonBarre(BoutonBarre::Rotation);
        ASSERT_TRUE(rotation->isEnabled());
        rotation->click();
        f.clic(300, 0);
        QPlainTextEdit* aide = f.fenêtre.boîteAide();
        EXPECT_EQ(aide->toPlainText(), QStringLiteral("2 - Choix du point de rotation."));

        if (!c.entreDeux(f))
            continue;
        // Le mur reste pris, la vue seule a changé.
        const SélectionPlan& prise = f.fenêtre.logique().éditeur.état().sélection;
        EXPECT_EQ(prise.objet, 1);
        EXPECT_EQ(prise.début, QPointF(0, 0));
        EXPECT_EQ(prise.fin, QPointF(600, 0));

        // Le centre au premier bout du mur, au pixel près : la boîte d'aide s'ouvre à la
        // saisie.
        const QPoint pixelCentre = f.pixel(0, 0);
        const QPointF centre(plan.vue.planX(pixelCentre.x() * 15.0), plan.vue.planY(pixelCentre.y() * 15.0));
        f.clic(0, 0);
        EXPECT_EQ(aide->toPlainText(), Invite);
        EXPECT_FALSE(aide->isReadOnly());
        EXPECT_TRUE(aide->hasFocus());

        // « 9 », « 0 », la minuterie tournant entre les touches : ce qui est tapé reste.
        for (const Qt::Key touche : {Qt::Key_9, Qt::Key_0}) {
            QTest::keyClick(aide, touche);
            QTest::qWait(250);
        }
        EXPECT_EQ(aide->toPlainText(), Invite + QStringLiteral("90"));

        QTest::keyClick(aide, Qt::Key_Return);
        QApplication::processEvents();
        // Un quart de tour dans le sens inverse des aiguilles autour du point cliqué : le
        // mur monte à l'écran ; l'autre mur n'a pas bougé.
        const auto tourné = [&centre](QPointF p) {
            return QPointF(centre.x() + (p.y() - centre.y()), centre.y() - (p.x() - centre.x()));
        };
        const QLineF mur = LigneDe(plan, 1);
        const QPointF début = tourné({0, 0}), fin = tourné({600, 0});
        EXPECT_NEAR(mur.x1(), début.x(), 1e-6);
        EXPECT_NEAR(mur.y1(), début.y(), 1e-6);
        EXPECT_NEAR(mur.x2(), fin.x(), 1e-6);
        EXPECT_NEAR(mur.y2(), fin.y(), 1e-6);
        EXPECT_NEAR(mur.length(), 600, 1e-6);
        EXPECT_EQ(LigneDe(plan, 2), QLineF(600, 0, 600, 400));
        EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
        EXPECT_EQ(aide->toPlainText(), QStringLiteral("En attente d'une commande."));
        EXPECT_TRUE(aide->isReadOnly());
        // Le canevas montre le mur à sa nouvelle place, plus à l'ancienne.
        EXPECT_TRUE(PeintEn(f, 0, -300, VertMur));
        EXPECT_FALSE(PeintEn(f, 300, 0, VertMur));
        EXPECT_TRUE(PeintEn(f, 600, 200, VertMur));
        EXPECT_EQ(dialogues.mursMenés, 2); // le dialogue des parois de chaque mur
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

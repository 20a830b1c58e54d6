// Un objet effacé dans la vraie fenêtre principale, par le bouton « Gommer » ou par la
// touche Suppr : juste après, sans que le pointeur bouge, le canevas ne montre plus rien de
// lui (ni son trait ni ses poignées), le bouton « Propriétés » a disparu, et l'objet qui a
// pris sa place dans le plan n'est pas choisi à sa place.

#include "deux_murs_essai.h"

#include "core/messages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

TEST(EffacementObjet, PlusRienDeLObjetEffacéNiDeSonChoix)
{
    struct Cas {
        const char* quoi;
        // Le geste qui efface le mur choisi.
        std::function<void(FenêtreCanevasEssai&)> efface;
    };
    const QList<Cas> cas = {
        {"bouton Gommer",
         [](FenêtreCanevasEssai& f) {
             QToolButton* gomme = f.fenêtre.boutonBarre(BoutonBarre::Gommer);
             ASSERT_TRUE(gomme->isEnabled());
             gomme->click();
             EXPECT_FALSE(gomme->isEnabled());
         }},
        {"touche Suppr, la question acceptée",
         [](FenêtreCanevasEssai& f) {
             f.messages.prévoit(RéponseMessage::Oui);
             QTest::keyClick(f.canevas(), Qt::Key_Delete);
             ASSERT_EQ(f.messages.montrés().size(), 1);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));
        // Le premier choisi d'un clic.
        f.clic(300, 0);
        QApplication::processEvents();
        auto* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_NE(propriétés, nullptr);
        EXPECT_TRUE(propriétés->isVisible());
        EXPECT_TRUE(PoignéeEn(f, 0, 0));
        EXPECT_TRUE(PoignéeEn(f, 600, 0));

        c.efface(f);
        QApplication::processEvents();

        // Le second mur, devenu le premier objet du plan, reste seul, sans poignées.
        ASSERT_EQ(plan.nombreObjets(), 1);
        EXPECT_EQ(plan.ObjetY2.at(1).nombre(), 400);
        EXPECT_FALSE(PeintEn(f, 300, 0, VertMur));
        EXPECT_FALSE(PoignéeEn(f, 0, 0));
        EXPECT_FALSE(PoignéeEn(f, 600, 0));
        EXPECT_FALSE(PoignéeEn(f, 600, 400));
        EXPECT_TRUE(PeintEn(f, 600, 200, VertMur));
        EXPECT_FALSE(propriétés->isVisible());
        EXPECT_EQ(f.fenêtre.boîteAide()->toPlainText(), AideRepos());
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

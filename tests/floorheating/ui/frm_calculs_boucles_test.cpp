// Fenêtres du calcul des boucles (plate-forme « offscreen ») : la progression pendant le
// calcul, un onglet par boucle et la récapitulation ouverte en premier.

#include "../plan_boucles_essai.h"

#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "floorheating/ui/frm_calculs_boucles.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace essai_frm_calculs_boucles {

using namespace essaiBoucles;

namespace {

// Runs the whole loop calculation from a small plan and inspects the windows it opens. Room names
// run backwards against the loops, so a tab pairing loop 1 with Pièce 4 shows that the room comes
// from the tube's place on the plan, not from its rank. The check is queued before the launch,
// because the results window is modal and holds the call until it is closed; the counters are read
// once the call has returned.
TEST(FenêtreCalculBoucles, ProgressionOngletsEtFermeture)
{
    ModèlePlan plan;
    for (int i = 0; i < 4; ++i) {
        Pièce p;
        p.nom = QStringLiteral("Pièce %1").arg(4 - i);
        AjoutePièce(plan, 400.0 * i, 0, 400, 300, p);
    }
    for (int i = 0; i < 4; ++i)
        AjouteTube(plan, {{400.0 * i + 50, 50}, {400.0 * i + 350, 50}, {400.0 * i + 350, 250}},
                   QStringLiteral("Boucle %1-12/16-0-").arg(i + 1));
    MessagesScriptés messages;
    int vues = 0, fermetures = 0;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Frm_CalculsBoucles*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ++vues;
        EXPECT_EQ(f->windowTitle(), QStringLiteral(" Calcul des boucles"));
        ASSERT_EQ(f->onglets()->count(), 5);
        EXPECT_EQ(f->onglets()->currentIndex(), 4);
        EXPECT_EQ(f->onglets()->tabText(0), QStringLiteral("n° 1 (« Boucle 1 ») : Pièce 4"));
        EXPECT_EQ(f->onglets()->tabText(3), QStringLiteral("n° 4 (« Boucle 4 ») : Pièce 1"));
        EXPECT_EQ(f->onglets()->tabText(4), QStringLiteral("Récapitulation"));
        EXPECT_EQ(f->aide()->toPlainText(), QStringLiteral("Cliquer sur les onglets pour voir les résultats correspondants."));
        EXPECT_EQ(f->vue(0)->grille()->texte(0, 0), QStringLiteral("Boucle n° 1 (« Boucle 1 »)"));
        // La progression, menée jusqu'au bout, s'est fermée avant les résultats.
        auto* progression = f->parentWidget() ? f->parentWidget()->findChild<Frm_Message*>() : nullptr;
        ASSERT_NE(progression, nullptr);
        EXPECT_FALSE(progression->isVisible());
        EXPECT_EQ(progression->barre()->value(), 100);
        f->close();
    });
    QWidget parent;
    LanceCalculBoucles(Entrées(plan), messages, &parent, [&] { ++fermetures; });
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(fermetures, 1);
    EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(parent.findChildren<Frm_CalculsBoucles*>().isEmpty()); // une fenêtre par calcul
}

// A plan that is otherwise usable is given an outside temperature that is not a number. The
// calculation must then stop with a single message and never call the closing callback.
TEST(FenêtreCalculBoucles, CalculArrêtéSansFenêtre)
{
    ModèlePlan plan;
    AjoutePièce(plan, 0, 0, 400, 300);
    AjouteTube(plan, {{50, 50}, {350, 50}});
    EntréesCalculBoucles e = Entrées(plan);
    e.températureExtérieure = QStringLiteral("abc");
    MessagesScriptés messages;
    int fermetures = 0;
    // No timer is set here to close a window, so a results window opened by mistake would keep
    // this call waiting.
    LanceCalculBoucles(e, messages, nullptr, [&] { ++fermetures; });
    EXPECT_EQ(fermetures, 0);
    EXPECT_EQ(messages.montrés().size(), 1);
}

} // namespace

} // namespace essai_frm_calculs_boucles

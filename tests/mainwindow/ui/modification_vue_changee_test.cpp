// Déplacer, copier, couper et prolonger dans la vraie fenêtre principale, sous la
// plate-forme hors écran, la minuterie de 100 ms en marche, avec un zoom ou un défilement
// de la vue entre deux étapes de la commande : l'objet pris le reste jusqu'à la fin de la
// commande, le point de base garde sa place dans le plan, et le changement de vue ne change
// que la vue.

#include "deux_murs_essai.h"

#include "core/genres_objets.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr Couleur GrisÉpure = 8421504;

// Le point du plan sous le pixel où tombe le clic du point (x, y), dans la vue du moment.
QPointF PlanDuClic(FenêtreCanevasEssai& f, double x, double y)
{
    const QPoint p = f.pixel(x, y);
    const VuePlan& vue = f.étude.plan.vue;
    return QPointF(vue.planX(p.x() * 15.0), vue.planY(p.y() * 15.0));
}

// Ce que l'utilisateur fait entre deux étapes : un « Zoom plus » cliqué en (300, 200) puis
// fini au bouton droit, ou une page de la barre de défilement horizontale.
void Zoome(FenêtreCanevasEssai& f)
{
    QToolButton* zoom = f.fenêtre.boutonBarre(BoutonBarre::ZoomPlus);
    ASSERT_TRUE(zoom->isEnabled());
    const double avant = f.étude.plan.vue.Zoom();
    zoom->click();
    f.clic(300, 200);
    f.clic(300, 200, Qt::RightButton);
    EXPECT_EQ(f.étude.plan.vue.Zoom(), avant + 1);
}

void Défile(FenêtreCanevasEssai& f)
{
    const qint16 avant = f.étude.plan.vue.DéfilementH;
    f.fenêtre.barreHorizontale()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QApplication::processEvents();
    EXPECT_NE(f.étude.plan.vue.DéfilementH, avant);
}

} // namespace

TEST(ModificationVueChangée, DéplacerEtCopierGardentLObjetEtLePointDeBase)
{
    struct Cas {
        const char* quoi;
        BoutonBarre commande;
        // Le changement de vue, et l'étape qu'il suit : après la prise du mur (avant le
        // point de base), ou après le point de base (avant la destination).
        std::function<void(FenêtreCanevasEssai&)> changeVue;
        bool aprèsLePointDeBase;
    };
    const QList<Cas> cas = {
        {"déplacer, zoom avant le point de base", BoutonBarre::Déplacer, Zoome, false},
        {"déplacer, zoom avant la destination", BoutonBarre::Déplacer, Zoome, true},
        {"déplacer, défilement avant le point de base", BoutonBarre::Déplacer, Défile, false},
        {"déplacer, défilement avant la destination", BoutonBarre::Déplacer, Défile, true},
        {"copier, zoom avant le point de base", BoutonBarre::Copier, Zoome, false},
        {"copier, zoom avant la destination", BoutonBarre::Copier, Zoome, true},
        {"copier, défilement avant le point de base", BoutonBarre::Copier, Défile, false},
        {"copier, défilement avant la destination", BoutonBarre::Copier, Défile, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));
        const bool copie = c.commande == BoutonBarre::Copier;
        QPlainTextEdit* aide = f.fenêtre.boîteAide();

        // La commande, puis le premier mur pris.
        QToolButton* bouton = f.fenêtre.boutonBarre(c.commande);
        ASSERT_TRUE(bouton->isEnabled());
        bouton->click();
        f.clic(300, 0);
        EXPECT_EQ(aide->toPlainText(), copie ? QStringLiteral("2 - Choix du point de base de la copie.")
                                             : QStringLiteral("2 - Choix du point de base du déplacement."));
        if (!c.aprèsLePointDeBase)
            c.changeVue(f);

        // Le point de base au premier bout du mur, la destination 100 plus loin en x et 200
        // plus bas en y : le décalage est celui des deux points du plan cliqués, chacun dans
        // la vue de son clic.
        const QPointF base = PlanDuClic(f, 0, 0);
        f.clic(0, 0);
        EXPECT_EQ(aide->toPlainText(), copie ? QStringLiteral("3 - Copie de l'objet.")
                                             : QStringLiteral("3 - Déplacement de l'objet."));
        if (c.aprèsLePointDeBase)
            c.changeVue(f);
        const QPointF destination = PlanDuClic(f, 100, 200);
        f.clic(100, 200);
        const QPointF d = destination - base;

        const int k = copie ? 3 : 1;
        ASSERT_EQ(plan.nombreObjets(), copie ? 3 : 2);
        const QLineF mur = LigneDe(plan, k);
        const QLineF original(0, 0, 600, 0);
        EXPECT_NEAR(mur.x1(), original.x1() + d.x(), 1e-3);
        EXPECT_NEAR(mur.y1(), original.y1() + d.y(), 1e-3);
        EXPECT_NEAR(mur.x2(), original.x2() + d.x(), 1e-3);
        EXPECT_NEAR(mur.y2(), original.y2() + d.y(), 1e-3);
        EXPECT_EQ(plan.ObjetType.at(k).texte(), TypesObjets::MurExtérieur);
        EXPECT_EQ(LigneDe(plan, 2), QLineF(600, 0, 600, 400)); // l'autre mur n'a pas bougé
        if (copie) {
            EXPECT_EQ(LigneDe(plan, 1), original);
            EXPECT_EQ(aide->toPlainText(), QStringLiteral("3 - Copie de l'objet. Esc ou clic droit pour annuler"));
        } else {
            EXPECT_EQ(aide->toPlainText(), AideRepos());
            // Le déplacement fini, rien n'est choisi : ni propriétés ni bouton pour elles.
            EXPECT_FALSE(f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"))->isVisible());
        }

        // Le canevas montre le mur à sa place : le nouveau, et l'ancien seulement pour une
        // copie.
        QApplication::processEvents();
        EXPECT_TRUE(PeintEn(f, mur.center().x(), mur.center().y(), VertMur));
        EXPECT_EQ(PeintEn(f, 300, 0, VertMur), copie);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

TEST(ModificationVueChangée, CouperEtProlongerGardentLaRéférence)
{
    struct Cas {
        const char* quoi;
        BoutonBarre commande;
        // L'épure à ajuster et le point où on la prend.
        QLineF épure;
        QPointF prise;
    };
    // La référence est le second mur, x = 600 ; l'épure finit sur elle dans les deux cas.
    const QList<Cas> cas = {
        {"prolonger", BoutonBarre::Étendre, QLineF(0, 200, 400, 200), QPointF(350, 200)},
        {"couper", BoutonBarre::Couper, QLineF(0, 200, 800, 200), QPointF(700, 200)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        const ModèlePlan& plan = f.étude.plan;
        ASSERT_NO_FATAL_FAILURE(TraceDeuxMurs(f, dialogues));
        f.fenêtre.boutonBarre(BoutonBarre::Épure)->click();
        f.clic(c.épure.x1(), c.épure.y1());
        f.clic(c.épure.x2(), c.épure.y2());
        f.clic(c.épure.x2(), c.épure.y2(), Qt::RightButton);
        ASSERT_EQ(plan.nombreObjets(), 3);
        ASSERT_EQ(plan.ObjetType.at(3).texte(), TypesObjets::Épure);

        // La commande, la référence prise ; ses poignées se montrent.
        QToolButton* bouton = f.fenêtre.boutonBarre(c.commande);
        ASSERT_TRUE(bouton->isEnabled());
        bouton->click();
        f.clic(600, 300);
        QApplication::processEvents();
        EXPECT_TRUE(PoignéeEn(f, 600, 400));

        // Un défilement de la vue : la référence reste prise et marquée.
        Défile(f);
        QApplication::processEvents();
        EXPECT_TRUE(PoignéeEn(f, 600, 400));
        EXPECT_TRUE(PoignéeEn(f, 600, 0));

        // L'épure ajustée s'arrête sur la référence.
        f.clic(c.prise.x(), c.prise.y());
        EXPECT_EQ(LigneDe(plan, 3), QLineF(0, 200, 600, 200));
        EXPECT_EQ(LigneDe(plan, 2), QLineF(600, 0, 600, 400));
        QApplication::processEvents();
        EXPECT_TRUE(PeintEn(f, 500, 200, GrisÉpure));
        EXPECT_FALSE(PeintEn(f, 700, 200, GrisÉpure));
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
    }
}

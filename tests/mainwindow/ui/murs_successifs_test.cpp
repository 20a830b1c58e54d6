// De bout en bout sous la plate-forme hors écran : ce que le dialogue des parois, gardé
// d'un mur à l'autre, ne doit pas porter du mur d'avant au suivant. Les lignes de la
// grille des baies qui n'ont pas de type restent sans nombre au deuxième mur d'une séance,
// à l'écran comme dans l'enregistrement du mur ; la grille des ponts thermiques de chaque
// mur ne montre que les ponts qu'on lui choisit.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "ponts_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"
#include "identification/ui/dialogue_paroi.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "openings/ui/frm_ponts_thermiques.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_murs_successifs {

namespace {

const QString Mur = QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de "
                                   "plâtre");
const QString Fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage "
                                       "4/16/4 argon faible émissivité, intercalaire métallique");

// Trois murs extérieurs tracés à la souris, (0, 0)–(600, 0)–(600, 400)–(0, 400), le
// bouton droit finissant ; chaque dialogue est mené par le geste suivant de `dialogues`.
void TraceTroisMurs(FenêtreCanevasEssai& f)
{
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(600, 0), QPointF(600, 400), QPointF(0, 400)})
        f.clic(p.x(), p.y());
    f.clic(0, 400, Qt::RightButton);
    QApplication::setActiveWindow(&f.fenêtre);
}

// Le mur k rouvert : un clic sur son milieu, puis « Propriétés ».
void Rouvre(FenêtreCanevasEssai& f, int k)
{
    const ModèlePlan& plan = f.étude.plan;
    f.touche(Qt::Key_Escape);
    f.clic((plan.ObjetX1.at(k).nombre() + plan.ObjetX2.at(k).nombre()) / 2,
           (plan.ObjetY1.at(k).nombre() + plan.ObjetY2.at(k).nombre()) / 2);
    QPushButton* propriétés = f.fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(propriétés, nullptr);
    ASSERT_TRUE(propriétés->isVisible());
    QTest::mouseClick(propriétés, Qt::LeftButton);
    QApplication::processEvents();
}

// Les nombres (colonne « Nb ») de la grille des baies, lignes 1 et suivantes.
QStringList NombresVus(Frm_ParoiExtSelection& d)
{
    const Grille& g = *d.grilleBaies()->grille();
    QStringList n;
    for (int l = 1; l < g.lignes(); ++l)
        n << g.texte(l, 1);
    return n;
}

// Les nombres enregistrés dans la première partie du mur k.
QStringList NombresEnregistrés(const ModèlePlan& plan, int k)
{
    const auto parties = LitParoi(plan.ObjetParoi.at(k));
    QStringList n;
    if (!parties || parties->isEmpty())
        return n;
    const QStringList& cellules = parties->front().cellules;
    for (qsizetype i = 1; i < cellules.size(); i += ColonnesGrilleBaies)
        n << cellules.at(i);
    return n;
}

// Les nombres attendus : `nombre` pour la ligne 1, la seule qui ait un type, rien ailleurs.
QStringList Attendus(const QString& nombre, qsizetype lignes)
{
    QStringList n{nombre};
    while (n.size() < lignes)
        n << QString();
    return n;
}

// Les désignations des lignes de la grille des ponts thermiques d'un mur.
QStringList PontsVus(Frm_ParoiExtSelection& d)
{
    QStringList p;
    const Grille& g = *d.grillePonts()->grille();
    for (int l = 1; l < g.lignes(); ++l)
        if (!g.texte(l, 0).isEmpty())
            p << g.texte(l, 0);
    return p;
}

} // namespace

// Le mur livré et la fenêtre livrée au plus long nom choisis dans la bibliothèque générale ;
// le premier mur reçoit deux fenêtres, le deuxième aucune : au deuxième dialogue, seule la
// ligne de la fenêtre montre « 0 », les 48 autres lignes restent vides, et le deuxième mur
// les enregistre vides. Le premier mur rouvert les montre comme il les a enregistrées.
TEST(MursSuccessifs, LignesSansTypeSansNombre)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) {
        ChoisitPourLeProjet(u.feuille(), {Mur, Fenêtre});
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    };
    QTest::mouseClick(f.fenêtre.boutonBibliothèqueParois(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(dialogues.bibliothèquesMenées, 1);
    const QString baie = Fenêtre + QStringLiteral(", (1.81 W/m².K)");

    QList<QStringList> vus;
    QString désignation;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        vus << NombresVus(d);
        désignation = d.grilleBaies()->grille()->texte(1, 0);
        VueGrille* g = d.grilleBaies();
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, g->rectangleCellule(1, 1).center());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    for (int i = 0; i < 2; ++i)
        dialogues.murs << [&](Frm_ParoiExtSelection& d) {
            vus << NombresVus(d);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    TraceTroisMurs(f);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 3);
    ASSERT_EQ(dialogues.mursMenés, 3);
    EXPECT_EQ(désignation, baie);
    const qsizetype lignes = f.étude.déperditions.parois.FeuilleBaiesParoi.lignes() - 1;
    ASSERT_EQ(vus.size(), 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vus[k - 1], Attendus(QStringLiteral("0"), lignes));
        EXPECT_EQ(NombresEnregistrés(f.étude.plan, k), Attendus(k == 1 ? QStringLiteral("2") : QStringLiteral("0"), lignes));
    }
    EXPECT_EQ(f.étude.plan.ObjetBaies.at(1), baie + QStringLiteral("£2£"));

    // Le premier mur rouvert : ses deux fenêtres, et rien dans les lignes sans type.
    QStringList rouvert;
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        rouvert = NombresVus(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(Rouvre(f, 1));
    ASSERT_EQ(dialogues.mursMenés, 4);
    EXPECT_EQ(rouvert, Attendus(QStringLiteral("2"), lignes));
    EXPECT_EQ(NombresEnregistrés(f.étude.plan, 1), Attendus(QStringLiteral("2"), lignes));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

// Un pont de la bibliothèque livrée choisi pour le premier mur (clic droit sur sa grille
// des ponts thermiques, « Mur » de « Isolation par l'intérieur › Plancher intermédiaire »,
// « Valider ») : le dialogue du deuxième mur s'ouvre sur une grille vide, et le
// pont choisi pour lui prend la première ligne. Le premier mur rouvert ne montre pas le
// pont du deuxième. Les deux ponts restent dans la liste des ponts choisis.
TEST(MursSuccessifs, PontsDuMurSeulement)
{
    FenêtreCanevasEssai f;
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    MèneDialogues dialogues;
    QStringList références; // le pont retenu dans chaque bibliothèque
    dialogues.autre = [&](QWidget& w) {
        auto* b = qobject_cast<Frm_PontsThermiques*>(&w);
        if (!b)
            return false;
        Clique(b->arbreVue(), DéplieJusquAuMur(*b));
        références << b->nom(4)->text();
        QTest::mouseClick(b->bouton(0), Qt::LeftButton);
        return true;
    };
    QList<QStringList> vus;
    QStringList aprèsChoix;
    const auto choisitUnPont = [&](Frm_ParoiExtSelection& d) {
        vus << PontsVus(d);
        ClicDroit(d.grillePonts(), 1);
        aprèsChoix << PontsVus(d).join(u'|');
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << choisitUnPont << choisitUnPont << [&](Frm_ParoiExtSelection& d) {
        vus << PontsVus(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    TraceTroisMurs(f);
    ASSERT_EQ(dialogues.mursMenés, 3);
    ASSERT_EQ(références.size(), 2);
    EXPECT_EQ(références.front(), u"PI mur ITI");
    EXPECT_EQ(vus, (QList<QStringList>{{}, {}, {}}));
    EXPECT_EQ(aprèsChoix, références);

    // Le premier mur rouvert : aucun pont du mur d'avant.
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        vus << PontsVus(d);
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    ASSERT_NO_FATAL_FAILURE(Rouvre(f, 1));
    ASSERT_EQ(dialogues.mursMenés, 4);
    EXPECT_EQ(vus.value(3), QStringList());

    // La liste des ponts choisis les garde tous deux.
    const Grille& choisis = f.étude.ouvertures.FeuillePontsChoisis;
    EXPECT_TRUE(choisis.texte(3, 1).startsWith(références.value(0))) << choisis.texte(3, 1).toStdString();
    EXPECT_TRUE(choisis.texte(5, 1).startsWith(références.value(1))) << choisis.texte(5, 1).toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    EXPECT_TRUE(f.messages.montrés().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
}

} // namespace essai_murs_successifs

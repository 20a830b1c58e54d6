// Les tubes d'une étude de plancher chauffant copiés et déplacés dans la vraie fenêtre
// principale, comme une personne le fait :
// - une boucle copiée est une boucle à elle : la copie prend le nom d'une boucle nouvelle,
//   celui qu'un tube tracé prendrait, jamais celui d'une autre boucle du dessin, même quand
//   une boucle effacée avant la dernière a fait baisser le compte des boucles ; le tube
//   tracé ensuite prend le suivant ;
// - « Déplacer », « Copier un objet » et « Rotation » finissent comme les autres
//   commandes : la barre d'outils revient telle qu'elle était avant la commande, et la bande
//   d'aide ne dit plus l'étape d'une commande finie.
//
// La maison de 12 m × 8 m : la chaîne des murs extérieurs, la cloison à 7 m, leurs parois
// prises dans la bibliothèque livrée ; le séjour et la chambre tracés et validés ;
// « Plancher chauffant » coché ; trois boucles tracées, chacune validée sous le nom que son
// dialogue propose.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/enregistrement_boucle.h"
#include "core/genres_objets.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "editor/ui/frm_tubes_identification.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace essai_tubes_copies_deplaces {

using namespace ParoisLivrées;
using namespace CommunesAuxLongsNoms;

namespace {

// Trois boucles : dans le séjour, dans la chambre, et une seconde dans le séjour.
const QList<QPointF> Boucle1{{60, 60}, {600, 60}, {600, 140}, {60, 140}, {60, 220}, {580, 220}};
const QList<QPointF> Boucle2{{760, 60}, {1140, 60}, {1140, 140}, {760, 140}, {760, 220}, {1120, 220}};
const QList<QPointF> Boucle3{{60, 420}, {600, 420}, {600, 500}, {60, 500}, {60, 580}, {580, 580}};

// La maison, ses deux pièces et ses trois boucles, comme la personne les a tracées.
void TraceLaMaisonEtSesBoucles(FenêtreCanevasEssai& f, MèneDialogues& dialogues, Types& t)
{
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur) << Paroi(t, t.mur, 1) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison);
    TraceLaChaîneEtLaCloison(f, {1200, 800}, 700);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    ChoisitLeSite(f, dialogues, Région, Département, Commune);
    dialogues.pièces << Pièce(t, QStringLiteral("Séjour et cuisine ouverte"), QStringLiteral("20"))
                     << Pièce(t, QStringLiteral("Chambre"), QStringLiteral("18"));
    TraceLaPièce(f, 0, 0, 700, 800);
    TraceLaPièce(f, 700, 0, 1200, 800);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 2);
    auto* plancherChauffant = f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    dialogues.tube = [](Frm_TubesIdentification& d) { QTest::mouseClick(d.valider(), Qt::LeftButton); };
    for (const QList<QPointF>& boucle : {Boucle1, Boucle2, Boucle3})
        TraceLeTube(f, boucle);
    ASSERT_EQ(dialogues.tubesMenés, 3);
    ASSERT_EQ(f.étude.plan.NombreBoucles, 3);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 10);
}

// Le nom de la boucle du tube k.
QString NomDeBoucle(const ModèlePlan& plan, int k)
{
    return LitEnregistrementBoucle(plan.ObjetBoucle.at(k)).nom;
}

// Les noms des boucles du dessin, dans l'ordre du plan.
QStringList NomsDesBoucles(const ModèlePlan& plan)
{
    QStringList noms;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == TypesObjets::Tube)
            noms << NomDeBoucle(plan, k);
    return noms;
}

// Les boutons de la barre d'outils allumés, par leur numéro.
QList<int> BoutonsAllumés(FenêtreCanevasEssai& f)
{
    QList<int> allumés;
    for (int b = 0; b < BarreOutils::NombreBoutons; ++b)
        if (f.fenêtre.boutonBarre(BoutonBarre(b))->isEnabled())
            allumés << b;
    return allumés;
}

QString Aide(FenêtreCanevasEssai& f)
{
    return f.fenêtre.boîteAide()->toPlainText();
}

} // namespace

TEST(TubesCopiésDéplacés, UneBoucleCopiéeEstUneBoucleÀElle)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaisonEtSesBoucles(f, dialogues, t));
    const ModèlePlan& plan = f.étude.plan;
    EXPECT_EQ(NomsDesBoucles(plan), (QStringList{QStringLiteral("Boucle 1"), QStringLiteral("Boucle 2"),
                                                 QStringLiteral("Boucle 3")}));

    // « Boucle 1 » effacée : un clic sur son tube, Suppr, « Oui ». Le dessin compte deux
    // boucles, « Boucle 2 » et « Boucle 3 ».
    f.clic(Boucle1[1].x(), Boucle1[1].y());
    f.messages.prévoit(RéponseMessage::Oui);
    f.touche(Qt::Key_Delete);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(NomsDesBoucles(plan), (QStringList{QStringLiteral("Boucle 2"), QStringLiteral("Boucle 3")}));
    ASSERT_EQ(plan.NombreBoucles, 2);

    // « Boucle 3 » copiée d'un mètre vers le bas, deux fois : chaque copie est une boucle à
    // elle, sous un nom qu'aucune autre ne porte, et la grille des propriétés le montre.
    f.fenêtre.boutonBarre(BoutonBarre::Copier)->click();
    f.clic(Boucle3[1].x(), Boucle3[1].y());
    f.clic(Boucle3[0].x(), Boucle3[0].y());
    f.clic(Boucle3[0].x() + 20, Boucle3[0].y() - 400);
    f.clic(Boucle3[0].x() + 40, Boucle3[0].y() - 380);
    f.clic(Boucle3[0].x() + 40, Boucle3[0].y() - 380, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    const QStringList après = {QStringLiteral("Boucle 2"), QStringLiteral("Boucle 3"), QStringLiteral("Boucle 4"),
                               QStringLiteral("Boucle 5")};
    EXPECT_EQ(NomsDesBoucles(plan), après);
    EXPECT_EQ(plan.NombreBoucles, 4);
    f.clic(Boucle3[1].x() + 20, Boucle3[1].y() - 400);
    EXPECT_EQ(Propriété(f.étude, QStringLiteral("Nom")), QStringLiteral("Boucle 4"));
    f.touche(Qt::Key_Escape);

    // Un tube tracé ensuite : son dialogue propose la boucle suivante, que personne n'a.
    QString proposé;
    dialogues.tube = [&proposé](Frm_TubesIdentification& d) {
        proposé = d.nom()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    TraceLeTube(f, {{760, 440}, {1140, 440}, {1140, 520}, {760, 520}});
    EXPECT_EQ(proposé, QStringLiteral("Boucle 6"));
    EXPECT_EQ(NomsDesBoucles(plan), après + QStringList{QStringLiteral("Boucle 6")});
    EXPECT_EQ(plan.NombreBoucles, 5);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

TEST(TubesCopiésDéplacés, DéplacerCopierTournerFinissentCommeLesAutresCommandes)
{
    FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLesFiches(d); });
    MèneDialogues dialogues;
    Types t;
    ASSERT_NO_FATAL_FAILURE(TraceLaMaisonEtSesBoucles(f, dialogues, t));
    const ModèlePlan& plan = f.étude.plan;
    constexpr int MurDuBas = 3, Tube3 = 10;

    struct Cas {
        const char* geste;
        BoutonBarre commande;
        std::function<void()> mène; // les clics de la commande, jusqu'à sa fin
        std::function<void()> vérifie;
    };
    const QPointF t3(plan.ObjetX1.at(Tube3).texte().section(u'$', 0, 0).toDouble(),
                     plan.ObjetY1.at(Tube3).texte().section(u'$', 0, 0).toDouble());
    const QList<Cas> cas = {
        {"un tube déplacé", BoutonBarre::Déplacer,
         [&] {
             f.clic(Boucle3[1].x(), Boucle3[1].y());
             f.clic(Boucle3[0].x(), Boucle3[0].y());
             f.clic(Boucle3[0].x(), Boucle3[0].y() + 60);
         },
         [&] {
             EXPECT_EQ(plan.ObjetY1.at(Tube3).texte().section(u'$', 0, 0).toDouble(), t3.y() + 60);
             EXPECT_EQ(NomDeBoucle(plan, Tube3), QStringLiteral("Boucle 3"));
         }},
        {"un mur déplacé", BoutonBarre::Déplacer,
         [&] {
             f.clic(300, 800);
             f.clic(300, 800);
             f.clic(300, 820);
         },
         [&] { EXPECT_EQ(plan.ObjetY1.at(MurDuBas).nombre(), 820); }},
        {"un tube copié, fini par le clic droit", BoutonBarre::Copier,
         [&] {
             f.clic(Boucle2[1].x(), Boucle2[1].y());
             f.clic(Boucle2[0].x(), Boucle2[0].y());
             f.clic(Boucle2[0].x(), Boucle2[0].y() + 300);
             f.clic(Boucle2[0].x(), Boucle2[0].y() + 300, Qt::RightButton);
         },
         [&] { EXPECT_EQ(plan.NombreBoucles, 4); }},
        {"un mur copié, fini par Échap", BoutonBarre::Copier,
         [&] {
             f.clic(300, 820);
             f.clic(300, 820);
             f.clic(300, 1000);
             f.touche(Qt::Key_Escape);
         },
         [&] { EXPECT_EQ(plan.ObjetType.at(plan.nombreObjets()).texte(), TypesObjets::MurExtérieur); }},
        {"un mur tourné", BoutonBarre::Rotation,
         [&] {
             f.clic(300, 1000);
             f.clic(0, 1000);
             QPlainTextEdit* aide = f.fenêtre.boîteAide();
             aide->moveCursor(QTextCursor::End);
             QTest::keyClicks(aide, QStringLiteral("90"));
             QTest::keyClick(aide, Qt::Key_Return);
             QApplication::processEvents();
         },
         [&] { EXPECT_NEAR(plan.ObjetX2.at(plan.nombreObjets()).nombre(), 0, 1e-9); }},
    };

    f.touche(Qt::Key_Escape);
    const QList<int> auRepos = BoutonsAllumés(f);
    ASSERT_TRUE(auRepos.contains(int(BoutonBarre::MurExtérieur)));
    ASSERT_EQ(Aide(f), AideRepos());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        f.fenêtre.boutonBarre(c.commande)->click();
        QApplication::processEvents();
        c.mène();
        c.vérifie();
        EXPECT_EQ(BoutonsAllumés(f), auRepos);
        // L'aide ne dit plus l'étape d'une commande finie : elle attend une commande.
        EXPECT_FALSE(Aide(f).contains(QStringLiteral("Déplacement de l'objet"))) << Aide(f).toStdString();
        EXPECT_FALSE(Aide(f).contains(QStringLiteral("Copie de l'objet"))) << Aide(f).toStdString();
        EXPECT_TRUE(Aide(f) == AideRepos() || Aide(f) == QStringLiteral("En attente d'une commande."))
            << Aide(f).toStdString();
        // Et la commande suivante part d'une barre entière : un mur se trace.
        f.touche(Qt::Key_Escape);
        EXPECT_EQ(BoutonsAllumés(f), auRepos);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_tubes_copies_deplaces

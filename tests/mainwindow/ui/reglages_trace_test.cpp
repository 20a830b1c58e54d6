// Les réglages du tracé qui faisaient un chiffre faux sans un mot, dans la vraie fenêtre
// principale, sur des murs tracés comme on les trace (les murs extérieurs d'une seule
// chaîne, un clic à chaque coin, fermée sur son départ), leurs types pris dans la
// bibliothèque livrée :
//
// - l'aimant armé par F3 avant le premier clic d'une surface accroche chaque coin aux bouts
//   des murs, et la bande d'aide le dit ; désarmé, chaque coin se pose sous le pointeur, et
//   la bande ne le dit plus ;
// - l'aide de la commande des surfaces dit comment la surface se ferme : le clic droit ne
//   pose pas de point ;
// - dans la chaîne des murs, le type choisi dans le dialogue d'un trait donne le Tau de sa
//   nature (1.00 pour un mur extérieur, qui perd alors vers l'extérieur), que la personne
//   peut encore changer ; ce Tau est celui des lignes « Mur extérieur, Tau » et « Mur
//   intérieur, Tau » du paramétrage, changées dans sa fenêtre, pour chaque mur tracé
//   ensuite.
//
//   (0, 0) ───── mur 1 ───── (600, 0)
//     │                         │
//   mur 4       la pièce      mur 2        6 m × 7 m = 42.00 m²
//     │                         │
//   (0, 700) ─── mur 3 ───── (600, 700)

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parametrage_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/nombres.h"
#include "editor/barre_outils.h"
#include "editor/session_editeur.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace essai_reglages_trace {

using namespace ParoisLivrées;

namespace {

const QString Refend = QStringLiteral("Mur de refend en béton 16 cm");

// Ce que la bande d'aide dit de l'aimant : sa ligne en tête de la boîte d'aide et
// l'étiquette « Aimant (F3) » en gras ; les deux vont ensemble.
bool AimantDitArmé(FenêtreCanevasEssai& f)
{
    const QLabel* étiquette = f.fenêtre.findChild<QLabel*>(QStringLiteral("Label_Aimant"));
    const bool ligne = f.fenêtre.boîteAide()->toPlainText().startsWith(AideAimantArmé());
    const bool montrée = étiquette && étiquette->isVisible() && étiquette->font().bold();
    EXPECT_EQ(ligne, montrée) << f.fenêtre.boîteAide()->toPlainText().toStdString();
    return ligne && montrée;
}

// Les murs extérieurs de la pièce de 6 m × 7 m, une seule chaîne fermée sur son départ ;
// les dialogues des murs sont ceux que l'essai a mis dans `dialogues.murs`.
void TraceLaChaîne(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(600, 0), QPointF(600, 700), QPointF(0, 700), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    EXPECT_EQ(dialogues.mursMenés, 4);
    f.touche(Qt::Key_Escape);
}

// Les coins de la surface k du plan, dans l'ordre de ses côtés : « (x, y) » en unités du
// plan.
QStringList Coins(const ModèlePlan& plan, int k)
{
    QStringList coins;
    const QStringList x = plan.ObjetX1.at(k).texte().split(u'$', Qt::SkipEmptyParts);
    const QStringList y = plan.ObjetY1.at(k).texte().split(u'$', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
        coins << QStringLiteral("(%1, %2)").arg(ValeurNumérique(x[i])).arg(ValeurNumérique(y[i]));
    return coins;
}

} // namespace

// La commande des surfaces armée, F3 frappée avant le premier clic (une fois : l'aimant
// armé ; deux fois : désarmé), puis les quatre coins cliqués à 20 cm des bouts des murs, et
// le clic droit dans la pièce. À chaque clic, la bande d'aide dit ce que fait le clic :
// aimant armé, chaque coin va au bout de mur le plus proche et la pièce fait 42.00 m² ;
// désarmé, chaque coin se pose sous le pointeur (40.60 m²). Le clic droit ne pose pas de
// point, comme l'aide de la commande le dit.
TEST(RéglagesDuTracé, AimantDeLaSurfaceCommeLaBandeLeDit)
{
    const QString aideFermeture = QStringLiteral(
        "Cliquer avec le bouton gauche sur chaque coin de la surface, le dernier compris, puis cliquer avec le "
        "bouton droit pour clore la surface : le clic droit ne pose pas de point, il relie le dernier coin cliqué "
        "au premier. Avec la touche CTRL, le clic droit se fait sur le coin opposé du rectangle.");
    const QList<QPointF> clics = {QPointF(0, 0), QPointF(580, 0), QPointF(580, 700), QPointF(0, 700)};
    struct Cas {
        const char* geste;
        int f3;
        QStringList coins;
        QString surface;
    };
    const QList<Cas> cas = {
        {"F3 une fois : l'aimant armé", 1, {"(0, 0)", "(600, 0)", "(600, 700)", "(0, 700)"}, QStringLiteral("42.00")},
        {"F3 deux fois : l'aimant désarmé", 2, {"(0, 0)", "(580, 0)", "(580, 700)", "(0, 700)"},
         QStringLiteral("40.60")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        FenêtreCanevasEssai f;
        MèneDialogues dialogues;
        Types t;
        dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
        dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur);
        TraceLaChaîne(f, dialogues);
        const ModèlePlan& plan = f.étude.plan;
        ASSERT_EQ(plan.nombreObjets(), 4);

        // La commande des surfaces : son aide dit comment elle se ferme.
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.fenêtre.boîteAide()->toPlainText().split(u'\n').contains(aideFermeture))
            << f.fenêtre.boîteAide()->toPlainText().toStdString();
        const bool armé = c.f3 % 2 == 1;
        for (int i = 0; i < c.f3; ++i)
            f.touche(Qt::Key_F3);
        EXPECT_EQ(AimantDitArmé(f), armé);

        // Les quatre coins ; la bande dit l'aimant tel que le clic suivant le prend.
        for (const QPointF& p : clics) {
            SCOPED_TRACE(QStringLiteral("coin cliqué en (%1, %2)").arg(p.x()).arg(p.y()).toStdString());
            f.clic(p.x(), p.y());
            EXPECT_EQ(AimantDitArmé(f), armé);
        }
        // Le clic droit dans la pièce la ferme, sans poser de point.
        f.clic(300, 350, Qt::RightButton);
        ASSERT_EQ(dialogues.piècesMenées, 1);
        ASSERT_EQ(plan.nombreObjets(), 5);
        ASSERT_EQ(plan.ObjetType.at(5).texte(), TypesObjets::Surface);
        EXPECT_EQ(Coins(plan, 5), c.coins);

        f.touche(Qt::Key_Escape);
        f.clic(300, 350);
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Surface (m²)")), c.surface);
        EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    }
}

// La chaîne des murs extérieurs : le premier trait pris pour un mur de refend (Tau 0.00 qu'il
// donne, puis 0.55 tapé) fait du trait suivant une cloison, que son dialogue ouvre sur le
// premier mur intérieur et Tau 0.00 ; le mur extérieur choisi y met Tau 1.00. Validé, ce
// trait est un mur extérieur qui perd : sa ligne dans la feuille de la pièce est celle du
// mur d'en face, de même longueur ; celle du mur de refend dit son Tau. Puis le paramétrage donne 0.95 à un mur extérieur et 0.5
// à un mur intérieur : la cloison tracée ensuite au travers de la pièce s'ouvre à 0.50, le
// mur extérieur choisi y met 0.95, le mur intérieur de nouveau 0.50 ; les murs déjà
// identifiés gardent le leur.
TEST(RéglagesDuTracé, LeTypeChoisiDonneLeTauDeSaNature)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    Types t;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) {
        // Le mur de refend livré, en plus des premiers types de chaque nature.
        VueGrille* vue = u.feuille();
        const int r = LigneDeType(*vue->grille(), QStringLiteral("Mur Int."), Refend);
        ASSERT_GE(r, 0);
        ClicGrille(vue, r, ColonneU::Paroi);
        ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        ChoisitLesTypes(u, t);
    };
    QString refend;
    QStringList taus; // le Tau de la boîte après chaque geste
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        taus << d.boîteTau()->text();
        for (int i = 0; i < d.types()->count(); ++i)
            if (d.types()->itemText(i).startsWith(Refend))
                refend = d.types()->itemText(i);
        ASSERT_FALSE(refend.isEmpty());
        Choisit(d.types(), refend);
        taus << d.boîteTau()->text();
        Tape(d.boîteTau(), QStringLiteral("0.55"));
        taus << d.boîteTau()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        taus << d.types()->currentText() << d.boîteTau()->text();
        Choisit(d.types(), t.mur.entrée);
        taus << d.boîteTau()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur);
    TraceLaChaîne(f, dialogues);
    ASSERT_EQ(plan.nombreObjets(), 4);
    EXPECT_EQ(taus, (QStringList{QStringLiteral("1.00"), QStringLiteral("0.00"), QStringLiteral("0.55"),
                                 t.cloison.entrée, QStringLiteral("0.00"), QStringLiteral("1.00")}));
    EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::Cloison);
    EXPECT_EQ(plan.ObjetType.at(2).texte(), TypesObjets::MurExtérieur);

    // Chaque mur choisi : la grille montre son Tau.
    for (const auto& [x, y, tau] : {std::tuple{300.0, 0.0, QStringLiteral("0.55")},
                                    std::tuple{600.0, 350.0, QStringLiteral("1.00")}}) {
        f.clic(x, y);
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Coef. Tau")), tau);
        f.touche(Qt::Key_Escape);
    }

    // La pièce, le site : la feuille de la pièce compte les trois murs extérieurs, les deux
    // de 7 m (17.50 m²) pour une même perte.
    dialogues.pièces << [](Frm_PiecesIdentification& p) {
        Tape(p.nom()->lineEdit(), QStringLiteral("Séjour et salle à manger ouverte sur la cuisine"));
    };
    f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
    QTest::keyClick(f.canevas(), Qt::Key_Control);
    f.clic(0, 0);
    f.clic(600, 700, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.piècesMenées, 1);
    ÉcritFicheMétéo(f.dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    QList<std::pair<QString, QString>> murs; // surface, perte
    QString perteRefend;
    dialogues.pertes = [&](Frm_Deperditions& d) {
        const Grille& g = *d.vueFeuille()->grille();
        for (int l = DispositionPertes::PremièreLignePerte; l < g.lignes(); ++l) {
            if (g.texte(l, 0) == t.mur.entrée)
                murs.append({g.texte(l, 5), g.texte(l, 7)});
            else if (g.texte(l, 0) == refend + QStringLiteral(", Tau 0.55"))
                perteRefend = g.texte(l, 7);
        }
        d.close();
    };
    f.clic(300, 350);
    f.pertesParLaGrille();
    std::sort(murs.begin(), murs.end());
    ASSERT_EQ(murs.size(), 3) << murs.size();
    EXPECT_EQ(murs[0].first, QStringLiteral("15.00"));
    EXPECT_EQ(murs[1].first, QStringLiteral("17.50"));
    EXPECT_EQ(murs[2].first, QStringLiteral("17.50"));
    EXPECT_GT(ValeurNumérique(murs[1].second), 0) << murs[1].second.toStdString();
    EXPECT_EQ(murs[1].second, murs[2].second);
    EXPECT_GT(ValeurNumérique(perteRefend), 0) << perteRefend.toStdString();

    // Le paramétrage : les Tau des murs nouveaux tapés dans leurs cases, puis « Valider ».
    OuvreLeParamétrage(f, dialogues, [](Frm_Parametrage& p) {
        for (const auto& [ligne, tau] : {std::pair{3, QStringLiteral("0.95")}, std::pair{4, QStringLiteral("0,5")}}) {
            ClicGrille(p.grilleDéfauts(), ligne, 1);
            Tape(p.éditeurDéfauts(), tau);
            QTest::keyClick(p.éditeurDéfauts(), Qt::Key_Tab);
        }
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
    });
    taus.clear();
    dialogues.murs << [&](Frm_ParoiExtSelection& d) {
        taus << d.types()->currentText() << d.boîteTau()->text();
        Choisit(d.types(), t.mur.entrée);
        taus << d.boîteTau()->text();
        Choisit(d.types(), t.cloison.entrée);
        taus << d.boîteTau()->text();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(300, 0);
    f.clic(300, 700);
    f.clic(300, 700, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    ASSERT_EQ(dialogues.mursMenés, 5);
    EXPECT_EQ(taus, (QStringList{t.cloison.entrée, QStringLiteral("0.50"), QStringLiteral("0.95"),
                                 QStringLiteral("0.50")}));
    ASSERT_EQ(plan.nombreObjets(), 6);
    for (const auto& [x, y, tau] : {std::tuple{150.0, 0.0, QStringLiteral("0.55")},
                                    std::tuple{600.0, 350.0, QStringLiteral("1.00")}}) {
        f.clic(x, y);
        EXPECT_EQ(Propriété(f.étude, QStringLiteral("Coef. Tau")), tau);
        f.touche(Qt::Key_Escape);
    }
    // La cloison garde le Tau que son dialogue montrait.
    const std::optional<QList<PartieParoi>> cloison = PartiesDuMur(plan.ObjetParoi.at(6), 6);
    ASSERT_TRUE(cloison.has_value() && cloison->size() == 1);
    EXPECT_EQ(cloison->front().tau, QStringLiteral("0.50"));
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_reglages_trace

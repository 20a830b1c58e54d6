// La longueur tapée dans la boîte flottante de l'angle et de la longueur, pendant le tracé
// de la chaîne des murs extérieurs dans la vraie fenêtre principale, la minuterie et la
// boucle des événements tournant : des lettres tapées ne sont pas écartées mais refusées
// par un message, sans mur posé ; « 2..5 » et « 0 » sont refusés par un message qui nomme la
// longueur, sans mur posé ni sous le pointeur ni à 2 m ; « 2,5 » pose un mur de 2.50 m. La
// lecture tapée telle que la boîte la montre (« 45° ; 2 m », « 180° ; 4.2 m »), l'aimant
// armé, pose le mur de cet angle et de cette longueur ; « ; 2 m », sans angle, est refusé
// par un message qui dit la forme de la boîte ; l'angle choisi par la flèche, puis « 270 »,
// se lit 270°. Le rouge de la boîte se lit sur son beige.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"

#include "commun/pixels_test.h"
#include "core/contraste.h"
#include "core/enregistrement_paroi.h"
#include "editor/barre_outils.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace essai_longueur_tapee_boite {

using namespace ParoisLivrées;

namespace {

// La longueur du mur k, en unités du plan (1 m = 100).
double Longueur(const ModèlePlan& plan, int k)
{
    return std::hypot(plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre(),
                      plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre());
}

} // namespace

TEST(LongueurTapéeDansLaBoîteFlottante, CeQuiNeSeLitPasNePoseRien)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    static Types t;
    dialogues.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    for (int i = 0; i < 7; ++i)
        dialogues.murs << Paroi(t, t.mur);
    const ModèlePlan& plan = f.étude.plan;
    QLineEdit* boîte = f.fenêtre.saisieFlottante();
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);

    // Le pointeur à 3 m à droite, « xyz » tapé : les lettres ne sont pas écartées en
    // silence, la boîte les montre et Entrée les refuse par un message, sans mur. (« c » et
    // « u » ne s'y tapent pas : ce sont les touches qui ferment la chaîne et qui reprennent
    // le dernier point.) Entrée pose ensuite le mur de la longueur montrée, 3.00 m.
    QApplication::setActiveWindow(&f.fenêtre);
    f.souris(QEvent::MouseMove, f.pixel(300, 0));
    QTest::qWait(250);
    ASSERT_TRUE(boîte->isVisible());
    ASSERT_EQ(boîte->text(), QStringLiteral("0.00° ; 3.00 m"));
    // Son rouge sur beige se lit : au moins 4,5:1, à l'écran aussi (l'angle, que la
    // sélection du champ de la longueur ne couvre pas), et il reste rouge sur le beige gardé.
    {
        const QColor encre = boîte->palette().color(QPalette::Text);
        const QColor fond = boîte->palette().color(QPalette::Base);
        EXPECT_EQ(fond, QColor(245, 245, 220));
        EXPECT_GT(encre.red(), 2 * std::max(encre.green(), encre.blue())) << encre.name().toStdString();
        EXPECT_GE(Contraste(encre.rgb() & 0xFFFFFF, fond.rgb() & 0xFFFFFF), ContrasteTexteMinimal);
        const QImage image = boîte->grab().toImage();
        const QRect angle(0, 0, boîte->fontMetrics().horizontalAdvance(QStringLiteral("0.00° ")), image.height());
        EXPECT_GE(ContrasteDuTexte(image, angle), ContrasteTexteMinimal);
    }
    QTest::keyClicks(boîte, QStringLiteral("xyz"));
    EXPECT_EQ(boîte->text(), QStringLiteral("xyz"));
    QTest::keyClick(boîte, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(plan.nombreObjets(), 0);
    ASSERT_EQ(f.messages.textes().size(), 1);
    EXPECT_TRUE(f.messages.textes().front().startsWith(QStringLiteral("« Longueur (m) » : « xyz » n'est pas un nombre.")))
        << f.messages.textes().front().toStdString();
    f.messages.vide();
    QTest::qWait(250);
    EXPECT_EQ(boîte->text(), QStringLiteral("0.00° ; 3.00 m"));
    QTest::keyClick(boîte, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(plan.nombreObjets(), 1);
    EXPECT_NEAR(Longueur(plan, 1), 300, 1e-3);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Vers le bas, « 2..5 » puis « 0 » : chacun refusé par un message, aucun mur posé.
    for (const auto& [tapé, refus] :
         {std::pair{QStringLiteral("2..5"), QStringLiteral("« Longueur (m) » : « 2..5 » n'est pas un nombre.")},
          std::pair{QStringLiteral("0"), QStringLiteral("« Longueur (m) » : 0 m n'est pas une valeur possible.")}}) {
        SCOPED_TRACE(tapé.toStdString());
        f.messages.vide();
        f.tapeDansLaBoîte(300, 400, tapé);
        EXPECT_EQ(plan.nombreObjets(), 1);
        ASSERT_EQ(f.messages.textes().size(), 1);
        EXPECT_TRUE(f.messages.textes().front().startsWith(refus)) << f.messages.textes().front().toStdString();
        EXPECT_TRUE(f.messages.textes().front().contains(
            QStringLiteral("Le champ accepte une longueur au-dessus de 0 m et jusqu'à 1000 m")));
    }

    // « 2,5 » : le mur de 2.50 m, du bout du premier vers le bas.
    f.messages.vide();
    f.tapeDansLaBoîte(300, 400, QStringLiteral("2,5"));
    ASSERT_EQ(plan.nombreObjets(), 2);
    EXPECT_NEAR(Longueur(plan, 2), 250, 1e-3);
    EXPECT_NEAR(plan.ObjetX2.at(2).nombre(), 300, 1e-3);
    EXPECT_NEAR(plan.ObjetY2.at(2).nombre(), 250, 1e-3);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();

    // Un chiffre d'une autre écriture n'est pas écarté : la boîte le montre, Entrée le refuse.
    {
        const int avant = plan.nombreObjets();
        const double x0 = plan.ObjetX2.at(avant).nombre(), y0 = plan.ObjetY2.at(avant).nombre();
        f.souris(QEvent::MouseMove, f.pixel(x0 + 200, y0));
        QTest::qWait(250);
        ASSERT_TRUE(boîte->isVisible());
        QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QStringLiteral("\u0663"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QStringLiteral("\u0663"), Qt::NoModifier);
        EXPECT_TRUE(boîte->text().contains(QChar(0x0663))) << boîte->text().toStdString();
        QTest::keyClick(boîte, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(plan.nombreObjets(), avant);
        ASSERT_EQ(f.messages.textes().size(), 1);
        EXPECT_TRUE(f.messages.textes().front().contains(QStringLiteral("« \u0663 » n'est pas un nombre.")))
            << f.messages.textes().front().toStdString();
        f.messages.vide();
    }

    // L'aimant armé (F3), la lecture tapée comme la boîte la montre, les unités, les blancs
    // et la virgule facultatifs : chaque mur part du bout du précédent, de cet angle (compté
    // depuis l'horizontale, vers le haut de l'écran) et de cette longueur, que le pointeur
    // soit n'importe où ; rien ne colle les chiffres de part et d'autre du « ; ».
    f.touche(Qt::Key_F3);
    struct Lecture {
        const char* tapé;
        double angle, longueur; // degrés, mètres
    };
    const Lecture lectures[] = {
        {"45° ; 2 m", 45, 2},
        {"180° ; 4.2 m", 180, 4.2},
        {"90 ; 3,5", 90, 3.5},
        {"-90°;1,25m", -90, 1.25},
    };
    for (const Lecture& l : lectures) {
        SCOPED_TRACE(l.tapé);
        const int avant = plan.nombreObjets();
        const double x0 = plan.ObjetX2.at(avant).nombre(), y0 = plan.ObjetY2.at(avant).nombre();
        f.tapeDansLaBoîte(x0 + 170, y0 + 130, QString::fromUtf8(l.tapé));
        ASSERT_EQ(plan.nombreObjets(), avant + 1) << f.messages.textes().join(u'\n').toStdString();
        const int k = avant + 1;
        EXPECT_NEAR(plan.ObjetX1.at(k).nombre(), x0, 1e-3);
        EXPECT_NEAR(plan.ObjetY1.at(k).nombre(), y0, 1e-3);
        EXPECT_NEAR(Longueur(plan, k), 100 * l.longueur, 1e-2);
        const double a = l.angle * M_PI / 180;
        EXPECT_NEAR(plan.ObjetX2.at(k).nombre() - x0, 100 * l.longueur * std::cos(a), 1e-2);
        EXPECT_NEAR(plan.ObjetY2.at(k).nombre() - y0, -100 * l.longueur * std::sin(a), 1e-2);
        EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    }

    // Deux nombres sans « ; » entre eux ne se lisent jamais comme leurs chiffres collés ; un
    // « ; » sans l'angle devant lui ou sans la longueur après lui ne se lit pas non plus. Le
    // texte est refusé par un message qui dit ce qui manque et la forme que la boîte lit (la
    // boîte ne montre aucun nom de champ : « Angle (°) » n'y dirait rien), et aucun mur
    // n'est posé.
    for (const auto& [tapé, début] :
         {std::pair{"45° 2 m", "« 45° 2 m » ne se lit pas comme un angle et une longueur."},
          std::pair{"; 2 m", "« ; 2 m » : l'angle manque avant le « ; »."},
          std::pair{"45° ; ", "« 45° ; » : la longueur manque après le « ; »."}}) {
        SCOPED_TRACE(tapé);
        const int avant = plan.nombreObjets();
        const double x0 = plan.ObjetX2.at(avant).nombre(), y0 = plan.ObjetY2.at(avant).nombre();
        f.tapeDansLaBoîte(x0 + 170, y0 + 130, QString::fromUtf8(tapé));
        EXPECT_EQ(plan.nombreObjets(), avant);
        ASSERT_EQ(f.messages.textes().size(), 1);
        const QString message = f.messages.textes().front();
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(début))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("La boîte se lit « angle° ; longueur m », par exemple « 45° ; 2 m »")))
            << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Angle (°)"))) << message.toStdString();
        f.messages.vide();
    }

    // ← choisit l'angle ; « 270 » tapé le remplace, où que soit le point d'insertion, et le
    // mur part à 270° (vers le bas), de la longueur de l'élastique.
    {
        const int avant = plan.nombreObjets();
        const double x0 = plan.ObjetX2.at(avant).nombre(), y0 = plan.ObjetY2.at(avant).nombre();
        f.souris(QEvent::MouseMove, f.pixel(x0 + 200, y0));
        QTest::qWait(250);
        ASSERT_TRUE(boîte->isVisible());
        QTest::keyClick(boîte, Qt::Key_Left);
        boîte->setCursorPosition(0);
        QTest::keyClicks(boîte, QStringLiteral("270"));
        QTest::qWait(150);
        EXPECT_TRUE(boîte->text().startsWith(QStringLiteral("270° ; "))) << boîte->text().toStdString();
        QTest::keyClick(boîte, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(plan.nombreObjets(), avant + 1) << f.messages.textes().join(u'\n').toStdString();
        EXPECT_NEAR(plan.ObjetX2.at(avant + 1).nombre(), x0, 1e-2);
        EXPECT_GT(plan.ObjetY2.at(avant + 1).nombre(), y0 + 100);
    }
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.mursMenés, 7);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_longueur_tapee_boite

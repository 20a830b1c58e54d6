// Les cadres des fenêtres d'une étude sur l'écran, sous de vrais gestionnaires de fenêtres
// (Openbox, IceWM, Fluxbox), sur un écran de 1366 × 768 et de 1024 × 768 : la fenêtre
// principale agrandie, comme une personne la tient, les murs extérieurs d'une maison de
// 9 × 6 m tracés en une chaîne, chaque dialogue d'un mur (chacun remontré au mur suivant,
// puis par « Propriétés ») et la feuille des coefficients U (ouverte par le premier dialogue
// d'un mur, puis par la barre) ont leur cadre, barre de titre comprise, dans la zone utile
// de l'écran. Le cadre est lu du serveur X, là où le gestionnaire l'a mis : la place que
// le gestionnaire dit au programme peut en différer.

#include "fenetre_canevas_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"

#include "commun/gestes_personne.h"
#include "core/ui/genre_fenetre.h"
#include "editor/barre_outils.h"
#include "identification/ui/dialogue_paroi.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace essai_cadres_sur_l_ecran {

namespace {

struct CadreVu {
    QString quoi;
    QRect cadre; // lu du serveur X
    QRect zone;  // la zone utile de l'écran
};

// Le cadre de la fenêtre, une fois active et posée par le gestionnaire de fenêtres.
void Relève(QList<CadreVu>& vus, const QString& quoi, QWidget& w)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }, 3000)) << quoi.toStdString();
    AttendsLeCalme();
    // Le temps qu'un gestionnaire de fenêtres lent (une machine chargée) serve les demandes
    // de place : le cadre est relu jusqu'à ce qu'il ne bouge plus (trois lectures pareilles,
    // à 100 ms d'écart, en 3 s au plus).
    std::optional<QRect> cadre = CadreÀLÉcran(&w);
    for (int pareilles = 0, i = 0; pareilles < 3 && i < 30; ++i) {
        QTest::qWait(100);
        AttendsLeCalme();
        const std::optional<QRect> relu = CadreÀLÉcran(&w);
        pareilles = relu == cadre ? pareilles + 1 : 0;
        cadre = relu;
    }
    ASSERT_TRUE(cadre.has_value()) << quoi.toStdString();
    vus << CadreVu{quoi, *cadre, ZoneUtile(w)};
}

} // namespace

TEST(CadresSurLEcran, DialoguesDesMursEtFeuilleUSousLeGestionnaire)
{
    if (!GestesDuServeurX())
        GTEST_SKIP() << "seulement sur un serveur X, sous un gestionnaire de fenêtres";
    FenêtreCanevasEssai f;
    f.fenêtre.showMaximized();
    QApplication::processEvents();
    AttendsLeCalme();
    QList<CadreVu> vus;
    MèneDialogues dialogues;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        Relève(vus, QStringLiteral("la feuille U ouverte par le premier mur"), u);
        ChoisitPourLeProjet(u.feuille(), {MurBlocsPleins});
        ValideLaFeuille(u);
    };
    for (int i = 1; i <= 4; ++i)
        dialogues.murs << [&vus, i](Frm_ParoiExtSelection& d) {
            Relève(vus, QStringLiteral("le dialogue du mur %1").arg(i), d);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& coin : {QPointF(0, 0), QPointF(900, 0), QPointF(900, 600), QPointF(0, 600), QPointF(0, 0)})
        f.clic(coin.x(), coin.y());
    f.clic(0, 0, Qt::RightButton);
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.mursMenés, 4);

    for (int fois = 1; fois <= 2; ++fois) {
        dialogues.murs << [&vus, fois](Frm_ParoiExtSelection& d) {
            Relève(vus, QStringLiteral("le dialogue du mur 1 par « Propriétés » (%1)").arg(fois), d);
            QTest::mouseClick(d.valider(), Qt::LeftButton);
        };
        f.propriétésDe(450, 0);
        f.touche(Qt::Key_Escape);
    }
    EXPECT_EQ(dialogues.mursMenés, 6);

    auto* barre = f.fenêtre.findChild<QToolButton*>(QStringLiteral("BibliothequeParois"));
    ASSERT_NE(barre, nullptr);
    for (int fois = 1; fois <= 2; ++fois) {
        dialogues.bibliothèque = [&vus, fois](Frm_Coefficient_U_Calcul& u) {
            Relève(vus, QStringLiteral("la feuille U ouverte par la barre (%1)").arg(fois), u);
            u.close();
        };
        QTest::mouseClick(barre, Qt::LeftButton);
    }
    EXPECT_EQ(dialogues.bibliothèquesMenées, 3);

    ASSERT_EQ(vus.size(), 9);
    for (const CadreVu& v : vus)
        EXPECT_TRUE(v.zone.contains(v.cadre)) << v.quoi.toStdString() << " : cadre (" << v.cadre.x() << ", "
                                              << v.cadre.y() << ") " << v.cadre.width() << " × " << v.cadre.height()
                                              << " hors de la zone utile (" << v.zone.x() << ", " << v.zone.y()
                                              << ") " << v.zone.width() << " × " << v.zone.height();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'|').toStdString();
}

} // namespace essai_cadres_sur_l_ecran

// La fenêtre des déperditions sous la plate-forme hors écran : la feuille du Séjour
// recalculée à l'affichage, la boîte posée sur la cellule cliquée, Entrée, la molette,
// la largeur fixée par les colonnes, la fermeture qui écrit le dernier site et cache.

#include "commun/application_test.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/plan_pertes.h"
#include "heatloss/ui/frm_deperditions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

struct FenêtreEssai : Étude {
    ValeursPièce v = valeurs();
    MessagesScriptés messages;
    int écritures = 0;
    Frm_Deperditions fenêtre;

    FenêtreEssai()
        : fenêtre(plan, déperditions, paramétrage, v, messages, services())
    {
        plan.ObjetSélectionné = 4;
        plan.copieCourant(4);
    }
    ServicesDéperditions services()
    {
        ServicesDéperditions s;
        s.écritDernierSite = [this] { ++écritures; };
        return s;
    }
    const Grille& feuille() const { return déperditions.FeuilleDéperditions(); }
    void clic(int ligne, int colonne)
    {
        VueGrille* vue = fenêtre.vueFeuille();
        vue->montreCellule(ligne, colonne);
        const QRect r = vue->rectangleCellule(ligne, colonne);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, r.center());
    }
};

} // namespace

TEST(FrmDeperditions, AffichageÉditionFermeture)
{
    FenêtreEssai e;
    e.fenêtre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e.fenêtre));
    EXPECT_EQ(e.fenêtre.windowTitle(), QStringLiteral(" Estimation des pertes de chaleur."));
    EXPECT_EQ(e.fenêtre.onglets()->tabText(0), QStringLiteral("Calculs"));
    EXPECT_EQ(e.fenêtre.onglets()->tabText(1), QStringLiteral("Recueil de parois"));
    // L'affichage recalcule : le total du Séjour est dans la dernière ligne.
    EXPECT_EQ(e.feuille().texte(28, 7), QStringLiteral("1\u00A0215"));
    EXPECT_EQ(e.v.pertes, QStringLiteral("1\u00A0215"));
    // Seule la hauteur est libre : 12 210 twips de large sur l'onglet des calculs.
    EXPECT_EQ(e.fenêtre.width(), 814);

    // Un clic sur la surface pose la boîte dessus, avec le texte de la cellule.
    e.clic(LigneVolume, 5);
    QLineEdit* boîte = e.fenêtre.boîte();
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_EQ(boîte->text(), QStringLiteral("39.33"));
    EXPECT_EQ(boîte->geometry().topLeft(), e.fenêtre.vueFeuille()->rectangleCellule(LigneVolume, 5).topLeft());
    // On tape un volume, Entrée : il va dans la feuille, la ligne 6 devient courante.
    boîte->clear();
    QTest::keyClicks(boîte, QStringLiteral("62.5"));
    QTest::keyClick(boîte, Qt::Key_Return);
    EXPECT_EQ(e.feuille().texte(LigneVolume, 8), QStringLiteral("62.5"));
    EXPECT_EQ(e.feuille().ligneCourante(), LigneTempératureExt);
    EXPECT_FALSE(boîte->isVisible());
    EXPECT_TRUE(e.fenêtre.isVisible()) << "Entrée ne ferme pas la fenêtre";

    // La liste de l'étanchéité s'ouvre sur un clic dans la boîte de la ligne 8.
    e.clic(LigneÉtanchéité, 5);
    QTest::mouseClick(boîte, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(e.fenêtre.liste()->isVisible());
    EXPECT_EQ(e.fenêtre.liste()->count(), 4);
    EXPECT_EQ(e.fenêtre.liste()->currentText(), QStringLiteral("Mauvais"));
    EXPECT_EQ(e.feuille().texte(LigneÉtanchéité, 5), QStringLiteral("Moyen")) << "le premier choix ne compte pas";

    // La molette fait défiler de trois lignes.
    {
        e.fenêtre.resize(e.fenêtre.width(), 300);
        VueGrille* vue = e.fenêtre.vueFeuille();
        const QPointF p(vue->width() / 2.0, vue->height() / 2.0);
        QWheelEvent molette(p, vue->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &molette);
        EXPECT_EQ(e.feuille().ligneHaut(), 3);
    }

    // Fermer : le dernier site est écrit, la fenêtre seulement cachée, la feuille gardée.
    e.fenêtre.close();
    EXPECT_FALSE(e.fenêtre.isVisible());
    EXPECT_EQ(e.écritures, 1);
    EXPECT_EQ(e.feuille().texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
}

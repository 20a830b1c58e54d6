// La fenêtre des déperditions sous la plate-forme hors écran : la feuille du Séjour
// recalculée à l'affichage, la boîte posée sur la cellule cliquée, Entrée, la molette,
// la largeur fixée par les colonnes, la fermeture qui écrit le dernier site et cache.

#include "commun/application_test.h"
#include "core/messages.h"
#include "core/ui/vue_grille.h"
#include "heatloss/plan_pertes.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "tests/heatloss/dossier_site.h"
#include "tests/heatloss/ui/dialogue_modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace essai_frm_deperditions {

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

struct FenêtreEssai : Étude {
    ValeursPièce v = valeurs();
    MessagesSansCôtésOuverts messages; // le côté gauche du séjour, sans mur, est dit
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
    // (La ligne 23 dit le côté gauche du Séjour, sans mur.)
    EXPECT_EQ(e.feuille().texte(29, 7), QStringLiteral("1\u00A0215"));
    EXPECT_EQ(e.v.pertes, QStringLiteral("1\u00A0215"));
    // Seule la hauteur est libre : 12 210 twips de large sur l'onglet des calculs.
    EXPECT_EQ(e.fenêtre.width(), 814);

    // Un clic sur le volume du Séjour n'ouvre rien : il vient du plan ; la bande d'aide le dit.
    QLineEdit* boîte = e.fenêtre.boîte();
    e.clic(LigneVolume, 5);
    EXPECT_FALSE(boîte->isVisible());
    EXPECT_TRUE(e.fenêtre.aide()->text().contains(QStringLiteral("ne se tape pas ici")))
        << e.fenêtre.aide()->text().toStdString();

    // Un clic sur la température pose la boîte dessus, avec le texte de la cellule.
    e.clic(LigneTempératureLocal, 5);
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_EQ(boîte->text(), QStringLiteral("20"));
    EXPECT_EQ(boîte->geometry().topLeft(),
              e.fenêtre.vueFeuille()->rectangleCellule(LigneTempératureLocal, 5).topLeft());
    // On tape 22, Entrée : c'est la température du Séjour, recalculé (1 304 W à 22 °C, voir
    // l'essai de la logique de la fenêtre), la ligne 6 devient courante.
    boîte->clear();
    QTest::keyClicks(boîte, QStringLiteral("22"));
    QTest::keyClick(boîte, Qt::Key_Return);
    EXPECT_EQ(e.feuille().texte(LigneTempératureLocal, 8), QStringLiteral("22"));
    EXPECT_EQ(e.v.pertes, QStringLiteral("1\u00A0304"));
    EXPECT_EQ(e.feuille().ligneCourante(), LigneTempératureExt);
    EXPECT_FALSE(boîte->isVisible());
    EXPECT_TRUE(e.fenêtre.isVisible()) << "Entrée ne ferme pas la fenêtre";

    // La liste de l'étanchéité s'ouvre sur un clic sur la ligne 8, sur la perméabilité de la
    // pièce.
    e.clic(LigneÉtanchéité, 5);
    QApplication::processEvents();
    EXPECT_TRUE(e.fenêtre.liste()->isVisible());
    EXPECT_EQ(e.fenêtre.liste()->count(), 4);
    EXPECT_EQ(e.fenêtre.liste()->currentText(), QStringLiteral("Moyenne"));
    EXPECT_EQ(e.feuille().texte(LigneÉtanchéité, 5), QStringLiteral("Moyenne"))
        << "le premier choix ne compte pas";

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

// Brest choisi dans la feuille, la distance à la mer donnée dans son dialogue. Un clic sur
// le troisième quart de la valeur de l'altitude (cellules 5 à 8 fusionnées) pose la boîte
// sur toute la valeur, l'ancienne n'en dépasse pas. L'altitude validée, la question de la
// distance revient ; une fois fermée, ce qu'on tape sur la cellule courante (la
// température corrigée) ouvre la boîte sans clic.
TEST(FrmDeperditions, BoîteSurLaValeurFusionnéeEtFrappeAprèsUneQuestion)
{
    DossierSite dossier;
    dossier.départements({{"29", "-4"}});
    dossier.commune("Bretagne", "Finistère", "Brest", DossierSite::fiche("Brest", "29200", "48.39", "-4.49", "52"));
    FenêtreEssai e;
    e.fenêtre.show();
    QApplication::setActiveWindow(&e.fenêtre);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e.fenêtre));
    VueGrille* vue = e.fenêtre.vueFeuille();
    int questions = 0;
    const auto répondDistance = [&] {
        QuandModal<Frm_DistanceMer>([&](Frm_DistanceMer* d) {
            ++questions;
            QTest::keyClicks(d->boîte(), QStringLiteral("10"));
            QTest::keyClick(d->boîte(), Qt::Key_Return);
        });
    };
    for (int ligne : {LigneRégion, LigneDépartement, LigneCommune}) {
        e.clic(ligne, 5);
        ASSERT_TRUE(e.fenêtre.liste()->isVisible()) << ligne;
        ASSERT_EQ(e.fenêtre.liste()->count(), 1) << ligne;
        if (ligne == LigneCommune)
            répondDistance();
        emit e.fenêtre.liste()->activated(0);
    }
    ASSERT_EQ(questions, 1);
    ASSERT_EQ(e.feuille().texte(LigneAltitude, 5), QStringLiteral("52"));
    ASSERT_EQ(e.feuille().texte(LigneTempératureExt, 5), QStringLiteral("-4"));

    // La boîte couvre la valeur entière : des cellules 5 à 8, sur la hauteur de la ligne.
    e.clic(LigneAltitude, 7);
    QLineEdit* boîte = e.fenêtre.boîte();
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_EQ(boîte->text(), QStringLiteral("52"));
    const QRect valeur = vue->rectangleÉtendue(LigneAltitude, 5);
    EXPECT_EQ(valeur, vue->rectangleCellule(LigneAltitude, 5).united(vue->rectangleCellule(LigneAltitude, 8)));
    EXPECT_EQ(boîte->geometry(), valeur);

    // 120 m, Entrée : la question de la distance, puis la température corrigée courante.
    boîte->selectAll();
    QTest::keyClicks(boîte, QStringLiteral("120"));
    répondDistance();
    QTest::keyClick(boîte, Qt::Key_Return);
    ASSERT_EQ(questions, 2);
    EXPECT_EQ(e.feuille().texte(LigneAltitude, 8), QStringLiteral("120"));
    EXPECT_EQ(e.feuille().ligneCourante(), LigneTempératureExt);
    EXPECT_FALSE(boîte->isVisible());

    // On tape -3 et Entrée, sans cliquer : la boîte s'ouvre au premier caractère sur la
    // température corrigée et la valeur tapée y est écrite.
    // (La fenêtre redevient active, comme le gestionnaire de fenêtres la rend.)
    QApplication::setActiveWindow(&e.fenêtre);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), vue);
    QTest::keyClick(vue, Qt::Key_Minus, Qt::NoModifier);
    ASSERT_TRUE(boîte->isVisible());
    EXPECT_EQ(boîte->geometry(), vue->rectangleÉtendue(LigneTempératureExt, 5));
    ASSERT_EQ(QApplication::focusWidget(), boîte);
    QTest::keyClick(boîte, Qt::Key_3, Qt::NoModifier);
    EXPECT_EQ(boîte->text(), QStringLiteral("-3"));
    QTest::keyClick(boîte, Qt::Key_Return);
    EXPECT_EQ(e.feuille().texte(LigneTempératureExt, 5), QStringLiteral("-3"));
    EXPECT_FALSE(boîte->isVisible());
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(e.messages.montrés().isEmpty()) << e.messages.textes().join(u'\n').toStdString();
}

// Les en-têtes de la feuille ne s'éditent pas : un clic sur l'un d'eux, en libellé comme
// en valeur, ferme la boîte ouverte ailleurs et n'en ouvre aucune ; rien de tapé ensuite
// ne l'ouvre.
TEST(FrmDeperditions, EnTêtesSansBoîte)
{
    FenêtreEssai e;
    e.fenêtre.show();
    QApplication::setActiveWindow(&e.fenêtre);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e.fenêtre));
    int ventilation = -1;
    for (int l = PremièreLignePerte; l < e.feuille().lignes(); ++l)
        if (e.feuille().texte(l, 0) == QStringLiteral("Ventilation"))
            ventilation = l;
    ASSERT_GT(ventilation, PremièreLignePerte);
    const struct {
        int ligne;
        const char* en_tête;
    } cas[] = {
        {LigneTitre, "titre"},
        {LigneSite, "Caractéristiques du site :"},
        {LigneLocal, "Caractéristiques du local :"},
        {LigneEstimation, "Estimation des pertes de chaleur :"},
        {LigneEntêteParois, "Parois, Surface (m²), Pertes (W)"},
        {ventilation, "Ventilation, Volume (m³/h), Pertes (W)"},
    };
    QLineEdit* boîte = e.fenêtre.boîte();
    for (const auto& c : cas) {
        for (int colonne : {2, 6}) {
            SCOPED_TRACE(std::string(c.en_tête) + ", colonne " + std::to_string(colonne));
            e.clic(LigneTempératureLocal, 5);
            ASSERT_TRUE(boîte->isVisible());
            e.clic(c.ligne, colonne);
            EXPECT_EQ(e.feuille().ligneCourante(), c.ligne);
            EXPECT_FALSE(boîte->isVisible());
            EXPECT_FALSE(e.fenêtre.liste()->isVisible());
            ASSERT_EQ(QApplication::focusWidget(), e.fenêtre.vueFeuille());
            QTest::keyClick(e.fenêtre.vueFeuille(), Qt::Key_5, Qt::NoModifier);
            EXPECT_FALSE(boîte->isVisible());
        }
    }
}

} // namespace essai_frm_deperditions

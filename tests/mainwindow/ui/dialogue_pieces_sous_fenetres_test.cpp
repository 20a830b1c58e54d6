// Ce qu'une personne tape dans le dialogue d'une pièce y reste quand le dialogue ouvre une
// autre fenêtre : la feuille des déperditions par « … », la fenêtre des types de plancher
// par « + ». Le Tau tapé ne revient pas, au retour, à celui que le dessin gardait : la boîte
// le montre encore, la perte de la pièce reste celle de ce Tau, et « Valider » l'enregistre.
//
// La maison de Grenoble (maison_grenoble_essai.h), rouverte une fois pour toute la table
// dans la vraie fenêtre principale ; chaque cas ouvre le dialogue de la chambre par un clic
// dans la chambre puis « Propriétés ». La chambre : 4 m × 6 m à 18 °C, Grenoble −11 °C
// (29 K d'écart), plancher sur vide sanitaire au Tau 0.80, plafond sous combles au Tau 1.00,
// 5 % de ponts thermiques.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"
#include "nombres_tapes_reglages.h"

#include "core/enregistrement_piece.h"
#include "core/nombres.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/recueil_parois.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace essai_dialogue_pieces_sous_fenetres {

using namespace NombresTapés;
using namespace DispositionPertes;

namespace {

// La perte d'une ligne de la feuille des déperditions dont la désignation est `nom` ; celle du
// total quand `nom` est vide.
QString PerteDeLaFeuille(const Grille& f, const QString& nom)
{
    for (int l = PremièreLignePerte; l < f.lignes(); ++l) {
        const bool trouvée = nom.isEmpty() ? f.texte(l, 5) == QStringLiteral("Total (W)") : f.texte(l, 0) == nom;
        if (trouvée)
            return f.texte(l, 7).trimmed();
    }
    return QStringLiteral("<pas de ligne « %1 »>").arg(nom);
}

// Le Tau de la partie 1 du plancher ou du plafond de la chambre, tel que le dessin le garde.
QString TauGardé(const Etude& étude, bool plafond)
{
    const std::optional<CompositionPièce> c =
        LitComposition(plafond ? étude.plan.ObjetPlafond.at(Chambre) : étude.plan.ObjetPlancher.at(Chambre));
    return c ? c->at(0).tau : QStringLiteral("<composition illisible>");
}

// Une fenêtre que le dialogue ouvre.
enum class SousFenêtre { Déperditions, TypesPlancher };

} // namespace

TEST(DialoguePiècesSousFenêtres, LeTauTapéResteÀTraversLesFenêtresQueLeDialogueOuvre)
{
    Banc b;
    const ParoisLivrées::Types& types = MaisonDeGrenoble::Maison().types;
    const QString chambreAvant = MaisonDeGrenoble::Maison().pertes.at(1);

    // « Plancher chauffant » coché : le « + » du dialogue s'offre ; la chambre prend le
    // carrelage des types de plancher, que la validation demande alors.
    QCheckBox* plancherChauffant = b.f.fenêtre.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_NE(plancherChauffant, nullptr);
    QTest::mouseClick(plancherChauffant, Qt::LeftButton);
    ASSERT_TRUE(plancherChauffant->isChecked());
    b.dialogues.planchers = [](Frm_CalculsPlancher& w) {
        const QList<QTreeWidgetItem*> trouvés =
            w.arbre()->findItems(PlancherCarrelage, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1);
        trouvés.first()->setCheckState(0, Qt::Checked);
        QTest::mouseClick(w.boutonValider(), Qt::LeftButton);
    };
    b.dialogues.pièce = [](Frm_PiecesIdentification& p) {
        QTest::mouseClick(p.boutonTypesPlancher(), Qt::LeftButton);
        Choisit(p.typePlancher(), PlancherCarrelage);
    };
    b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    ASSERT_EQ(b.dialogues.planchersMenés, 1);
    b.f.clic(DansLaChambre.x(), DansLaChambre.y());
    ASSERT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant);

    // La perte de la chambre au Tau du plancher de 0.90 (au lieu de 0.80), à la main : la
    // ligne du plancher (U du plancher × 29 K × Tau × 24 m²) et ses 5 % de ponts thermiques
    // grandissent de U × 29 × 0.10 × 24 × 1.05 ; l'air ne change pas (le plancher compte
    // toujours). Au Tau du plafond de 0.90 (au lieu de 1.00), la perte baisse de même du
    // dixième de la ligne du plafond.
    const RecueilIndexé recueil(b.f.étude.déperditions.RecueilParois());
    QString référence;
    double uPlancher = 0, uPlafond = 0;
    ChercheUPlancher(recueil, référence, types.plancher.entrée, uPlancher);
    ChercheUPlafond(recueil, types.plafond.entrée, uPlafond);
    ASSERT_GT(uPlancher, 0);
    ASSERT_GT(uPlafond, 0);
    const double avant = ValeurSaisie(chambreAvant);
    const QString auPlancher = Watts(avant + uPlancher * 29 * 0.10 * 24 * 1.05);
    const QString auPlafond = Watts(avant - uPlafond * 29 * 0.10 * 24 * 1.05);

    const struct {
        const char* nom;
        bool plafond;
        Qt::Key fin; // Tab, ou rien : le Tau est encore en saisie quand la fenêtre s'ouvre
        SousFenêtre fenêtre;
        QString attendue, gardé;
    } cas[] = {
        {"Tau du plancher tapé, Tab, puis « … »", false, Qt::Key_Tab, SousFenêtre::Déperditions, auPlancher,
         QStringLiteral("0.80")},
        {"Tau du plancher tapé, Tab, puis « + »", false, Qt::Key_Tab, SousFenêtre::TypesPlancher, auPlancher,
         QStringLiteral("0.80")},
        {"Tau du plafond tapé, sans le valider, puis « … »", true, Qt::Key_unknown, SousFenêtre::Déperditions,
         auPlafond, QStringLiteral("1.00")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto tau = [&c](Frm_PiecesIdentification& p) { return c.plafond ? p.tauPlafond() : p.tauPlancher(); };
        QString tapée, auRetour, perteAuRetour, ligneFeuille, totalFeuille;
        int sousFenêtres = 0;
        b.dialogues.pertes = [&](Frm_Deperditions& d) {
            ++sousFenêtres;
            const Grille& f = b.f.étude.déperditions.FeuilleDéperditions();
            ligneFeuille = PerteDeLaFeuille(f, c.plafond ? types.plafond.entrée : types.plancher.entrée);
            totalFeuille = PerteDeLaFeuille(f, {});
            d.close();
        };
        b.dialogues.planchers = [&](Frm_CalculsPlancher& w) {
            ++sousFenêtres;
            w.close();
        };
        b.dialogues.pièce = [&](Frm_PiecesIdentification& p) {
            Tape(tau(p), QStringLiteral("0,9"));
            if (c.fin != Qt::Key_unknown)
                QTest::keyClick(tau(p), c.fin);
            QApplication::processEvents();
            tapée = p.boîte(7)->text();
            QTest::mouseClick(c.fenêtre == SousFenêtre::Déperditions ? p.boutonDéperditions() : p.boutonTypesPlancher(),
                              Qt::LeftButton);
            QApplication::processEvents();
            auRetour = tau(p)->text();
            perteAuRetour = p.boîte(7)->text();
        };
        b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
        EXPECT_EQ(sousFenêtres, 1);
        EXPECT_EQ(tapée, c.attendue) << "la perte suit le Tau pendant la frappe";
        if (c.fenêtre == SousFenêtre::Déperditions) {
            EXPECT_EQ(totalFeuille, c.attendue) << "la feuille : " << ligneFeuille.toStdString();
        }
        EXPECT_EQ(auRetour, QStringLiteral("0.9"));
        EXPECT_EQ(perteAuRetour, c.attendue);
        // « Valider » : le Tau tapé est celui du dessin, la perte celle de la grille.
        EXPECT_EQ(TauGardé(b.f.étude, c.plafond), QStringLiteral("0.9"));
        b.f.clic(DansLaChambre.x(), DansLaChambre.y());
        EXPECT_EQ(Propriété(b.f.étude, LignePertes), c.attendue);

        // Le Tau d'avant remis, pour le cas suivant.
        b.dialogues.pièce = [&](Frm_PiecesIdentification& p) { Tape(tau(p), c.gardé); };
        b.f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
        ASSERT_EQ(TauGardé(b.f.étude, c.plafond), c.gardé);
        b.f.clic(DansLaChambre.x(), DansLaChambre.y());
        ASSERT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant);
    }
    b.dialogues.pièce = {};
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_dialogue_pieces_sous_fenetres

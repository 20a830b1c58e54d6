// Le dialogue d'une pièce montre le plancher et le plafond de la pièce, ceux que nomme sa
// composition, jamais l'entrée que la liste du projet a mise depuis à la place gardée dans
// son enregistrement.
//
// La maison de Grenoble (maison_grenoble_essai.h) telle qu'une autre version de la
// bibliothèque l'a laissée : ses types de plancher et de plafond y ont été renommés
// (« … (rénové) ») dans le recueil et la bibliothèque du projet, les pièces nommant toujours
// les anciens. Rouverte dans la vraie fenêtre principale, la chambre montre une liste des
// planchers sans entrée choisie, qui dit que son plancher n'est pas dans le projet ; la perte
// de son dialogue est celle de la grille des propriétés (aucun des deux ne compte un plancher
// qui n'est pas le sien) ; « Valider » demande d'en choisir un ; Échap ne change rien ; le
// plancher rénové choisi puis validé est le sien, compté.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/cp1252.h"
#include "core/enregistrement_piece.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace essai_dialogue_piece_types_a_elle {

using namespace NombresTapés;

TEST(DialoguePièceTypesÀElle, PlancherEtPlafondHorsDuProjetNonMontrésEtDits)
{
    const MaisonDeGrenoble::Enregistrée& maison = MaisonDeGrenoble::Maison();
    const QString plancher = maison.types.plancher.entrée, plafond = maison.types.plafond.entrée;
    const auto désignation = [](const QString& entrée) { return entrée.left(entrée.lastIndexOf(QStringLiteral(", ("))); };
    const auto rénové = [&](const QString& entrée) {
        return désignation(entrée) + QStringLiteral(" (rénové)") + entrée.mid(entrée.lastIndexOf(QStringLiteral(", (")));
    };
    // Les cellules du recueil et de la bibliothèque du projet (une ligne chacune, entre
    // guillemets) renommées ; les compositions des pièces, qui nomment « <désignation>, (<U>
    // W/m².K) », non.
    QString texte = DécodeTexteFichier(maison.dessin);
    for (const QString& e : {plancher, plafond}) {
        const QString avant = u'"' + désignation(e) + QStringLiteral("\"\r\n");
        ASSERT_TRUE(texte.contains(avant));
        texte.replace(avant, u'"' + désignation(rénové(e)) + QStringLiteral("\"\r\n"));
    }
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); }, EnWindows1252(texte));
    MèneDialogues dialogues;
    const ModèlePlan& plan = f.étude.plan;
    ASSERT_EQ(plan.nombreObjets(), 7);
    ASSERT_EQ(f.étude.déperditions.parois.catégoriesPlancher.entrées, QStringList{rénové(plancher)});
    f.clic(DansLaChambre.x(), DansLaChambre.y());
    const QString perteDeLaGrille = Propriété(f.étude, LignePertes);
    EXPECT_NE(perteDeLaGrille, maison.pertes.at(1)) << "le plancher et le plafond d'avant ne comptent plus";
    const QStringList enregistrements = {plan.ObjetPièce.at(Chambre), plan.ObjetPièceDonnées.at(Chambre),
                                         plan.ObjetPlancher.at(Chambre), plan.ObjetPlafond.at(Chambre)};

    // Ce que la liste d'un plancher ou d'un plafond montre et dit.
    struct Liste {
        int choix = -2;
        QString montré, invite, bulle;
        bool operator==(const Liste&) const = default;
    };
    const auto vue = [](const QComboBox* c) {
        return Liste{c->currentIndex(), c->currentText(), c->placeholderText(), c->toolTip()};
    };
    const Liste plancherAttendu{
        -1, QString(), QStringLiteral("Absent du projet : « %1 »").arg(plancher),
        QStringLiteral("Le plancher de la pièce, « %1 », n'est pas dans la liste des planchers du projet : sa perte ne "
                       "compte aucun plancher. En choisir un dans la liste.")
            .arg(plancher)};
    const Liste plafondAttendu{
        -1, QString(), QStringLiteral("Absent du projet : « %1 »").arg(plafond),
        QStringLiteral("Le plafond de la pièce, « %1 », n'est pas dans la liste des plafonds du projet : sa perte ne "
                       "compte aucun plafond. En choisir un dans la liste.")
            .arg(plafond)};

    // Ouvert : rien de choisi, et dit ; la perte, celle de la grille. « Valider » demande un
    // plancher ; Échap ferme sans rien changer.
    Liste vuPlancher, vuPlafond;
    QString perteMontrée;
    bool ouvertAprèsValider = false;
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        vuPlancher = vue(p.plancher());
        vuPlafond = vue(p.plafond());
        perteMontrée = p.boîte(7)->text();
        QTest::mouseClick(p.boutonValider(), Qt::LeftButton);
        ouvertAprèsValider = p.isVisible();
        QTest::keyClick(&p, Qt::Key_Escape);
    };
    f.messages.vide();
    f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_TRUE(vuPlancher == plancherAttendu) << vuPlancher.montré.toStdString() << " | " << vuPlancher.invite.toStdString()
                                                << " | " << vuPlancher.bulle.toStdString();
    EXPECT_TRUE(vuPlafond == plafondAttendu) << vuPlafond.invite.toStdString() << " | " << vuPlafond.bulle.toStdString();
    EXPECT_EQ(perteMontrée, perteDeLaGrille);
    EXPECT_TRUE(ouvertAprèsValider);
    EXPECT_EQ(f.messages.textes(), QStringList{QStringLiteral("Plancher : choisir une entrée de la liste.")});
    EXPECT_EQ((QStringList{plan.ObjetPièce.at(Chambre), plan.ObjetPièceDonnées.at(Chambre),
                           plan.ObjetPlancher.at(Chambre), plan.ObjetPlafond.at(Chambre)}),
              enregistrements);

    // Le plancher et le plafond rénovés choisis, puis « Valider » : ce sont ceux de la
    // chambre, que sa perte compte de nouveau.
    dialogues.pièce = [&](Frm_PiecesIdentification& p) {
        Choisit(p.plancher(), rénové(plancher));
        Choisit(p.plafond(), rénové(plafond));
    };
    f.messages.vide();
    f.propriétésDe(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_EQ(LitComposition(plan.ObjetPlancher.at(Chambre)).value_or(CompositionPièce()).at(0).catégorie,
              rénové(plancher));
    EXPECT_EQ(LitComposition(plan.ObjetPlafond.at(Chambre)).value_or(CompositionPièce()).at(0).catégorie,
              rénové(plafond));
    f.clic(DansLaChambre.x(), DansLaChambre.y());
    EXPECT_EQ(Propriété(f.étude, LignePertes), maison.pertes.at(1)) << "les mêmes U, sous un autre nom";
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_dialogue_piece_types_a_elle

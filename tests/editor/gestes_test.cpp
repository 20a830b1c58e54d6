// La fin d'un geste sur l'éditeur, dite au port une fois, quand tout ce que le geste
// change au plan est fait : après le dialogue qu'il ouvre, après la suppression qu'il fait
// naître, même quand la commande reste armée pour le segment suivant.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/genres_objets.h"

#include <functional>

namespace essai_gestes {

TEST(GestesÉditeur, FinDiteUneFoisAprèsCeQueLeGesteChange)
{
    struct Cas {
        const char* quoi;
        // Le plan et l'éditeur avant le geste, puis le geste.
        std::function<void(ÉditeurEssai&)> prépare, geste;
        int objetsAprès;
        int dialogues; // ouverts par le geste
    };
    const QList<Cas> cas = {
        {"deuxième clic d'une chaîne de murs : le mur, identifié dans son dialogue, est terminé",
         [](ÉditeurEssai& e) {
             e.presse(BoutonBarre::MurExtérieur);
             e.clicPlan(0, 0);
         },
         [](ÉditeurEssai& e) {
             const QPointF p = e.canevas(600, 0);
             e.session.Picture2_MouseDown(BoutonSouris::Gauche, 0, p.x(), p.y());
         },
         1, 1},
        {"Suppr sur un mur choisi, « Oui »",
         [](ÉditeurEssai& e) {
             Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 600, 0));
             Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 600, 0, 600, 400));
             e.clicPlan(300, 0);
             e.port.messagesScriptés.prévoit(RéponseMessage::Oui);
         },
         [](ÉditeurEssai& e) { e.session.Picture2_KeyDown(Code(CodeTouche::Suppr), 0); }, 1, 0},
        {"« Propriétés » d'une pièce que son dialogue supprime",
         [](ÉditeurEssai& e) {
             Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 600, 0));
             Ajoute(e.plan, Polyligne(TypesObjets::Surface, {{0, 0}, {600, 0}, {600, 400}, {0, 400}, {0, 0}}, 2330219));
             e.plan.ObjetPièce[2] =
                 QStringLiteral("4-1-Séjour-0.20-20- - - - -0-0-0.80-1.00-5.00-1-2-0.00-0.00-0.00-0.00-");
             e.clicPlan(300, 200);
             ASSERT_EQ(e.plan.ObjetSélectionné, 2);
             e.port.pendantDialoguePièce = [&e](int k) { e.session.SupprimeObjet(k); };
         },
         [](ÉditeurEssai& e) { e.session.Command4_Click(); }, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ÉditeurEssai e;
        ASSERT_NO_FATAL_FAILURE(c.prépare(e));
        // Pendant les dialogues que le geste ouvre, aucune fin n'est dite.
        QList<qsizetype> pendant;
        const std::function<void(int)> pièce = e.port.pendantDialoguePièce;
        e.port.pendantDialogueParoi = [&](int) { pendant << e.port.gestesFinis.size(); };
        e.port.pendantDialoguePièce = [&, pièce](int k) {
            pendant << e.port.gestesFinis.size();
            if (pièce)
                pièce(k);
        };
        const qsizetype avant = e.port.gestesFinis.size();
        c.geste(e);
        ASSERT_EQ(e.port.gestesFinis.size(), avant + 1);
        EXPECT_EQ(e.port.gestesFinis.last(), c.objetsAprès);
        EXPECT_EQ(pendant.size(), c.dialogues);
        for (const qsizetype n : pendant)
            EXPECT_EQ(n, avant);
    }
}

} // namespace essai_gestes

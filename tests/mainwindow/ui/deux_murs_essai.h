#pragma once
// Le début des essais d'une commande de modification dans la vraie fenêtre principale : le
// projet rempli des types de parois d'essai, puis deux murs extérieurs tracés à la souris,
// (0, 0)–(600, 0) puis (600, 0)–(600, 400), le bouton droit finissant. Le `MèneDialogues`
// de l'essai reçoit le geste qui valide le dialogue des parois de chacun.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"
#include "pixels_canevas.h"

#include "editor/barre_outils.h"
#include "identification/paroi_essai.h"

#include <QToolButton>

#include <gtest/gtest.h>

// Le vert d'un mur extérieur sur le canevas.
constexpr Couleur VertMur = 9498256;

// Le trait de l'objet k du plan.
inline QLineF LigneDe(const ModèlePlan& plan, int k)
{
    return QLineF(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre(), plan.ObjetX2.at(k).nombre(),
                  plan.ObjetY2.at(k).nombre());
}

inline void TraceDeuxMurs(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    ParoiEssai::RemplitProjet(f.étude.déperditions);
    const auto valide = [](Frm_ParoiExtSelection& d) { d.valider()->click(); };
    dialogues.murs << valide << valide;
    const int menés = dialogues.mursMenés;
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    f.clic(0, 0);
    f.clic(600, 0);
    f.clic(600, 400);
    f.clic(600, 400, Qt::RightButton);
    QApplication::setActiveWindow(&f.fenêtre);
    ASSERT_EQ(f.étude.plan.nombreObjets(), 2);
    ASSERT_EQ(dialogues.mursMenés - menés, 2);
}

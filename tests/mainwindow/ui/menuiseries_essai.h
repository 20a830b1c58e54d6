#pragma once
// La bibliothèque des menuiseries de la feuille des coefficients U, ouverte comme on l'ouvre :
// un clic sur la valeur Uf (« Coefficient des profils de menuiserie ») de la fenêtre PVC
// livrée, puis le bouton droit sur la même cellule.

#include "fenetre_canevas_essai.h"

#include "core/ui/vue_grille.h"
#include "walls/feuille_u.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <gtest/gtest.h>

inline const QString FenêtrePVCLivrée =
    QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 argon faible "
                   "émissivité, intercalaire métallique");

// La ligne de la fenêtre PVC livrée dans la feuille ; -1 sans elle.
inline int LigneDeLaFenêtrePVC(Frm_Coefficient_U_Calcul& u)
{
    return LigneDuBloc(*u.feuille()->grille(), FenêtrePVCLivrée);
}

inline void OuvreLesMenuiseriesDeLaFenêtrePVC(Frm_Coefficient_U_Calcul& u)
{
    const int R = LigneDeLaFenêtrePVC(u);
    ASSERT_GT(R, 0);
    VueGrille* vue = u.feuille();
    vue->montreCellule(R, ColonneU::RésistanceSuperficielle);
    ClicGrille(vue, R, ColonneU::RésistanceSuperficielle);
    ClicGrille(vue, R, ColonneU::RésistanceSuperficielle, Qt::RightButton);
}

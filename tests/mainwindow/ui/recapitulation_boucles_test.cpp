// La récapitulation des vingt et une boucles d'une maison sur un écran de bureau de
// 1920 × 1080 (recapitulation_boucles_essai.h ; le même essai tourne sur un écran de
// portable de 1366 × 768 dans test_fenetres_ecran_portable).

#include "recapitulation_boucles_essai.h"

#include <gtest/gtest.h>

TEST(RécapitulationBoucles, NumérosUniquesPiècesHorsDuChoixEtManquesLisibles)
{
    RécapitulationBoucles::VingtEtUneBoucles();
}

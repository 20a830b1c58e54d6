// La récapitulation des vingt et une boucles d'une maison sur un écran de portable de
// 1366 × 768 : ses remarques à la ligne dans la largeur de la fenêtre se lisent entières
// (../ui/recapitulation_boucles_essai.h).

#include "../ui/recapitulation_boucles_essai.h"

#include <gtest/gtest.h>

TEST(RécapitulationBouclesPortable, NumérosUniquesPiècesHorsDuChoixEtManquesLisibles)
{
    RécapitulationBoucles::VingtEtUneBoucles();
}

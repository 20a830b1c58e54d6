// Les désignations de la feuille des déperditions et les noms de la recherche de parois se
// lisent sur un écran de portable de 1366 × 768, et sur un écran de 1024 × 768 où la feuille
// coupe sa plus longue ligne avant ce qui dit ce qu'elle est (../ui/designations_lisibles_essai.h).

#include "../ui/designations_lisibles_essai.h"

#include <gtest/gtest.h>

TEST(DésignationsLisiblesPortable, LesLignesDeLaFeuilleDisentLeurTauEtLeurPièce)
{
    DésignationsLisibles::LesLignesDeLaFeuilleDisentLeurTauEtLeurPièce();
}

TEST(DésignationsLisiblesPortable, LaRechercheDeParoisMontreLesNomsEntiers)
{
    DésignationsLisibles::LaRechercheDeParoisMontreLesNomsEntiers();
}

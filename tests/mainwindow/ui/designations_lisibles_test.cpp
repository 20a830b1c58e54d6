// Les désignations de la feuille des déperditions et les noms de la recherche de parois se
// lisent sur un écran de bureau de 1920 × 1080 (designations_lisibles_essai.h ; les mêmes
// essais tournent sur un écran de portable dans test_fenetres_ecran_portable).

#include "designations_lisibles_essai.h"

#include <gtest/gtest.h>

TEST(DésignationsLisibles, LesLignesDeLaFeuilleDisentLeurTauEtLeurPièce)
{
    DésignationsLisibles::LesLignesDeLaFeuilleDisentLeurTauEtLeurPièce();
}

TEST(DésignationsLisibles, LaRechercheDeParoisMontreLesNomsEntiers)
{
    DésignationsLisibles::LaRechercheDeParoisMontreLesNomsEntiers();
}

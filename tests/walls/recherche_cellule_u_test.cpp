#include "walls/recherche_cellule_u.h"

#include "walls/feuille_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Une feuille de 12 lignes : des libellés partout dans les lignes 3 à 11, sauf les cellules
// de saisie données.
FeuilleU feuilleAvecSaisies(std::initializer_list<std::pair<int, int>> saisies)
{
    FeuilleU f;
    f.grille.fixeLignes(12);
    for (int l = 3; l < 12; ++l)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            f.fixeFond(l, c, f.CouleurInterface);
    for (const auto& [l, c] : saisies)
        f.fixeFond(l, c, f.CouleurSaisie);
    return f;
}

TEST(RechercheCelluleU, QuatreSensDepuisLaCelluleCourante)
{
    enum Sens { Bas, Haut, Gauche, Droite };
    const struct {
        const char* cas;
        Sens sens;
        std::pair<int, int> départ;
        std::initializer_list<std::pair<int, int>> saisies;
        std::pair<int, int> arrivée;
    } cas[] = {
        // Vers le bas : la ligne de départ depuis la colonne 1, même à gauche du départ.
        {"bas, même ligne à gauche", Bas, {5, 9}, {{5, 2}, {7, 6}}, {5, 2}},
        {"bas, ligne suivante", Bas, {5, 9}, {{7, 6}}, {7, 6}},
        {"bas, rien : dernière cellule", Bas, {5, 9}, {{4, 6}}, {11, 13}},
        // Vers la droite : la ligne de départ depuis la colonne courante, puis 1 à 12.
        {"droite, même ligne", Droite, {5, 6}, {{5, 4}, {5, 9}}, {5, 9}},
        {"droite, ligne suivante depuis 1", Droite, {5, 6}, {{5, 4}, {6, 2}}, {6, 2}},
        {"droite, la colonne 13 n'est pas visitée", Droite, {5, 6}, {{5, 13}, {8, 7}}, {8, 7}},
        {"droite, rien : colonne 1 de la dernière ligne", Droite, {5, 6}, {{4, 6}}, {11, 1}},
        // Vers la gauche : la ligne de départ jusqu'à 1, puis 12 à 1 des lignes au-dessus.
        {"gauche, même ligne", Gauche, {5, 6}, {{5, 2}, {5, 9}}, {5, 2}},
        {"gauche, ligne au-dessus depuis 12", Gauche, {5, 6}, {{5, 9}, {4, 12}, {4, 3}}, {4, 12}},
        {"gauche, rien : colonne 12 de la ligne 1", Gauche, {5, 6}, {{7, 6}}, {1, 12}},
        // Vers le haut : de la colonne 12 vers 1, jusqu'à la ligne 4 ; la ligne 3 n'est pas vue.
        {"haut, même ligne depuis 12", Haut, {5, 2}, {{5, 9}, {4, 3}}, {5, 9}},
        {"haut, ligne au-dessus", Haut, {5, 2}, {{4, 3}}, {4, 3}},
        {"haut, rien au-dessus : repart vers le bas depuis la ligne 4", Haut, {5, 2}, {{3, 6}, {4, 13}, {8, 1}},
         {4, 13}},
        {"haut, rien du tout : dernière cellule", Haut, {5, 2}, {}, {11, 13}},
    };
    for (const auto& c : cas) {
        FeuilleU f = feuilleAvecSaisies(c.saisies);
        f.grille.fixeCellule(c.départ.first, c.départ.second);
        f.LigneCourante = 9;
        f.ColonneCouranteU = 9;
        switch (c.sens) {
        case Bas: RechercheCelluleSuivanteBas(f); break;
        case Haut: RechercheCelluleSuivanteHaut(f); break;
        case Gauche: RechercheCelluleSuivanteGauche(f); break;
        case Droite: RechercheCelluleSuivanteDroite(f); break;
        }
        EXPECT_EQ(f.grille.ligneCourante(), c.arrivée.first) << c.cas;
        EXPECT_EQ(f.grille.colonneCourante(), c.arrivée.second) << c.cas;
        // Les recherches ne notent pas la cellule et rendent le dessin.
        EXPECT_EQ(f.LigneCourante, 9) << c.cas;
        EXPECT_EQ(f.ColonneCouranteU, 9) << c.cas;
        EXPECT_TRUE(f.grille.redessin) << c.cas;
    }
}

} // namespace

#pragma once
// La part de l'étude qui revient aux parois : la feuille des coefficients U, où la
// bibliothèque générale des parois est éditée, avec la ligne et le bloc en cours que les
// sélecteurs de composants, la saisie des fenêtres et la condensation lisent. Elle n'a pas
// de section dans le fichier de dessin : la bibliothèque générale a son propre fichier
// (bibliotheque_parois.h), et la bibliothèque du projet est dans la part des déperditions.

#include "walls/feuille_u.h"

struct ÉtudeParois {
    FeuilleU feuilleU;
};

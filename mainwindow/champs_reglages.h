#pragma once
// Les nombres que l'on tape dans la fenêtre de paramétrage : ce que chaque champ accepte
// (core/saisie_nombre.h).
//
// - Les valeurs par défaut : ce qu'une valeur peut vouloir dire (une température, un Tau
//   de 0 à 1, un pourcentage, un pas ou une hauteur au-dessus de 0). Un nombre possible
//   mais hors des bornes du paramétrage (« Valeur mini = 5 et maxi = 30 ») garde la règle
//   propre à la grille, à « Valider » : son message et la valeur retenue.
// - La colonne « °C » de la liste des locaux : la température que prend une pièce de ce
//   type, comme la tape le dialogue des pièces ; vide, la pièce garde la sienne.
// - Les quatre distances d'installation des tubes.

#include "core/saisie_nombre.h"

#include <optional>

namespace ChampsRéglages {
// La valeur par défaut de la ligne 1 à 11 ; rien pour la ligne de l'étanchéité (un mot)
// et pour une autre ligne.
std::optional<ChampNombre> Défaut(int ligne);
// « Liste de locaux, °C » : 0 à 30 °C, ou rien.
ChampNombre TempératureLocal();
// Distance d'installation i (0 à 3), nommée comme son libellé.
ChampNombre Distance(int i);
} // namespace ChampsRéglages

#pragma once
// Les nombres que l'on tape dans la fenêtre de paramétrage : ce que chaque champ accepte
// (core/saisie_nombre.h).
//
// - Les valeurs par défaut : les bornes mêmes que « Valider » applique (« Valeur mini = 5
//   et maxi = 30 »), dites dès la saisie, et la précision de leur masque (un nombre entier,
//   ou deux décimales au plus) : une valeur acceptée à la saisie est celle que « Valider »
//   garde. Sa règle propre (son message, la valeur retenue) ne reste que pour une valeur
//   qui n'a pas été tapée (venue d'un fichier ou d'un dessin).
// - La colonne « °C » de la liste des locaux : la température que prend une pièce de ce
//   type, comme la tape le dialogue des pièces ; vide, la pièce garde la sienne.
// - Les quatre distances d'installation des tubes.

#include "core/saisie_nombre.h"

#include <optional>

namespace ChampsRéglages {
// La valeur par défaut de la ligne 1 à 11, aux bornes de « Valider » ; rien pour la ligne
// de l'étanchéité (un mot) et pour une autre ligne.
std::optional<ChampNombre> Défaut(int ligne);
// « Liste de locaux, °C » : 0 à 30 °C, ou rien.
ChampNombre TempératureLocal();
// Distance d'installation i (0 à 3), nommée comme son libellé.
ChampNombre Distance(int i);
} // namespace ChampsRéglages

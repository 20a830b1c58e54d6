#pragma once
// Les nombres que l'on tape dans les fenêtres des baies et des ponts thermiques : ce que
// chaque boîte ou cellule accepte (core/saisie_nombre.h). Les cases que lit la calculatrice
// (la surface d'ouvrant, les cases de l'ancienne feuille des dimensions, les cellules des
// bibliothèques des parties de fenêtre) acceptent aussi une formule.

#include "core/saisie_nombre.h"

#include <optional>

enum class GenrePièce;

// La saisie des dimensions d'une baie (`Frm_FenêtresSaisies`).
namespace ChampsBaie {
// Les huit cases, dans l'ordre de `SaisieBaie` : le nombre de vantaux (entier, 1 à 10), la
// largeur et la hauteur hors tout (au-dessus de 0, jusqu'à 20 et 10 m), les hauteurs du
// coffre (0 à 2 m), de l'allège et de l'imposte (0 à 10 m), la largeur des dormants
// (au-dessus de 0, jusqu'à 0.5 m), la hauteur de l'appui (0 à 1 m).
ChampNombre Saisie(int indice);
// « Surface totale d'ouvrant (m²) » : 0 à 100 m², ou une formule.
ChampNombre Ouvrant();
} // namespace ChampsBaie

// L'ancienne feuille des dimensions d'une baie (`Frm_FenêtresDonnées`), ses cases `Text1(i)`
// et les neuf cotes des masques : rien pour une case calculée (surfaces et longueurs) ou
// qui ne se change pas (l'albédo).
namespace ChampsFeuilleBaie {
std::optional<ChampNombre> Case(int indice, const QString& libellé);
ChampNombre CoteMasque(const QString& nom); // « Cote Z1 (m) » … : 0 à 1000 m, ou une formule
} // namespace ChampsFeuilleBaie

// Les bibliothèques des parties de fenêtre (`Frm_UVitrages_1`) : la cellule de la colonne,
// rien pour la désignation. Une cellule vide reste permise : une ligne s'ajoute cellule
// après cellule.
namespace ChampsPièces {
std::optional<ChampNombre> Colonne(GenrePièce genre, int colonne);
} // namespace ChampsPièces

// La bibliothèque des ponts thermiques (`Frm_PontsThermiques`).
namespace ChampsPonts {
// Les données du pont (`Text1(0)` à `Text1(2)`), nommées par leur libellé (« em », « isolant »,
// « mur ») : 0 à 10000 ; la troisième peut rester vide.
ChampNombre Donnée(int i, const QString& libellé);
// Les nombres de colonnes (1 à 9) et de lignes (1 à 6) du tableau, en édition.
ChampNombre Colonnes();
ChampNombre Lignes();
// Les bornes de validité (« Extrapolation et interpolation possible pour … à … »), en
// édition : des nombres, ou rien.
ChampNombre Borne(bool haute);
// Les cellules des tableaux en édition : les bornes des plages des lignes (colonnes 0 et 2
// de leur grille), les valeurs de la grandeur des colonnes (ligne 1 de leur grille) et les
// ψ (W/(m.K), -10 à 10) ; rien pour un texte (le « à » d'une plage, le titre d'une colonne).
// Une cellule vide reste permise : elle ne compte pas dans la recherche de ψ.
std::optional<ChampNombre> BornePlage(int colonne);
std::optional<ChampNombre> ValeurColonne(int ligne);
ChampNombre Psi();
} // namespace ChampsPonts

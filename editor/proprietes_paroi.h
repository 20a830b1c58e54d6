#pragma once
// Les lignes d'un mur ou d'une cloison dans la grille des propriétés, à partir de la
// ligne 4 : les trois hauteurs de la partie montrée, une ligne par type de baie, les
// surfaces brute et nette, le U du type de paroi et le Tau de la partie.
//
// Les parties sont découpées sur l'enregistrement lui-même (`PartiesDuMur`) : un champ vide
// ne décale pas les hauteurs, et le nombre de parties ne dépend pas de la taille qu'a la
// grille des baies au moment de l'affichage.
//
// La surface brute relit dans la grille la longueur (ligne 2) et la hauteur moyenne
// (ligne 5) ; chaque nombre formaté y est écrit avec « . » pour séparateur décimal.

#include "core/enregistrement_paroi.h"

#include <QString>

#include <functional>
#include <optional>

class Grille;

// La surface en m² d'une baie du type nommé ; rien quand le type n'est pas connu.
using SurfaceMenuiserie = std::function<std::optional<double>(const QString& désignation)>;

// Les lignes de baies d'une partie : celles de la liste des baies du mur (« Baie n° k
// (nb) », à la sélection du mur) ou celles des cellules de la partie (« Baie type k (nb) »,
// au changement de partie, pour les `nombreTypesBaies` premiers types).
struct BaiesMontrées {
    enum class Source { ListeBaies, CellulesPartie };
    Source source = Source::ListeBaies;
    QString listeBaies;        // `ObjetBaies` du mur
    int nombreTypesBaies = 0;  // `NombreTypesBaies`
};

// Écrit les lignes de la partie à partir de la ligne 4 et rend la dernière ligne écrite.
// `colonnesBaies` est la largeur de la grille des baies (désignation, nombre, …) dont la
// partie porte les cellules ligne par ligne.
int ÉcritLignesParoi(Grille& grille, const PartieParoi& partie, const BaiesMontrées& baies,
                     const SurfaceMenuiserie& surface, int colonnesBaies = ColonnesGrilleBaies);

// Chaque cellule des lignes 1 à la dernière, colonnes 0 et 1, alignée à droite et centrée
// verticalement ; les lignes après `dernière` vidées.
void FinitGrillePropriétés(Grille& grille, int dernière);

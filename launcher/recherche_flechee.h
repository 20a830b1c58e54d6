#pragma once
// Recherche pas à pas dans une liste, à chaque touche relâchée dans une zone de
// recherche : la frappe cherche de façon incrémentale, les flèches vers le bas et vers
// le haut passent à l'occurrence suivante ou précédente.
//
// T est le texte de la zone de recherche. Les positions vont de `premier` à `dernier`.
// - Flèche vers le bas, seulement quand premier < courant < `limiteBas` : une position
//   plus bas ; puis, si T n'est pas vide : si T n'a qu'un caractère, retour au premier ;
//   recherche vers le bas depuis la position courante.
// - Flèche vers le haut, seulement quand courant > premier : une position plus haut ;
//   puis, si T n'est pas vide : si T n'a qu'un caractère, départ du dernier ; recherche
//   vers le haut depuis la position courante.
// - Autre touche : rien si T est vide ; si T n'a qu'un caractère, retour au premier ;
//   recherche vers le bas depuis la position courante (depuis le premier quand aucune
//   n'est choisie).
// La recherche s'arrête à la première position qui correspond (la comparaison est celle
// de l'appelant). Sans correspondance, la position reste où l'étape l'a laissée.

#include "core/codes_evenements.h"

#include <QString>

#include <functional>

// Ce qu'une touche relâchée dans une zone de recherche a donné, pour la personne.
enum class IssueRecherche {
    Rien,        // la zone est vide, ou la flèche est au bord : rien n'a bougé
    Trouvée,     // une ligne qui tient le texte est devenue la ligne choisie
    Déplacée,    // zone vide : la flèche a choisi la ligne voisine
    AucuneAutre, // une flèche n'a trouvé aucune autre ligne dans son sens : la ligne trouvée reste
    Introuvable, // aucune ligne ne tient le texte : aucune ligne n'est plus choisie
};

struct RésultatRecherche {
    int courant = -1;
    bool trouvé = false;
};

struct BornesRecherche {
    int premier = 0;
    int dernier = -1;
    int limiteBas = 0; // la flèche vers le bas n'agit que sous cette position
};

RésultatRecherche RechercheFléchée(int courant, const BornesRecherche& bornes, CodeTouche touche,
                                   const QString& texte, const std::function<bool(int)>& correspond);

// La forme sous laquelle un texte se compare à une recherche : sans accents (« É » se lit
// « e », « ç » « c »), sans majuscules, les lettres liées écrites en deux (« œ » se lit
// « oe », « æ » « ae », « ß » « ss ») et l'apostrophe courbe droite : « eglise » trouve
// « Église », « l'oeuvre » trouve « L’Œuvre ».
QString FormeRecherche(const QString& texte);

// Le texte contient-il la recherche, les deux comparés sous leur forme de recherche ?
bool ContientRecherche(const QString& texte, const QString& recherche);

#pragma once
// Format d'une cellule de grille dans un fichier texte séquentiel : dix lignes, dans
// l'ordre gras, alignement, couleur de fond, italique, police, taille, barré, souligné,
// couleur du texte, style du texte (booléens #TRUE#/#FALSE#, entiers, police entre
// guillemets, taille en nombre).

#include "core/fichier_texte.h"
#include "core/grille.h"
#include "core/lecture_verifiee.h"

#include <QString>

#include <functional>

// Nombre de propriétés d'un format de cellule.
inline constexpr int PropriétésFormatCellule = 10;

// Ce qui distingue les fichiers qui rangent des formats de cellule.
struct FormeFormatCellule {
    // Taille en simple précision, avec le moins de chiffres qui la relisent au même
    // simple ; sinon en double, avec 15 chiffres significatifs quand ils la relisent à la
    // même valeur, 17 sinon.
    bool tailleSimple = false;
    // Guillemets de la police écrits « $$$ » (et relus en guillemets).
    bool guillemetsÉchappés = false;
    // À la lecture : l'alignement tient dans un entier 16 bits (sinon 32 bits).
    bool alignement16 = false;
    // À la lecture : les couleurs peuvent aussi être écrites sans signe, jusqu'à
    // 2^32 − 1 (sinon des entiers 32 bits signés).
    bool couleursSansSigne = false;
    // À la lecture : taille arrondie à l'entier (la moitié vers le pair), comme la lisent
    // les lecteurs qui ne gardent pas les décimales.
    bool tailleEntière = false;
};

// Nom de la propriété `numéro` (0 à 9) dans les messages : « gras », « alignement »,
// « couleur de fond », « italique », « police », « taille », « barré », « souligné »,
// « couleur du texte », « style du texte ».
QString NomPropriétéFormat(int numéro);

// Écrit les dix lignes du format.
void ÉcritFormatCellule(ÉcritureSéquentielle& e, const FormatCellule& f, const FormeFormatCellule& forme);

// Lit les dix lignes d'un format dans `f`. `lieu` est appelée avec le numéro de chaque
// propriété avant sa lecture, pour que le lecteur la nomme dans ses messages. Faux, avec
// le message du lecteur, quand une propriété manque ou ne convient pas (un nom de police
// qui tient un caractère de contrôle, comme un octet nul, ne convient pas).
bool LitFormatCellule(LectureVérifiée& l, FormatCellule* f, const FormeFormatCellule& forme,
                      const std::function<void(int propriété)>& lieu);

#pragma once
// Les codes des événements du canevas tels que l'éditeur les reçoit : boutons de la
// souris, touches de modification, touches du clavier (codes de touche) et caractères.
// La fenêtre traduit les événements de Qt dans ces codes ; les essais les donnent
// directement.

#include <QtGlobal>

// Bouton de la souris qui change d'état (`Button`) : 1 gauche, 2 droit, 4 milieu.
enum class BoutonSouris : qint16 {
    Aucun = 0,
    Gauche = 1,
    Droit = 2,
    Milieu = 4,
};

// Touches de modification tenues (`Shift`) : une somme de ces valeurs, 0 pour aucune.
namespace Modificateurs {
inline constexpr int Aucun = 0;
inline constexpr int Majuscule = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace Modificateurs

// Codes de touche (`KeyCode`) que l'éditeur distingue ; les lettres ont le code de leur
// majuscule, les chiffres celui de leur caractère.
enum class CodeTouche : int {
    RetourArrière = 8,
    Tabulation = 9,
    Entrée = 13,
    Majuscule = 16,
    Ctrl = 17,
    Échap = 27,
    Gauche = 37,
    Haut = 38,
    Droite = 39,
    Bas = 40,
    Suppr = 46,
    C = 67,
    U = 85,
    F3 = 114,
    F8 = 119,
};

inline constexpr int Code(CodeTouche t)
{
    return int(t);
}

// Caractère Échap d'un événement de caractère (`KeyAscii`).
inline constexpr int CaractèreÉchap = 27;

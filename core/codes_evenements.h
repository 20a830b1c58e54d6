#pragma once
// Les codes des événements du clavier et de la souris tels que les gestionnaires les
// reçoivent : codes de touche (les touches virtuelles du système d'origine), état des
// touches de modification, boutons de la souris et caractère Échap. Les fenêtres
// traduisent les événements de Qt dans ces codes (core/ui/evenements_qt.h) ; les essais
// les donnent directement.

#include <QtGlobal>

// Code de touche (`KeyCode`). Les lettres ont le code de leur majuscule, les chiffres
// celui de leur caractère, les touches de fonction se suivent à partir de F1 (112).
enum class CodeTouche : int {
    Autre = 0, // une touche sans code
    RetourArrière = 8,
    Tabulation = 9,
    Entrée = 13,
    Majuscule = 16,
    Ctrl = 17,
    Alt = 18,
    Pause = 19,
    VerrouillageMajuscules = 20,
    Échap = 27,
    Espace = 32,
    PagePrécédente = 33,
    PageSuivante = 34,
    Fin = 35,
    Début = 36,
    Gauche = 37,
    Haut = 38,
    Droite = 39,
    Bas = 40,
    Insertion = 45,
    Suppr = 46,
    Chiffre0 = 48, Chiffre1, Chiffre2, Chiffre3, Chiffre4, Chiffre5, Chiffre6, Chiffre7, Chiffre8, Chiffre9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24,
    Virgule = 188,
    Moins = 189,
    Point = 190,
    BarreOblique = 191,
};

inline constexpr int Code(CodeTouche t)
{
    return int(t);
}

// Touches de modification tenues (`Shift`) : une somme de ces valeurs, 0 pour aucune.
namespace Modificateurs {
inline constexpr int Aucun = 0;
inline constexpr int Majuscule = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace Modificateurs

// Bouton de la souris qui change d'état (`Button`) : 1 gauche, 2 droit, 4 milieu.
enum class BoutonSouris : qint16 {
    Aucun = 0,
    Gauche = 1,
    Droit = 2,
    Milieu = 4,
};

// Caractère Échap d'un événement de caractère (`KeyAscii`).
inline constexpr int CaractèreÉchap = 27;

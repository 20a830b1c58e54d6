#pragma once
// Codes des touches, des états de Maj/Ctrl/Alt et des boutons de la souris que reçoivent
// les gestionnaires de la feuille des coefficients U (codes de touches virtuelles). La
// fenêtre traduit les siens (touches Qt) vers ceux-ci.

namespace ToucheU {
inline constexpr int Retour = 8;
inline constexpr int Entrée = 13;
inline constexpr int Échap = 27;
inline constexpr int Espace = 32;
inline constexpr int PagePrécédente = 33;
inline constexpr int PageSuivante = 34;
inline constexpr int Gauche = 37;
inline constexpr int Haut = 38;
inline constexpr int Droite = 39;
inline constexpr int Bas = 40;
inline constexpr int Suppr = 46;
inline constexpr int I = 73;
inline constexpr int S = 83;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F12 = 123;
} // namespace ToucheU

// État des touches de modification : la somme des touches tenues.
namespace MajU {
inline constexpr int Maj = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace MajU

namespace BoutonU {
inline constexpr int Gauche = 1;
inline constexpr int Droit = 2;
inline constexpr int Milieu = 4;
} // namespace BoutonU

// Touche mise en file pour la grille de la feuille : la fenêtre la lui fait traiter une
// fois le gestionnaire en cours revenu, comme une frappe (`CommandesFeuilleU::
// traiteToucheDifférée`).
enum class ToucheDifférée { Aucune, Échap, Entrée };

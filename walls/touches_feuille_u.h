#pragma once
// Touche mise en file pour la grille de la feuille : la fenêtre la lui fait traiter une
// fois le gestionnaire en cours revenu, comme une frappe (`CommandesFeuilleU::
// traiteToucheDifférée`).
enum class ToucheDifférée { Aucune, Échap, Entrée };

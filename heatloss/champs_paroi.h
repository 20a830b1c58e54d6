#pragma once
// Les nombres que l'on tape dans le dialogue des parois : ce que chaque boîte accepte
// (core/saisie_nombre.h). La grille des baies ne se tape pas (un clic ajoute ou retire une
// baie) ; celle des ponts thermiques reçoit les ponts que sa bibliothèque retient. Les mêmes
// règles relisent les parties d'un mur que le calcul des pertes prend.

#include "core/saisie_nombre.h"

namespace ChampsParoi {
// « Hauteur sous plafond (m) en XY1 », « … moyenne », « … en XY2 » (boîte 0, 1, 2) : au-dessus
// de 0 et jusqu'à 30 m, deux décimales au plus.
ChampNombre Hauteur(int boîte);
ChampNombre Tau(); // « Coefficient Tau » : 0 à 1, deux décimales au plus
} // namespace ChampsParoi

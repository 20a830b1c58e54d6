#pragma once
// Les nombres que l'on tape dans le dialogue des pièces : ce que chaque boîte accepte
// (core/saisie_nombre.h), la plage même que les contrôles ultérieurs de la valeur (la
// validation du dialogue, le pas vérifié à l'Entrée, l'enregistrement de la pièce à deux
// décimales) appliquent. Les mêmes règles relisent les enregistrements d'une pièce.

#include "core/saisie_nombre.h"

namespace ChampsPièce {
ChampNombre Température();      // « Température (°C) » : 0 à 30 °C
ChampNombre Pertes();           // « Dideveraviva (W) » : la perte tapée d'une pièce sans mur, au-dessus de 0
ChampNombre PasPose();          // « Pas de la grille (m) » : 0.10 à 0.40 m, deux décimales au plus
ChampNombre DistanceTube();     // « Distance tube paroi (m) » : au-dessus de 0 et jusqu'à 9.99 m, deux décimales
ChampNombre TauPlancher();      // « Coefficient Tau du plancher » : 0 à 1
ChampNombre TauPlafond();       // « Coefficient Tau du plafond » : 0 à 1
ChampNombre DébitAir();         // « Total d'air renouvelé (m³/h) »
ChampNombre Ponts();            // « Taux de ponts thermiques (%) » : 0 à 100 %
} // namespace ChampsPièce

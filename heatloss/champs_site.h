#pragma once
// Les nombres que l'on tape pour le site de l'étude et dans la feuille des déperditions :
// ce que chaque champ accepte (core/saisie_nombre.h).

#include "core/saisie_nombre.h"

class Grille;

namespace ChampsSite {
// « Altitude (m) » : une altitude sur la Terre, de -500 à 9000 m.
ChampNombre Altitude();
// « Température extérieure corrigée » : une température de base d'hiver, de -60 à 20 °C.
ChampNombre TempératureExtérieure();
// « Distance de la mer, à vol d'oiseau (km) » : de 0 à 1000 km.
ChampNombre DistanceMer();
// Une autre ligne de la feuille des déperditions où l'on tape un nombre (surface, volume,
// température du local, quantité d'une ligne de perte) : le champ porte le libellé de la
// ligne ; une température de 0 à 30 °C, une quantité positive ou nulle.
ChampNombre LigneFeuille(const Grille& feuille, int ligne);
} // namespace ChampsSite

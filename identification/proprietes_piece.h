#pragma once
// La feuille des propriétés d'une pièce (`ProprietesSurface`) : la grille des propriétés de
// la fenêtre principale montre la pièce (nom, périmètre, surface, volume, température,
// déperditions, perméabilité, ventilation, planchers chauffants, pas de la grille, site).
//
//   0 « Propriétés : »
//   1 « Nom »                  le nom de l'enregistrement de la pièce
//   2 « Périmètre (m) »        « ###,##0.00 »
//   3 « Surface (m²) »         l'aire du contour
//   4 « Volume (m³) »          hauteur moyenne des murs × surface (pièce sur des murs)
//   t « Température (°C) »     (t = 5, ou 4 pour une pièce sans mur sous ses côtés)
//     « Dideveraviva (W) »     la perte gardée dans les données de la pièce
//     « Perméabilité »         le niveau de la perméabilité (pièce sur des murs)
//     « Ventilation (m³/h) »   le débit gardé (pièce sur des murs)
//     « Sol »                  le type de plancher chauffant choisi, tel que le dialogue de
//                              la pièce le nomme : une ligne par plancher de
//                              « Planchers.ini » qui le porte (suivi de son dossier quand
//                              plusieurs le portent)
//     « Pas grille (m) »
//     (une ligne libre)
//     « Région : » … « Temp ext.(°C) : »   le site de la feuille des déperditions
//
// Le contour est celui de la copie de travail (`CourantX1`…), que l'appelant a faite.

#include "floorheating/planchers_ini.h"

#include <QList>

#include <functional>

class Grille;
class ModèlePlan;

// Écrit la feuille de la pièce `indice` (rien pour un objet qui n'est pas une surface).
// Une pièce dont les données sont vides (surface qu'on vient de fermer sans données) ne
// change que sa couleur. `recalcule` est appelé quand la perte gardée est entre 0 et 2 W
// (exclus) hors d'un remplissage, avant l'écriture de la ligne des déperditions.
void ProprietesSurface(ModèlePlan& plan, int indice, Grille& propriétés, const Grille& feuilleDéperditions,
                       const QList<EnregistrementPlanchersIni>& planchers,
                       const std::function<void()>& recalcule = {});

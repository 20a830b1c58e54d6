#pragma once
// Les objets d'un dessin ouvert que le plan ne sait pas dessiner : un genre de tracé
// (« Line », « PolyLine », « Texte » …) ou le type d'une ligne (« Mur Extérieur »,
// « Cloison » …) que le programme ne connaît pas, un nom abîmé (« Linÿe »), ou une
// coordonnée qui n'est pas un nombre fini (« nan »). Un emplacement vide, sans genre de
// tracé, n'est pas un objet abîmé. Un tel objet n'est ni montré sur le
// plan ni compté dans une pièce : l'ouverture le dit, comme elle dit tout autre défaut du
// fichier, au lieu de perdre le mur en silence.

#include <QString>

class ModèlePlan;

// Le message qui nomme ces objets (leur numéro, leur type, ce qui ne se lit pas) et dit ce
// qu'ils deviennent ; vide quand chaque objet du plan se dessine.
QString MessageObjetsIllisibles(const ModèlePlan& plan);

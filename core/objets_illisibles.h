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

// Un objet dont le genre de tracé n'est pas celui de son type (un mur en « PolyLine »), ou
// une « PolyLine » dont une liste de coordonnées n'a aucune entrée, ne se dessine pas non
// plus.
//
// Un mur ou une cloison qui se dessine, mais dont l'enregistrement de paroi ne se découpe
// pas en parties (un texte abîmé), est montré, mais ses pertes ne sont pas comptées : il est
// nommé à part, dans le même message.

// Le message qui nomme ces objets (leur numéro, leur type, ce qui ne se lit pas) et dit ce
// qu'ils deviennent ; vide quand chaque objet du plan se dessine et que chaque mur se lit.
QString MessageObjetsIllisibles(const ModèlePlan& plan);

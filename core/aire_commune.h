#pragma once
// L'aire commune à deux pièces du plan : ce que leurs intérieurs partagent, quand l'une est
// tracée dans l'autre (un placard dans une chambre) ou à moitié sur elle.
//
// Chaque contour est un polygone simple (concave possible, dans l'un ou l'autre sens) ; il
// est découpé en triangles en éventail depuis son premier sommet, chacun de son signe : la
// somme signée de ces triangles est le polygone. L'aire commune est alors la somme, sur
// chaque couple d'un triangle de l'un et d'un triangle de l'autre, de l'aire de leur
// intersection (un triangle découpé par l'autre, convexe) par le produit de leurs signes.
// Exacte aux arrondis près ; ce qui reste des arrondis (deux pièces qui se touchent le long
// d'un côté ou par un coin) est 0.

#include <QList>
#include <QPointF>
#include <QRectF>

// L'aire du polygone `sommets` (unités des sommets au carré), positive quel que soit son sens ;
// 0 pour moins de trois sommets.
double AirePolygone(const QList<QPointF>& sommets);

// L'aire commune aux intérieurs des polygones simples `a` et `b` (unités des sommets au
// carré) ; 0 quand ils ne font que se toucher, ou quand l'un a moins de trois sommets.
double AireCommune(const QList<QPointF>& a, const QList<QPointF>& b);

// Le point `m` est-il dans le polygone `sommets` (règle pair-impair) ? Un point sur un côté
// tombe d'un côté ou de l'autre.
bool PointDansLePolygone(QPointF m, const QList<QPointF>& sommets);

// La boîte des sommets (vide pour aucun sommet).
QRectF BoîteDuPolygone(const QList<QPointF>& sommets);

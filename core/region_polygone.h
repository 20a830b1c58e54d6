#pragma once
// Région polygonale en pixels : le test « ce pixel est-il dans le polygone ? » qui sert
// à trouver la pièce sous un point et à limiter les tracés à l'intérieur d'une pièce.
//
// Règle pair-impair. Un pixel (x, y) appartient à la région quand son centre
// (x + ½, y + ½) est dans le polygone ; un centre posé exactement sur un côté oblique
// appartient à la région quand l'intérieur est à sa droite. Il en résulte que les côtés
// haut et gauche d'un polygone sont dans la région, ses côtés bas et droit n'y sont pas :
// le rectangle (0, 0), (10, 0), (10, 10), (0, 10) contient les pixels 0 à 9 en x et en y.
// Le calcul est exact, en entiers, pour toutes les coordonnées 32 bits.

#include <QList>
#include <QPoint>

// Le pixel `p` est-il dans le polygone fermé de sommets `sommets` (en pixels, le
// dernier relié au premier) ? Moins de trois sommets ne font pas de région : faux.
bool PointDansRégion(const QList<QPoint>& sommets, QPoint p);

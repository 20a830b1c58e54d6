#pragma once
// Les segments d'une polyligne du plan, lus dans ses quatre listes de coordonnées : le
// segment i va des i-èmes valeurs de début x, y aux i-èmes valeurs de fin x, y, en unités
// du plan. La lecture suit la liste des débuts x ; une valeur qui manque dans une autre
// liste vaut 0.

#include <QLineF>
#include <QList>
#include <QString>

class ModèlePlan;

// Les segments des quatre listes données.
QList<QLineF> SegmentsDesListes(const QString& x1, const QString& y1, const QString& x2, const QString& y2);

// Les segments de l'objet k (une polyligne) ; aucun hors des emplacements.
QList<QLineF> SegmentsPolyligne(const ModèlePlan& plan, int k);

#pragma once
// Lecture de la grille des propriétés de la fenêtre principale, telle qu'on la voit : la
// valeur d'une ligne par son libellé.

#include "mainwindow/etude.h"

#include <QString>

// La ligne de la perte de la pièce.
inline const QString LignePertes = QStringLiteral("Dideveraviva (W)");

// La valeur de la première ligne qui porte ce libellé ; un texte qui le dit quand aucune
// ligne ne le porte.
inline QString Propriété(const Etude& étude, const QString& libellé)
{
    const Grille& g = étude.FeuillePropriétés;
    for (int l = 0; l < g.lignes(); ++l)
        if (g.texte(l, 0) == libellé)
            return g.texte(l, 1);
    return QStringLiteral("<pas de ligne « %1 »>").arg(libellé);
}

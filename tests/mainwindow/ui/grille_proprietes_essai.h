#pragma once
// Lecture de la grille des propriétés de la fenêtre principale, telle qu'on la voit : la
// valeur d'une ligne par son libellé ; et la perte que chaque pièce garde dans ses données,
// celle que la grille montre d'elle.

#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/etude.h"

#include <QString>
#include <QStringList>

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

// Les pertes que les pièces gardent dans leurs données, dans l'ordre du plan.
inline QStringList PertesGardées(const ModèlePlan& plan)
{
    QStringList pertes;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == TypesObjets::Surface)
            pertes << Partie(plan.ObjetPièceDonnées.at(k), 1).value_or(QStringLiteral("<sans perte>"));
    return pertes;
}

// Les pertes qu'un recalcul de toutes les pièces donne au plan tel qu'il est, calculées sur
// une copie de l'étude.
inline QStringList PertesRecalculées(const Etude& étude)
{
    Etude copie = étude;
    MessagesMuets muets;
    RecalculPièces(copie.plan, copie.déperditions, copie.identification, copie.paramétrage, nullptr, muets)
        .recalculeToutesPièces();
    return PertesGardées(copie.plan);
}

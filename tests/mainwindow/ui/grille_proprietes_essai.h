#pragma once
// Lecture de la grille des propriétés de la fenêtre principale, telle qu'on la voit : la
// valeur d'une ligne par son libellé ; et la perte que chaque pièce garde dans ses données,
// celle que la grille montre d'elle.

#include "core/enregistrements.h"
#include "core/cp1252.h"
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

// Les pertes des pièces dans le dessin de transfert de l'exportation : après la ligne du zoom
// et celle du nombre d'objets, seize lignes par objet, le type en neuvième, les données de
// pièce en quinzième, entre guillemets.
inline QStringList PertesDuTransfert(const QByteArray& octets)
{
    const QStringList lignes = DécodeTexteFichier(octets).split(QStringLiteral("\r\n"));
    const auto texte = [&lignes](int i) {
        QString t = lignes.value(i);
        if (t.startsWith(u'"') && t.endsWith(u'"') && t.size() >= 2)
            t = t.mid(1, t.size() - 2);
        return t;
    };
    QStringList pertes;
    const int objets = lignes.value(1).trimmed().toInt();
    for (int k = 0; k < objets; ++k)
        if (texte(2 + 16 * k + 8) == TypesObjets::Surface)
            pertes << Partie(texte(2 + 16 * k + 14), 1).value_or(QStringLiteral("<sans perte>"));
    return pertes;
}

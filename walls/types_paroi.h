#pragma once
// Les seize natures de paroi de la liste de la feuille des coefficients U, les teintes
// des parois opaques et les couleurs de menuiserie.
//
// Les textes sont comparés exactement (casse et espaces comprises : « Plaf. sous  Terr. »
// a deux espaces après « sous »). La nature d'un bloc est sa `CléTypeParoi`, en colonne 13
// de sa ligne de type.

#include "openings/couleurs_menuiserie.h"

#include <QString>
#include <QStringList>

#include <optional>

// Dans l'ordre de la liste.
enum class TypeParoi {
    MurExt,                // « Mur Ext. »
    MurInt,                // « Mur Int. »
    MurEnt,                // « Mur Ent. » (mur enterré)
    PlanTPContinue,        // « Plan. TP, isol. continue. »
    PlanTPPériHor,         // « Plan. TP, isol. péri. hor. »
    PlanTPPériVert,        // « Plan. TP, isol. péri. vert. »
    PlanSurVS,             // « Plan. sur VS. »
    PlanSurSousSol,        // « Plan. sur Sous-Sol. »
    PlanSousSolChauffé,    // « Plan. de Sous-Sol CH. »
    PlanSurExt,            // « Plan. sur Ext. »
    PlafSousTerrasse,      // « Plaf. sous  Terr. »
    PlafSousComble,        // « Plaf. sous Comble. »
    PlafSousRampant,       // « Plaf. sous Ramp. »
    FenêtrePorte,          // « Fen. Porte et Porte-fen. »
    PlanSurLocalChauffé,   // « Plan. sur local chauffé, (sans déperditions). »
    PlafSousLocalChauffé,  // « Plaf. sous local chauffé, (sans déperditions). »
};

// Les seize textes, dans l'ordre de la liste.
QStringList TextesTypesParoi();
QString TexteTypeParoi(TypeParoi type);
std::optional<TypeParoi> TypeParoiDuTexte(const QString& texte);

// Teintes d'une paroi opaque : « Clair », « Moyen », « Sombre », « Noir ».
QStringList TeintesParoi();
// Coefficient d'absorption d'une teinte pour le facteur solaire (0.1, 0.5, 0.7, 0.9) ;
// rien pour un autre texte.
std::optional<double> CoefficientTeinte(const QString& teinte);

// Les coefficients qui désignent une couleur de menuiserie dans la colonne des teintes.
QStringList CoefficientsMenuiserie();

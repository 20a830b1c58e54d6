#pragma once
// Distances de pose des tubes d'une pièce de plancher chauffant : le mur sous chaque côté
// de la pièce décide de la distance par défaut des tubes à ce côté (celle d'une paroi
// extérieure ou d'une paroi intérieure du paramétrage, « 0.00 » sans mur), et
// l'enregistrement de la pièce garde, après son seizième champ, une distance de quatre
// caractères par côté qui l'emporte quand elle ne vaut pas 0.
//
// Le mur sous un côté est cherché au milieu du côté parmi les murs extérieurs et les
// cloisons seuls : une épure ou un collecteur tracé sur un mur ne le cache pas (voir
// `ChercheParoiAuPoint`, tolérances en unités du plan).

#include "core/contour_piece.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ModèlePlan;

// Les distances d'installation du paramétrage, textes en m tels que la fenêtre de
// paramétrage les montre.
struct DistancesPose {
    QString extérieure; // « Distance d'une paroi extérieure (m) : »
    QString intérieure; // « Distance d'une paroi intérieure (m) : »
};

// Le genre du mur sous le milieu du côté : « Paroi ext. », « Paroi int. » ou « Vide ».
QString GenreSousCôté(const ModèlePlan& plan, const CôtéPièce& côté);
// Le genre de chaque côté, dans l'ordre des côtés.
QStringList GenresCôtés(const ModèlePlan& plan, const QList<CôtéPièce>& côtés);

// Distance par défaut du côté `numCôté` (depuis 1) : « 0.00 » sans mur sous son milieu,
// sinon le texte de la distance d'une paroi extérieure ou intérieure. Rien quand la pièce
// n'a pas de côté de ce numéro.
std::optional<QString> DistancePoseCôté(const ModèlePlan& plan, const QList<CôtéPièce>& côtés, int numCôté,
                                        const DistancesPose& distances);

// Les quatre caractères de la distance du côté i (depuis 1) dans l'enregistrement d'une
// pièce, lus par leur place : le premier côté commence au caractère qui suit le seizième
// « - », chaque côté suivant 5 caractères plus loin ; moins de quatre caractères (ou
// aucun) au bout du texte, rien quand l'enregistrement n'a pas seize « - ».
QString DistanceStockéeCôté(const QString& enregistrement, int i);

// La distance tube-paroi de chaque côté de la pièce (`DistancesTubeParoi`, ici une
// entrée par côté du contour, le côté 1 à l'indice 0) : la distance stockée, ou, quand
// elle se lit 0, la distance par défaut du mur sous le côté.
QStringList DistancesTubeParoiPièce(const ModèlePlan& plan, const QString& enregistrement,
                                    const QList<CôtéPièce>& côtés, const DistancesPose& distances);

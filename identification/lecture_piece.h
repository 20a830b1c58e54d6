#pragma once
// `LecturePièce` : la lecture de l'enregistrement de pièce d'une surface, telle que le
// dialogue des pièces, sa validation et la feuille des propriétés la font : le nombre de
// côtés, les champs 2 à 16 tels qu'ils sont gardés, et la distance tube-paroi de chaque
// côté (`DistancesTubeParoi`), celle d'un côté qui se lit 0 (« 0.00 », quatre blancs, ou
// rien au bout du texte) remplacée par la distance par défaut du mur sous le côté.
//
// Les distances par défaut viennent des côtés de la surface elle-même (ceux que la copie
// de travail tient quand la surface est la pièce sélectionnée).

#include "core/distances_pose.h"
#include "core/enregistrement_piece.h"

#include <QStringList>

#include <optional>

class ModèlePlan;

struct PièceLue {
    int nombreCôtés = 0;          // champ 1, 0 quand il ne se lit pas
    EnregistrementPièce champs;   // les champs tels qu'ils sont gardés
    QStringList distances;        // une par côté, le côté 1 à l'indice 0
};

// Rien pendant un changement du programme (`EtatTraitement` à 1), pour un indice qui n'est
// pas celui d'un objet du plan, un enregistrement vide ou qui n'a pas seize champs. Un
// nombre de côtés qui se lit 0 (ou qui n'est pas un entier positif) ne donne que lui.
std::optional<PièceLue> LecturePièce(const ModèlePlan& plan, int indice, const DistancesPose& distances);

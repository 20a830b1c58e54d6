#pragma once
// Longueur d'un tronçon de tube (`MesureTronçon`) : les segments droits consécutifs d'un
// tube qui restent dans une même pièce, mesurés avec leurs coudes. Chaque jonction de deux
// segments devient un arc du rayon de courbure des réglages (core/coude_jonction.h) :
//   longueur = Σ ℓi − 2 coupes par jonction + un arc par jonction, en mètres.
// Chaque segment donne une ligne de segment : sa longueur, la coupe à son début (celle du
// coude d'avant, 0 pour le premier), la coupe et l'arc du coude à sa fin (0 pour le
// dernier), la longueur du tronçon jusque-là et le nombre de segments jusque-là.
//
// Tout se calcule en unités du plan (un mètre = 100 unités) : le résultat ne dépend ni du
// zoom ni du défilement du canevas.

#include "core/contour_piece.h"

#include <QList>
#include <QString>

struct LigneSegment {
    QString local;        // nom de la pièce
    float longueur = 0;   // m
    float coupeDébut = 0; // m
    float coupeFin = 0;   // m
    float arc = 0;        // m
    float cumul = 0;      // longueur du tronçon jusqu'à ce segment compris, m
    int nombre = 0;       // segments jusqu'à celui-ci compris
    int indiceLocal = 0;  // objet de la pièce dans le plan
    bool operator==(const LigneSegment&) const = default;
};

struct MesureTronçonRésultat {
    float longueur = 0; // m
    int tronçons = 0;   // au moins 1
    int coudes = 0;     // jonctions déviées de plus de 5°
    QList<LigneSegment> lignes; // une par segment
};

// `segments` en unités du plan, bout à bout ; `rayonCourbure` en unités du plan. Sans
// segment : longueur 0, un tronçon, aucune ligne.
MesureTronçonRésultat MesureTronçon(const QList<CôtéPièce>& segments, double rayonCourbure, const QString& local,
                                    int indiceLocal);

#pragma once
// Le tracé d'un tube de plancher chauffant sur la couche des hachures : côté par côté, le
// premier côté d'abord droit dans la couleur du tube, puis, dès le deuxième côté, ce
// premier trait effacé dans la couleur du fond et remplacé par des morceaux rouges de
// largeur 3 : des courses droites et, à chaque jonction déviée d'au moins 5°, un arc du
// rayon de courbure tangent aux deux côtés. L'arc d'un virage à droite (sens des
// aiguilles d'une montre à l'écran) de moins de 180° garde la couleur du tube ; les autres
// arcs sont rouges.
//
// Le tracé est rendu comme une liste de morceaux (traits et arcs), sans rien dessiner :
// points du canevas (y vers le bas), angles des arcs en radians dans le sens inverse des
// aiguilles d'une montre, de `début` à `fin`, chacun entre 0 et 2π.
//
// Un côté de longueur nulle ne trace rien (et, s'il est le dernier, la course de
// fermeture non plus). Un demi-tour (le côté repart exactement sur le précédent) n'a pas
// d'arc tangent fini : il se trace en demi-cercle rouge du rayon de courbure, posé sur le
// tracé et bombé à droite du sens d'arrivée (GéoRendu::DemiTour). Un coude se trace sur ce
// que ses côtés tracés lui laissent (GéoRendu::RayonsDesCoudes) : il ne sort jamais du
// tracé.

#include "core/surface_dessin.h"

#include <QList>
#include <utility>

struct MorceauDessinTube {
    enum class Genre { Trait, Arc };
    // Couleur du morceau : celle du tube, le rouge, ou le fond de la couche (effacement).
    enum class Teinte { Tube, Rouge, Fond };

    Genre genre = Genre::Trait;
    Teinte teinte = Teinte::Rouge;
    // Largeur en pixels ; 0 : la largeur du tube.
    int épaisseur = 0;
    PointDessin a, b;       // trait
    PointDessin centre;     // arc
    double rayon = 0;
    double début = 0, fin = 0;

    bool operator==(const MorceauDessinTube&) const = default;
};

using CôtéTube = std::pair<PointDessin, PointDessin>;

inline constexpr int ÉpaisseurTubeSurHachures = 3;

// Les morceaux d'un tube de côtés `côtés` (dans l'ordre), pour le rayon de courbure R
// (unités du canevas).
QList<MorceauDessinTube> TubeSurHachures(const QList<CôtéTube>& côtés, double R);

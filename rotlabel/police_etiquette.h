#pragma once
// La police logique de l'étiquette tournée : ce que l'étiquette garde de sa police
// pour dessiner son texte tourné. Tous les champs sont nuls à la création.
//
// La hauteur et la largeur moyenne d'un caractère sont mesurées sur le texte avec la
// police de l'étiquette (non tournée) au moment où la police est préparée ; elles ne
// sont pas mesurées de nouveau quand seul le texte change.

#include "rotlabel/obliquo_export.h"

#include <QString>

struct OBLIQUO_EXPORT PoliceÉtiquette {
    int hauteur = 0;      // hauteur de la cellule de texte, en pixels
    int largeur = 0;      // largeur moyenne d'un caractère, en pixels (0 : largeur de la police)
    int échappement = 0;  // angle du texte en dixièmes de degré
    int orientation = 0;  // jamais posé
    int graisse = 0;      // 100 (fin) à 900 (noir), 400 normal, 700 gras
    bool italique = false;
    bool souligné = false;
    bool barré = false;
    int jeuCaractères = 0;
    QString nom;          // nom de la police, 31 caractères au plus

    bool operator==(const PoliceÉtiquette&) const = default;
};

// Longueur la plus grande du nom de police gardé.
inline constexpr int LongueurNomPoliceMax = 31;

// Mesures de la préparation : à partir de l'étendue (cx, cy) du texte de `longueur`
// caractères, la hauteur vaut cy et la largeur moyenne cx ÷ longueur arrondi (0 pour un
// texte vide) ; l'échappement vaut angle × 10.
OBLIQUO_EXPORT void PoseMesuresPolice(PoliceÉtiquette& police, int cx, int cy, int longueur, int angle);

// Nom de police tel que la police logique le garde.
OBLIQUO_EXPORT QString NomPoliceGardé(const QString& nom);

#pragma once
// Course du soleil vue du site, en temps solaire vrai (midi : passage du soleil au Sud).
//
// Le ciel est le disque de rayon `Rayon`, la voûte céleste projetée orthogonalement sur le
// plan de l'horizon (projection orthographique) : l'horizon est son cercle, le zénith son
// centre, et une direction de hauteur h est à `Rayon` × cos h du centre. L'azimut A se
// compte depuis le Sud, de 0 à π, le même le matin et l'après-midi.

#include "core/couleurs.h"

#include <QString>

#include <array>
#include <optional>

namespace CourseSoleil {

inline constexpr int NombreMois = 12;

// π tel que le redessin le pose : 4 × arctan(1).
double Pi();

// Déclinaisons du soleil des douze mois, en degrés, champs de cinq caractères.
QString TableDéclinaisons();
// Déclinaison du mois m (1 janvier à 12 décembre), en degrés.
double Déclinaison(int mois);

// Case d'un mois de la fenêtre : libellé et couleur (celle de sa course).
struct Mois {
    QString libellé;
    Couleur couleur;
};
const std::array<Mois, NombreMois>& TableMois();

// Position du soleil à l'angle horaire H (degrés, 0 à midi, négatif le matin, 15° par
// heure), pour la déclinaison δ et la latitude φ (radians), sur un disque de rayon
// `rayon` : hauteur h et azimut A en radians, distance r au centre. A vaut 0 à midi sans
// calcul, et aussi quand son cosinus vaut exactement 1 ; un sinus ou un cosinus que
// l'arrondi pousse hors de −1 à 1 est ramené à la borne. Sous l'horizon (h < 0), r serait
// celle de la hauteur −h, repliée dans le ciel : une telle position ne se dessine pas.
struct Position {
    double h = 0;
    double A = 0;
    double r = 0;
};
Position PositionSoleil(double H, double δ, double φ, double rayon);

// Azimut du lever compté depuis le Nord, arccos(sin δ ÷ cos φ), en radians ; rien quand
// il n'existe pas (pôle, site au-delà d'un cercle polaire pour ce mois).
std::optional<double> AzimutLever(double δ, double φ);

// Angle horaire du coucher, H0 = arccos(−tan φ · tan δ), en degrés (de 0 à 180) : le soleil
// est au-dessus de l'horizon pour −H0 < H < H0 ; rien sans lever (comme `AzimutLever`).
std::optional<double> AngleHoraireCoucher(double δ, double φ);

// Angle horaire de la première heure entière tracée d'un mois (degrés, multiple de 15) : la
// première heure entière après le lever, où le soleil est au-dessus de l'horizon ; rien
// sans lever.
std::optional<int> AngleDébut(double δ, double φ);

// Le soleil à l'horizon à l'angle horaire H (degrés) : la déclinaison (radians) pour
// laquelle sa hauteur y est nulle, arctan(−cos φ · cos H ÷ sin φ). Une ligne des heures
// qui passe sous l'horizon y est coupée.
double DéclinaisonÀLHorizon(double H, double φ);

// Position d'un point de l'horizon : hauteur nulle, distance `rayon`, azimut du soleil
// à l'angle horaire H (degrés) pour la déclinaison δ (radians).
Position PositionÀLHorizon(double H, double δ, double φ, double rayon);

} // namespace CourseSoleil

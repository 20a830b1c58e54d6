#pragma once
// Coupe de la paroi avec ses courbes de température sèche et de rosée, et les
// avertissements de condensation.
//
// Unités de dessin : horizontalement un centimètre de paroi, la paroi centrée sur
// x = 72, l'intérieur à gauche (face intérieure x0 = 72 − 100 × épaisseur / 2, face
// extérieure xe) ; verticalement un kelvin, une température T tracée à y = D − T, la coupe
// de y = 0 à y = H, le bas de la zone à y = H. Au-dessus de la coupe, de y = −bande à 0,
// une bande où rien n'est tracé que l'avertissement : il s'y lit, clair du dessin, à droite
// du titre de la légende. L'étendue horizontale prend toute la coupe, ses graduations et
// ses légendes, et au moins 144 unités (0 à 144).
//
// Le dessin : une bande colorée par couche, une grille des températures (traits forts et
// libellés tous les 10 °C), la température sèche en rouge, la température de rosée en bleu
// et, en rouge dans la bande du haut, « Risque de condensation sur la paroi ! » quand l'air
// intérieur sature sur la face intérieure, sinon « Risque de condensation dans la
// paroi ! » quand la vapeur sature à une interface (humidité relative au-delà de 99,9 %).

#include "condensation/air_humide.h"
#include "condensation/bloc_paroi.h"
#include "condensation/profil_paroi.h"
#include "core/couleurs.h"
#include "core/surface_dessin.h"

#include <QString>

// Les ambiances, textes de la ligne des valeurs de la grille des saisies.
struct AmbiancesCondensation {
    QString Ta;  // °C
    QString Hri; // %
    QString Pvi; // Pa
    QString Te;  // °C
    QString Hre; // %
    QString Pve; // Pa
};

// Place des libellés de la légende dans la zone, en twips : le titre « Températures : »,
// « Sèche » et « Rosée ».
struct LégendeCondensation {
    double droiteTitre = 120 + 1200; // bord droit du titre
    double hautSèche = 360;
    double hauteurSèche = 195;
    double hautRosée = 600;
    double hauteurRosée = 195;
    double droiteRosée = 120 + 510; // bord droit du libellé « Rosée »
};

enum class AvertissementCondensation { Aucun, Surface, Paroi };

inline const QString TexteCondensationSurface = QStringLiteral("Risque de condensation sur la paroi !");
inline const QString TexteCondensationParoi = QStringLiteral("Risque de condensation dans la paroi !");

namespace CouleursCondensation {
inline constexpr Couleur Graduation = RVB(139, 175, 212);
inline constexpr Couleur Sèche = RVB(255, 0, 0);
inline constexpr Couleur Rosée = RVB(0, 0, 255);
} // namespace CouleursCondensation

// Échelle verticale pour des températures de Th (haut) à Tb (bas) : H = partie entière
// de (S + 10) avec S = |Th − Tb|, D = Th + (H − partie entière de H / 2) − partie
// entière de S / 2 ; l'écart se place vers le milieu avec environ 5 K de marge.
struct ÉchelleVerticale {
    int H = 0;
    double D = 0;
};
ÉchelleVerticale ÉchelleDesTempératures(double Th, double Tb);

// Couleur de la bande (et de la cellule de la feuille) de la couche à la position donnée
// depuis le haut du bloc (1 la plus extérieure) ; noir à partir de la septième.
Couleur CouleurCouche(int position);

struct DessinParoi {
    // Faux quand la couche la plus intérieure n'a pas d'épaisseur positive : la zone est
    // seulement effacée.
    bool dessiné = false;
    int H = 0;      // étendue verticale
    double D = 0;   // température T tracée à y = D − T
    double x0 = 0;  // face intérieure
    double xe = 0;  // face extérieure
    // Bornes horizontales de la grille des températures, qui bornent la lecture au survol.
    double XMinGraduation = 0;
    double XMaxGraduation = 0;
    AvertissementCondensation avertissement = AvertissementCondensation::Aucun;
    // Le rectangle de l'avertissement écrit (unités de dessin), dans la bande du haut.
    struct Rectangle {
        double x = 0, y = 0, largeur = 0, hauteur = 0;
    } placeAvertissement;
    // Faux quand aucune couche n'a de résistance à la vapeur (sd total nul) : la courbe de
    // rosée n'est pas tracée et la condensation dans la paroi n'est pas vérifiée.
    bool courbeRosée = false;
};

// Dessine la coupe sur `zone` (effacée d'abord) ; `air` garde les valeurs de la dernière
// évaluation (l'air extérieur).
DessinParoi DessineParoi(SurfaceDessin& zone, const ParoiCondensation& paroi, const ProfilParoi& profil,
                         const AmbiancesCondensation& ambiances, AirHumide& air,
                         const LégendeCondensation& légende = {});

// Colore la colonne 6 des lignes de couches de la feuille U de la couleur de leur bande,
// de la plus intérieure à la plus extérieure. La cellule courante de la feuille ne change
// pas : la fenêtre de condensation se montre sans prendre à la feuille son clavier ni sa
// cellule.
void ColoreCouchesFeuille(Grille& FeuilleU, const ParoiCondensation& paroi);

// Rend à la colonne 6 des lignes strictement entre `LigneDébutBloc` et `LigneFinBloc` le
// fond `CouleurSaisie` ; la cellule courante ne change pas.
void RendCouleursSaisie(Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc, Couleur CouleurSaisie);

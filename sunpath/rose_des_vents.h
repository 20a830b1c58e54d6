#pragma once
// Rose des vents du diagramme solaire : huit diamètres en traits fléchés et seize
// libellés de direction écrits en texte tourné, le tout tourné de l'orientation du plan.
//
// Repère de l'image : y vers le bas. Un diamètre d'angle b (degrés) a pour vecteur
// (cos b, sin b) ; son premier bout à la distance d est (CentreX − d·cos b,
// CentreY − d·sin b), son second (CentreX + d·cos b, CentreY + d·sin b). Le diamètre
// Nord-Sud a b = 90° − orientation : à l'orientation 0 son premier bout (le Nord) est
// au-dessus du centre.

#include "core/geometrie_plan.h" // PointPlan
#include "sunpath/liste_affichage.h"

class MesureTextes;

// Couleur des traits et des textes du diagramme, et couleur de fond de l'image et de ses
// étiquettes.
inline constexpr Couleur CouleurDessin = Couleurs::Bleu;
inline constexpr Couleur CouleurFond = Couleur(0xFFFFF0);

// Géométrie commune à tout le redessin, recalculée à chaque fois.
struct GéométrieDiagramme {
    float CentreX = 0;  // moitié de la largeur intérieure de l'image, pixels
    float CentreY = 0;  // moitié de sa hauteur
    double Rayon = 0;   // rayon du cercle de l'horizon : le plus petit des deux, moins 80
    double Orientation = 0; // degrés : valeur de la barre ÷ 10, ramenée entre 0 et 360
};
GéométrieDiagramme CalculeGéométrie(double largeurImage, double hauteurImage, int valeurBarre);

// Bouts du diamètre Nord-Sud, en simple précision : le Nord au premier bout (à `Rayon`
// + 40), le Sud au second (à `Rayon` + 10). La symétrie des courses du soleil s'y appuie.
struct AxeNordSud {
    PointPlan PointNord;
    PointPlan PointSud;
};

// Trace la rose à la suite de `liste` : chaque diamètre, suivi aussitôt de ses deux
// libellés.
AxeNordSud TraceRose(const GéométrieDiagramme& g, const MesureTextes& mesure, ListeAffichage& liste);

// Coin haut gauche d'un texte centré sur un point d'ancrage : le texte de largeur
// `largeur` est décalé de la moitié de sa largeur le long de la direction ψ (degrés).
PointDessin CoinTexteCentré(PointDessin ancrage, double largeur, double ψ);

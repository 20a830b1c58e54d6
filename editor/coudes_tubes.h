#pragma once
// Coudes des tubes dans le redessin : pendant le parcours des segments d'une polyligne,
// un tube de plancher chauffant (famille « Tube ») est tracé en un chemin rouge dont les
// angles sont remplacés par des arcs du rayon de courbure ; un bitube de radiateur
// (famille « 2Tubes ») en deux chemins parallèles, le rouge sur les points tracés et un
// bleu à sa droite, à la moitié du rayon de courbure, tous deux avec un arc à chaque angle.
//
// Un demi-tour (le côté repart exactement sur le précédent) n'a pas d'arc tangent aux deux
// côtés : il se trace en demi-cercle du rayon de courbure, posé sur le tracé et bombé à
// droite du sens d'arrivée (GéoRendu::DemiTour), jamais en trait vers un centre lointain.
//
// Un coude se trace sur ce que ses côtés tracés lui laissent (GéoRendu::RayonsDesCoudes) :
// il ne sort jamais du tracé. Deux coudes qui se disputent un côté court (les angles droits
// d'un serpentin serré) se le partagent à la mesure de ce qu'ils demandent, d'un rayon
// réduit d'autant ; un coude qui repart en arrière sans tenir sur ses côtés (que le calcul
// des boucles refuse) se trace en angle vif, là où il est dessiné.
//
// Tous les points sont ceux du canevas (twips, y vers le bas). L'état des coudes ne vit
// que le temps d'un objet : il naît au premier coude et l'achèvement l'efface.

#include "core/surface_dessin.h"

#include <QString>

#include <optional>

inline constexpr Couleur CouleurCheminRouge = Couleurs::Rouge;
inline constexpr Couleur CouleurCheminBleu = Couleurs::Bleu;
inline constexpr int ÉpaisseurCoudeTube = 3;
inline constexpr int ÉpaisseurCoudeBitube = 2;

class CoudesTubes {
public:
    // `zoom` et `rayonCourbure` (unités du plan) donnent le rayon des coudes sur le
    // canevas, R = |zoom × rayon| et l'écart des deux chemins d'un bitube, d = R / 2,
    // tous deux arrondis à deux décimales.
    CoudesTubes(double zoom, double rayonCourbure);

    double rayon() const { return m_R; }
    double écart() const { return m_d; }

    // Coude d'un tube au sommet q, entre le segment précédent p → q et le segment
    // courant qui finit en e : plume de largeur 3, course droite puis arc, en rouge.
    // `rayon` : celui que les côtés laissent au coude (GéoRendu::RayonsDesCoudes) ; sans
    // lui, R.
    void règleTube(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e,
                   std::optional<double> rayon = std::nullopt);
    // Coude d'un bitube : le même en largeur 2 pour le chemin rouge, et son pendant bleu
    // sur le chemin décalé à droite.
    void règleBitube(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e,
                     std::optional<double> rayon = std::nullopt);
    // Départ du chemin bleu, après un segment s → e tant qu'il n'est pas encore posé :
    // s décalé de d à droite du segment.
    void départBitube(PointDessin s, PointDessin e);
    bool départPosé() const { return m_départ.has_value(); }
    // Après le dernier segment s → e de l'objet : la dernière course droite (ou, pour un
    // bitube d'un seul segment, ses deux traits parallèles), puis l'état est effacé.
    // `bitube` : famille « 2Tubes » avec « Radiateur » coché ; `tube` : famille « Tube »
    // avec « Plancher chauffant » coché.
    void achèvement(SurfaceDessin& canevas, bool bitube, bool tube, PointDessin s, PointDessin e);
    // Efface l'état sans rien tracer.
    void oublie();

private:
    void coude(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e, bool bitube, double R);
    // Le demi-tour au sommet q, arrivé de p (GéoRendu::DemiTour) : course droite jusqu'à q,
    // demi-cercle, départ suivant à son autre bout.
    void demiTour(SurfaceDessin& canevas, PointDessin p, PointDessin q, PointDessin e, bool bitube);

    double m_R = 0;
    double m_d = 0;
    std::optional<PointDessin> m_sortie1; // L1 : sortie du dernier coude du chemin rouge
    PointDessin m_sortie2;                // L2 : sortie du dernier coude du chemin bleu
    std::optional<PointDessin> m_départ;  // S′ : départ du chemin bleu
    double m_directionDépart = 0;         // a0 : direction du premier segment (radians)
    bool m_coudeTracé = false;
};

#pragma once
// L'élévation d'une partie de mur que montre le dialogue des parois : le contour du mur
// (sa longueur sur le plan, ses hauteurs au départ et à l'arrivée) et chaque fenêtre ou
// porte comptée dans la grille des baies, avec son cadre, son coffre de volet roulant, son
// imposte, ses vantaux et son allège, à l'échelle, réparties le long du mur.
//
// La géométrie est calculée sans fenêtre (`CalculeÉlévation`, une liste de traits et de
// rectangles dans les unités de la zone d'image, en millimètres) ; `DessineParoi` la trace
// sur une surface de dessin.
//
// Chaque type de baie porte dans la grille deux cellules de construction :
//   colonne 4 `DimensionsBaie`  « Surface de menuiserie (m²), (hors tout : L <largeur> x H
//                               <hauteur>) : », en m ;
//   colonne 5 `DonnéesBaie`     « <Seuil>$<vantaux>$<coffre>$<allège>$<imposte>$<allège
//                               opaque 0|1>$<imposte opaque 0|1> », hauteurs en m ; le seuil
//                               est « Vrai » pour une fenêtre sans seuil (posée sur une
//                               allège à 700 mm du sol), « Faux » pour une porte-fenêtre
//                               ou une porte.

#include "core/couleurs.h"
#include "core/enregistrement_paroi.h"

#include <QList>
#include <QString>

#include <optional>

class Grille;
class SurfaceDessin;

// Les colonnes de construction de la grille des baies (`ColonneDimensionsBaie`,
// `ColonneDonnéesBaie`) sont celles de core/enregistrement_paroi.h.

// `RechercheLongueur` : la largeur et la hauteur (textes, « . » décimal) d'une cellule
// `DimensionsBaie`. Rien quand la cellule n'a pas cette forme.
struct DimensionsBaie {
    QString largeur;
    QString hauteur;
    bool operator==(const DimensionsBaie&) const = default;
};
std::optional<DimensionsBaie> RechercheLongueur(const QString& cellule);

// `RechercheDimensions` : les sept champs d'une cellule `DonnéesBaie` ; l'allège opaque de
// l'imposte est le dernier caractère de la cellule. Rien quand la cellule a moins de six
// « $ ».
struct DonnéesBaie {
    QString Seuil;
    double NbVantaux = 0;
    double HCoffre = 0;
    double HAllège = 0;
    double HImposte = 0;
    double Check01 = 0;
    double Check02 = 0;
    bool operator==(const DonnéesBaie&) const = default;
};
std::optional<DonnéesBaie> RechercheDimensions(const QString& cellule);
// La même lecture sur la ligne `CompteLigne` de la grille des baies.
std::optional<DonnéesBaie> RechercheDimensions(const Grille& baies, int CompteLigne);

// Un type de baie compté dans la partie montrée.
struct BaieÉlévation {
    int nombre = 0;
    double largeur = 0; // m
    double hauteur = 0; // m
    DonnéesBaie données;
};

// Les types de baies de la grille dont le nombre (colonne 1) dépasse 0, dans l'ordre des
// lignes ; une ligne dont les cellules de construction n'ont pas leur forme est laissée.
QList<BaieÉlévation> BaiesDeLaGrille(const Grille& baies);

// Un trait ou un rectangle de l'élévation, en unités de la zone d'image (y vers le bas).
struct FormeÉlévation {
    enum class Genre { Trait, Contour, Plein };
    Genre genre = Genre::Trait;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Couleur couleur = 0;
    bool operator==(const FormeÉlévation&) const = default;
};

namespace CouleursÉlévation {
inline constexpr Couleur Contour = RVB(0, 0, 255);
inline constexpr Couleur Cadre = RVB(133, 109, 77);
inline constexpr Couleur BordBaie = RVB(49, 140, 231);
inline constexpr Couleur Coffre = RVB(0, 0, 255);
inline constexpr Couleur Vitrage = RVB(169, 234, 254);
inline constexpr Couleur Opaque = RVB(200, 173, 127);
} // namespace CouleursÉlévation

// Cotes fixes, en mm.
namespace CotesÉlévation {
inline constexpr double Allège = 700;     // bas d'une fenêtre sans seuil au-dessus du sol
inline constexpr double Montant = 70;     // largeur des montants autour de l'imposte et des vantaux
inline constexpr double Soubassement = 120; // traverse basse sous l'allège
inline constexpr double Marge = 5;        // unités de la zone d'image laissées libres
} // namespace CotesÉlévation

struct ÉlévationParoi {
    // Faux pour un mur de longueur nulle : rien n'est tracé, la zone garde son dessin.
    bool tracée = false;
    double échelle = 0; // unités de la zone par mm
    double xGauche = 0, xDroite = 0, ySol = 0;
    QList<FormeÉlévation> formes;
};

// L'élévation d'un mur de `longueur` m, haut de `hauteurDépart` et `hauteurArrivée` m à
// ses bouts, dans une zone de `largeur` × `hauteur` unités. Les baies se répartissent à
// intervalles égaux entre les deux bouts du contour (jamais au-delà quand la hauteur
// fixe l'échelle). Un type sans vantail lisible ne trace ni vantaux ni allège.
ÉlévationParoi CalculeÉlévation(double longueur, double hauteurDépart, double hauteurArrivée,
                                const QList<BaieÉlévation>& baies, double largeur, double hauteur);

// Millimètres par twip : la zone d'image du dialogue a son échelle en millimètres.
inline constexpr double TwipsParMillimètre = 1440.0 / 25.4;
// Pose sur la surface l'échelle en millimètres de sa taille.
void ÉchelleMillimètres(SurfaceDessin& surface);

// `DessineParoi` : efface la surface (sauf pour un mur de longueur nulle), plume de 1 pixel,
// puis trace l'élévation dans l'ordre de ses formes.
void DessineParoi(SurfaceDessin& surface, const ÉlévationParoi& élévation);

#pragma once
// La grille de pose des tubes d'une pièce de plancher chauffant : deux familles de
// droites au pas de pose de la pièce, l'une parallèle, l'autre perpendiculaire au côté
// d'alignement de la pièce, la première droite de chaque famille tenue à la distance de
// pose du mur d'où elle part. Tout se mesure en unités du canevas (y vers le bas).
//
// Côté d'alignement horizontal ou vertical : les droites sont horizontales et
// verticales ; la famille parallèle part du bord de l'encombrement le plus proche du côté
// (du bas ou de la droite à égalité), à la distance de pose du côté ; la famille
// perpendiculaire part du bord où un mur touche le côté d'alignement (à gauche avant la
// droite, en bas avant le haut ; mur extérieur avant cloison), à la distance de pose de
// ce genre de mur, ou du bord gauche (haut) sans mur. Les bords de départ sont les codes
// des champs 6 à 9 de l'enregistrement de la pièce : 6 « 1 » depuis la gauche, « 2 »
// depuis la droite ; 7 « 3 » depuis le haut, « 4 » depuis le bas ; 8 et 9 « Dispo ».
//
// Côté d'alignement oblique : les droites des deux familles vont d'un bord de
// l'encombrement à l'autre et au-delà (seul ce qui tombe dans la pièce se voit) ; la
// famille parallèle passe à la distance de pose du côté, du côté de la pièce ; aucun code
// n'est écrit.
//
// Un pas nul ou négatif, un côté d'alignement hors de la pièce ou une grille de plus de
// `LignesMaximum` droites par famille sont refusés : rien n'est tracé.

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class VuePlan;

struct ParamètresHachures {
    // Sommets de la pièce sur le canevas : le sommet i est le début du côté i + 1.
    QList<QPointF> sommets;
    // Encombrement de la pièce, tel que l'appelant l'a calculé.
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    // Côté d'alignement, de 1 au nombre de côtés.
    int côtéAlignement = 1;
    // Pas de pose P, distance à une paroi extérieure DE et à une paroi intérieure DI,
    // unités du canevas.
    double pas = 0;
    double distanceExtérieure = 0;
    double distanceIntérieure = 0;
    // Facteur de zoom, pour passer les distances des côtés (m) au canevas.
    double zoom = 1;
    // Distance tube-paroi de chaque côté (m, textes), le côté 1 à l'indice 0.
    QStringList distances;
    // Genre du mur sous chaque côté (« Paroi ext. », « Paroi int. », « Vide »).
    QStringList genres;
};

// Les bords d'où partent les deux familles (champs 6 à 9 de l'enregistrement).
struct CodesGrille {
    QString origineX; // 6 : « 1 » ou « 2 »
    QString origineY; // 7 : « 3 » ou « 4 »
    QString marqueX;  // 8 : « Dispo »
    QString marqueY;  // 9 : « Dispo »
    bool operator==(const CodesGrille&) const = default;
};

struct GrilleHachures {
    QList<QLineF> lignes;
    // Côté d'alignement horizontal ou vertical seulement.
    std::optional<CodesGrille> codes;
    // Le haut de la grille : `YMin`, ou pour un côté oblique la première droite
    // parallèle au-dessus de l'encombrement.
    double yDépart = 0;
};

inline constexpr int LignesMaximum = 20000;

// La grille d'une pièce ; rien quand elle est refusée.
std::optional<GrilleHachures> CalculeHachures(const ParamètresHachures& p);

// La distance d'un côté (m, texte) telle que les marges et la grille la prennent : une
// distance « 0.00 » (un côté sans mur) compte pour 0.01 m, pour que sa marge se voie et
// que la grille ne colle pas au bord ; tout autre texte se lit comme un nombre.
double DistanceTracée(const QString& distance);

// --- Enregistrement de la pièce ---

// Ce que la grille lit de l'enregistrement d'une pièce.
struct PièceÀHachurer {
    QString côtéAlignement; // champ 2 ; « 1 » quand il vaut « 0 »
    QString nom;            // champ 3
    QString pas;            // champ 4, m
};
// Rien quand l'enregistrement n'a pas seize champs ou que le nom ou le pas est vide.
std::optional<PièceÀHachurer> LitPièceÀHachurer(const QString& enregistrement);

// Le pas de pose (m) d'un texte : « , » lu comme « . ».
double PasDePose(const QString& pas);

// L'enregistrement réécrit après une grille à côté d'alignement horizontal ou vertical :
// le nombre de côtés compté sur le contour, le côté d'alignement, les codes des champs 6
// à 9, puis une distance par côté (une distance vide devient « 0.20 ») ; les champs 3 à
// 5 et 10 à 16 restent tels qu'ils sont. Rien quand l'enregistrement n'a pas seize champs
// ou qu'une valeur ne peut pas s'y écrire.
std::optional<QString> EnregistrementAprèsHachures(const QString& enregistrement, int nombreCôtés,
                                                   const QString& côtéAlignement, const CodesGrille& codes,
                                                   const QStringList& distances);

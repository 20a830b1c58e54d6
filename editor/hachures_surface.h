#pragma once
// Le dessin de la grille de pose des tubes d'une pièce sur la couche des hachures : les
// marges le long des côtés et les collecteurs (`DessineMargesSurface`), puis la grille
// (`DessineHachuresSurface`) ; et ce que la pièce montrée tire de son contour
// (`PrépareHachures`) : ses sommets, ses pixels, son encombrement et le côté remis à la
// grille.
//
// Ces routines dessinent sans rien écrire dans le plan : l'enregistrement de la pièce
// réécrit par la grille (nombre de côtés, côté d'alignement, bords de départ des champs 6
// à 9, distances) est rendu à l'appelant, qui le range.

#include "core/contour_piece.h"
#include "core/distances_pose.h"
#include "core/surface_dessin.h"

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class Messages;
class ModèlePlan;
class VuePlan;

// Couleurs (&HBBGGRR).
inline constexpr Couleur CouleurGrillePose = 0x238E6B;      // droites de la grille, contour de la pièce
inline constexpr Couleur CouleurMarge = 0xCBC0FF;           // bande d'un côté
inline constexpr Couleur CouleurCollecteurSurHachures = 0xFF;
inline constexpr Couleur CouleurCôtéAlignement = 0x80;
inline constexpr int ÉpaisseurCollecteurSurHachures = 6;

// Largeur en pixels de la marge d'un côté de distance `distance` (m, texte) au zoom donné :
// zoom × distance × 13.1, au moins 1, arrondie à l'entier pair à mi-chemin ; une distance
// « 0.00 » compte pour 0.01 m.
int LargeurMarge(double zoom, const QString& distance);

// Le long de chaque côté (unités du canevas), une bande rose centrée sur le côté, de la
// largeur de sa marge ; puis chaque collecteur du plan en rouge, largeur 6. Un côté sans
// distance arrête le dessin (ce qui est tracé reste, pas de collecteur) et le dit par un
// message.
void DessineMargesSurface(SurfaceDessin& calque, const ModèlePlan& plan, const QList<QLineF>& côtés,
                          const QStringList& distances, Messages& messages);

// Messages des marges.
struct MessagesMarges {
    static QString Erreur(); // « Une erreur s'est produite. » et la reprise de la saisie
    static QString Titre();  // « Vestrane. »
};

struct RésultatHachures {
    // La couche a été effacée et la grille tracée.
    bool tracées = false;
    // Le côté d'alignement de la pièce (« 1 » quand l'enregistrement dit « 0 ») et le
    // nombre de côtés du contour.
    QString côtéAlignement;
    int nombreCôtés = 0;
    // Une distance par côté, celles des marges.
    QStringList distances;
    // L'enregistrement réécrit (côté d'alignement horizontal ou vertical) ; rien sinon.
    std::optional<QString> enregistrement;
};

// La grille de la pièce `indice` (`DessineHachuresSurface`) de contour `côtés` (la copie
// de travail), d'encombrement `boîte` sur le canevas : rien quand `côtéRemis` est vide
// (pas de contour) ou que l'enregistrement n'a pas de nom ou pas de pas ; sinon la couche
// est effacée, les marges tracées, puis la grille en vert olive, largeur 1. Une grille
// refusée (pas nul ou négatif, côté hors de la pièce) ne trace rien.
RésultatHachures DessineHachuresSurface(SurfaceDessin& calque, const ModèlePlan& plan, int indice,
                                        const QList<CôtéPièce>& côtés, std::optional<int> côtéRemis,
                                        const Encombrement& boîte, const DistancesPose& distancesPose,
                                        Messages& messages);

// Ce que montre une pièce (`Hachures`) : encombrement, sommets et pixels de son contour,
// et le côté remis à la grille : le dernier côté qui soit égale le segment pointé
// (`pointé`, unités du canevas), soit est plus long que tous ceux d'avant.
struct PièceMontrée {
    Encombrement encombrement; // `CôtéLePlusLong` : le côté remis
    QList<QPointF> sommets;
    QList<QPoint> pixels;
};
PièceMontrée PrépareHachures(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                             double hauteurClient, std::optional<QLineF> pointé);

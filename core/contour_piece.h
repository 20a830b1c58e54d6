#pragma once
// Le contour d'une pièce (surface fermée du plan) tiré de ses quatre listes de
// coordonnées, et ce qu'on en tire sur le canevas : nombre de côtés, côté le plus long,
// encombrement, sommets en unités du canevas et en pixels, extrémités du côté
// d'alignement ; l'aire et sa ligne dans la grille des propriétés.
//
// Parcours des côtés : le côté i est l'entrée i de chaque liste (début dans X1, Y1, fin
// dans X2, Y2) ; le parcours s'arrête à la première entrée de la liste des débuts en x
// qui est vide ou qui n'est pas un nombre. Seule cette liste compte les côtés : une
// entrée qui manque dans une des trois autres vaut 0. Les sommets d'une pièce sont les
// débuts de ses côtés.
//
// Rien ici ne lit ni n'écrit de zone partagée : la copie de travail (`CourantX1` …) ou
// les listes d'un objet sont données par l'appelant, les sommets et les pixels rendus.

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

class Grille;
class ModèlePlan;
class VuePlan;

// Un côté d'une pièce, en unités du plan.
struct CôtéPièce {
    QPointF début;
    QPointF fin;
    bool operator==(const CôtéPièce&) const = default;
};

// Les côtés lus dans quatre listes de coordonnées.
QList<CôtéPièce> CôtésPièce(const QString& x1, const QString& y1, const QString& x2, const QString& y2);
// Les côtés de l'objet k (rien hors des tableaux).
QList<CôtéPièce> CôtésObjet(const ModèlePlan& plan, int k);
// Les côtés de la copie de travail (`CourantX1` … `CourantY2`).
QList<CôtéPièce> CôtésCopieTravail(const ModèlePlan& plan);

// Un côté sur le canevas (unités du canevas).
QLineF CôtéSurCanevas(const VuePlan& vue, const CôtéPièce& côté);

// Nombre de côtés, côté le plus long (numéroté depuis 1) et encombrement du contour sur
// le canevas (`EncombrementSurface`). `XMin` et `YMin` partent de la taille de la zone
// cliente (largeur, hauteur) et sont les plus petits débuts de côté qui passent en
// dessous ; `XMax` et `YMax` partent de 0 et sont les plus grandes fins de côté qui
// passent au-dessus. Le côté le plus long n'existe que si un côté a une longueur ; à
// longueurs égales, le premier l'emporte.
struct Encombrement {
    int NbCôtés = 0;
    std::optional<int> CôtéLePlusLong;
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};
Encombrement EncombrementSurface(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                                 double hauteurClient);

// Sommets de la pièce sur le canevas et en pixels, encombrement et extrémités du côté
// d'alignement (`PolygoneSurface`). `sommets[i]` et `pixels[i]` sont le début du côté
// i + 1 ; le côté d'alignement n'existe que si la pièce a un côté de ce numéro.
struct PolygoneCanevas {
    Encombrement encombrement;
    QList<QPointF> sommets;
    QList<QPoint> pixels;
    std::optional<QLineF> côtéAlignement;
};
PolygoneCanevas PolygoneSurface(const QList<CôtéPièce>& côtés, const VuePlan& vue, double largeurClient,
                                double hauteurClient, int côtéAlignement);

// Une coordonnée du canevas en pixels : divisée par 15, écrite en texte puis relue, et
// arrondie à l'entier le plus proche, la moitié vers l'entier pair (337.5 → 22,
// 352.5 → 24).
int PixelDuCanevas(double canevas);

// Aire de la pièce en m² (sommets en mètres depuis le coin le plus bas, formule du lacet
// en simple précision) ; 0 pour moins de trois côtés.
double AireSurface(const QList<CôtéPièce>& côtés);

// La ligne de l'aire dans la grille des propriétés (`EcritAireSurface`) : « Surface (m²) »
// dans la colonne 0 de la ligne, l'aire au format « ###,##0.00 » dans la colonne 1. Rien
// quand la grille n'a pas cette ligne ou pas deux colonnes.
void EcritAireSurface(Grille& propriétés, int ligne, double aire);

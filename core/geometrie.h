#pragma once
// Géométrie plane commune à tout l'éditeur de plan : direction d'un segment, décalage
// polaire, distance de deux points, angle au sommet, distance d'un point à une droite,
// rotation d'un point, point dans un polygone (somme des angles) et intersection de deux
// droites.
//
// Les routines n'ont pas d'état. Elles travaillent dans l'unité que l'appelant donne
// (unités du canevas ou du plan), la même pour toutes les coordonnées d'un appel. L'axe
// des y descend, comme sur le canevas ; une direction se mesure depuis l'axe des x et
// croît dans le sens inverse des aiguilles d'une montre à l'écran : le point à la
// distance d de O dans la direction a est (O.x + d·cos a, O.y − d·sin a).
//
// Les routines en double précision prennent des valeurs générales (nombre ou texte
// numérique, une valeur vide compte pour 0) ; celles en simple précision prennent et
// rendent des `float`, chaque différence étant arrondie en simple avant d'être
// multipliée.

#include "core/valeur.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// 4·atan 1.
inline constexpr double Pi = 3.141592653589793238462643383279502884;

// Un sommet d'une liste de sommets de surface (X, Y en simple précision ; le troisième
// champ n'est lu par aucune routine). Les listes de sommets sont indexées à partir de 1 :
// l'entrée 0 d'une `QList<SommetSurface>` n'est jamais lue.
struct SommetSurface {
    float X = 0;
    float Y = 0;
    qint32 Libre = 0;
    bool operator==(const SommetSurface&) const = default;
};

// Direction du segment du point 1 au point 2, en degrés, 0 ≤ a < 360 ; rien quand X1 est
// vide (valeur vide ou texte vide) ou quand les deux points sont égaux. Les quatre
// directions des axes valent exactement 0, 90, 180 et 270.
std::optional<double> AngleSegment(const Valeur& X1, const Valeur& Y1, const Valeur& X2,
                                   const Valeur& Y2);

// Décalage polaire : DX = Longueur·cos(Angle), DY = Longueur·sin(Angle) (Angle en degrés).
// Le point suivant se place en (x0 + DX, y0 − DY).
void PolaireVersXY(const Valeur& Angle, const Valeur& Longueur, double& DX, double& DY);
void PolaireVersXY(const Valeur& Angle, const Valeur& Longueur, Valeur& DX, Valeur& DY);

// Angle·Pi/180.
double DegresEnRadians(const Valeur& Angle);

// Distance de A à B ; attention à l'ordre : les deux x d'abord, puis les deux y.
double Distance2Points(const Valeur& XA, const Valeur& XB, const Valeur& YA, const Valeur& YB);

// Angle en degrés (0 à 180, sans signe) au sommet (X2, Y2), tiré des longueurs des trois
// côtés (une longueur nulle compte pour 0.001) ; la conversion en degrés prend le
// facteur 57.295564. Un cosinus du demi-angle que les arrondis portent au-delà de 1
// donne 0, comme un cosinus de 1.
double AngleSommet(const Valeur& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                   const Valeur& X3, const Valeur& Y3);

// Distance de (PX, PY) à la droite infinie passant par les points 1 et 2 (simple
// précision). Deux points confondus ne définissent pas de droite : le résultat n'est
// alors pas un nombre.
float DistancePointDroite(float PX, float PY, float X1, float Y1, float X2, float Y2);

// Tourne le point P autour du centre C de `Angle` degrés (sens inverse des aiguilles
// d'une montre à l'écran pour un angle positif) ; P est écrit en place. Une somme de
// directions de 0, 90, 180, 270 ou 360 exactement donne le point exact sur l'axe.
void RotationPoint(const Valeur& CX, const Valeur& CY, double& PX, double& PY,
                   const Valeur& Angle);
void RotationPoint(const Valeur& CX, const Valeur& CY, Valeur& PX, Valeur& PY,
                   const Valeur& Angle);

// Point dans un polygone par la somme des angles orientés (simple précision) : dedans
// quand |somme| > Pi. Sommets[1] à Sommets[NbSommets] ; un terme dont un sommet manque
// dans la liste est sauté, si bien qu'une liste vide donne faux. Un point sur un côté
// donne une somme d'environ ±Pi et peut tomber d'un côté ou de l'autre.
bool PointDansPolygone(float X, float Y, qint16 NbSommets, const QList<SommetSurface>& Sommets);

// Angle orienté en radians entre OA et OB : Atan2(ProduitVectoriel, ProduitScalaire).
float AngleOriente(float AX, float AY, float OX, float OY, float BX, float BY);
// (BX − OX)·(AX − OX) + (BY − OY)·(AY − OY).
float ProduitScalaire(float AX, float AY, float OX, float OY, float BX, float BY);
// (BY − OY)·(AX − OX) − (BX − OX)·(AY − OY).
float ProduitVectoriel(float AX, float AY, float OX, float OY, float BX, float BY);
// Arc tangente de Y/X dans −Pi..Pi ; |X| < 0.0001 compte comme X nul (Pi/2 en valeur
// absolue), Y = 0 donne le résultat positif.
float Atan2(float Y, float X);

// Intersection des droites infinies (X1, Y1)–(X2, Y2) et (X3, Y3)–(X4, Y4), écrite dans
// XI, YI. Une droite 1 verticale avec une droite 2 horizontale (comparées en simple
// précision) donne (X1, Y4) sans rien changer. Sinon une différence des x nulle devient
// 0.00001 et le X1 (ou le X3) de l'appelant est augmenté de 0.00001 ; des pentes égales
// prennent 0.00001 pour dénominateur (un point très lointain plutôt qu'une erreur).
void IntersectionDroites(double& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                         double& X3, const Valeur& Y3, const Valeur& X4, const Valeur& Y4,
                         double& XI, double& YI);
void IntersectionDroites(Valeur& X1, const Valeur& Y1, const Valeur& X2, const Valeur& Y2,
                         Valeur& X3, const Valeur& Y3, const Valeur& X4, const Valeur& Y4,
                         Valeur& XI, Valeur& YI);

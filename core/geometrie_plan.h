#pragma once
// Géométrie des points, segments et cercles du plan, en simple précision : longueur d'un
// segment, distance de deux points, point d'un segment le plus proche d'un point,
// croisement de deux segments, points où un cercle coupe un segment, réflexion d'un
// vecteur autour d'un axe.
//
// Les routines n'ont pas d'état et n'échouent jamais sur une entrée dégénérée : un point
// qui n'existe pas est rendu avec `Valide` faux. Toute différence et tout produit gardé
// sont arrondis en simple précision, sauf le terme constant de l'équation du cercle,
// sommé en double précision puis arrondi.

struct PointPlan {
    float X = 0;
    float Y = 0;
    bool Valide = false; // le point existe (ou a été trouvé)
    bool operator==(const PointPlan&) const = default;
};

// Segment de A (début) à B (fin). Les drapeaux `Valide` de A et B sont des données comme
// les coordonnées : `PointProcheSegment` recopie l'extrémité la plus proche, drapeau
// compris.
struct SegmentPlan {
    PointPlan A;
    PointPlan B;
};

struct CerclePlan {
    PointPlan Centre;
    float Rayon = 0;
};

// sqrt((B.Y − A.Y)² + (B.X − A.X)²).
float LongueurSegment(const SegmentPlan& S);

// sqrt((Q.Y − P.Y)² + (Q.X − P.X)²).
float DistanceEntrePoints(const PointPlan& P, const PointPlan& Q);

// Point du segment le plus proche de P. Segment de longueur < 1e-6 : (0, 0) non valide.
// Pied de la perpendiculaire au paramètre t de 0.00001 à 1 : ce pied, valide. Sinon une
// copie de l'extrémité la plus proche (B en cas d'égalité), son drapeau compris.
PointPlan PointProcheSegment(const PointPlan& P, const SegmentPlan& S);

// Croisement des segments fermés S1 et S2 (extrémités comprises) ; (0, 0) non valide pour
// des segments parallèles, confondus ou qui ne se croisent pas.
PointPlan IntersectionSegments(const SegmentPlan& S1, const SegmentPlan& S2);

// Points où le cercle C coupe le segment S. P1 et P2 sont d'abord marqués non valides,
// leurs coordonnées n'étant écrites que pour un point trouvé ; P1 est la solution de plus
// grand paramètre, un cercle tangent ne donne que P1. Un point hors de la longueur du
// segment (paramètre hors de 0.00001 à 1) est marqué non valide.
void IntersectionCercleSegment(const CerclePlan& C, const SegmentPlan& S, PointPlan& P1,
                               PointPlan& P2);

// Image du vecteur V par la symétrie d'axe la direction `Axe` ; (0, 0) pour un axe nul.
// Le résultat n'est jamais marqué valide : seules ses coordonnées servent.
PointPlan ReflexionVecteur(const PointPlan& V, const PointPlan& Axe);

#pragma once
// Texte tourné sur une surface de dessin : la police logique se construit depuis une
// `PoliceTexte` (taille en points, angle en degrés), puis le texte s'écrit à la
// position courante de la surface, dans sa couleur d'avant, sa ligne de base tournée
// de l'angle dans le sens inverse des aiguilles d'une montre.

#include "core/surface_dessin.h"

#include <QString>
#include <QtGlobal>

#include <optional>

struct PoliceTexte {
    qint16 Taille = 10; // hauteur des caractères en points
    qint16 Angle = 0;   // degrés, sens inverse des aiguilles d'une montre
    bool Gras = false;
    bool Italique = false;
    bool Souligné = false;
    QString Nom = QStringLiteral("Arial");
};

// Police logique d'une `PoliceTexte` pour un écran de `twipsParPixelVertical` :
// hauteur −(Taille × 20 ÷ twips par pixel) arrondie (moitié au pair), échappement
// Angle × 10, poids 700 ou 400, nom coupé à 31 caractères. Rien quand Taille × 20 ou
// Angle × 10 dépasse un entier 16 bits.
std::optional<PoliceLogique> CréePoliceLogique(const PoliceTexte& police,
                                               double twipsParPixelVertical = TwipsParPixel);

// Écrit `texte` sur `cible` avec la police donnée. Faux (rien n'est écrit) quand la
// police n'a pas pu être construite (taille ou angle hors de portée).
bool EcritTexteSurDessin(SurfaceDessin& cible, const QString& texte, const PoliceTexte& police);

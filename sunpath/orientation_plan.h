#pragma once
// Orientation du plan : la valeur de la barre de défilement de la fenêtre du diagramme
// solaire, en dixièmes de degré, de −50 à 3650. Une valeur positive tourne la rose, les
// courses du soleil et les masques dans le sens inverse des aiguilles d'une montre à
// l'écran, de valeur ÷ 10 degrés. 3600 et 0 mettent tous deux le Nord en haut.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace OrientationPlan {

inline constexpr int Minimum = -50;
inline constexpr int Maximum = 3650;
// Un clic sur une flèche : 5°. Un clic dans la piste : 45°, pour que toute orientation
// reste un multiple de 5°.
inline constexpr int PetitPas = 50;
inline constexpr int GrandPas = 450;
inline constexpr int ParDéfaut = 0;

// Retour au tour : 3650 devient 0 et −50 devient 3600 ; toute autre valeur reste.
int Ramenée(int valeur);

// Le multiple de 50 le plus proche (la moitié vers le pas pair).
int PlusProchePas(int valeur);

// La valeur est-elle une position de la barre (−50 à 3650) ?
bool DansLaPlage(qint64 valeur);

// Message quand un dessin porte une orientation hors de la plage : la valeur lue, telle
// qu'elle est lue (« 1E+308 »), et sa ligne dans le fichier.
QString MessageHorsPlage(double valeur, int ligne);

// Orientation lue dans un dessin, telle que la barre la prend : arrondie au dixième de
// degré, ramenée au tour quand elle est dans la plage ; rien hors de la plage, quelle
// qu'elle soit (le dessin prend alors `ParDéfaut` et le dit par `MessageHorsPlage`).
std::optional<qint16> Lue(double valeur);

} // namespace OrientationPlan

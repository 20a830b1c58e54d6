#pragma once
// Écriture des lignes de perte (`LigneDéperdition`) de la feuille des déperditions et
// lecture de leurs nombres. Une ligne de perte porte sa désignation dans les colonnes 0 à
// 4, sa quantité (surface ou débit) dans les colonnes 5 et 6 et sa perte dans les colonnes
// 7 et 8 ; la colonne 9, cachée, tient soit le texte de la perte (lignes du recalcul d'une
// pièce), soit son code `CodeDéperdition` (lignes faites par les choix de la feuille). Une
// même valeur est écrite dans chaque cellule de son groupe : la feuille fusionne les
// cellules voisines de même texte.

#include <QString>

class Grille;

namespace MasquesPertes {
inline const QString Surface = QStringLiteral("###,##0.00"); // surfaces, débits, longueurs
inline const QString Perte = QStringLiteral("###,##0");      // pertes du recalcul, W
inline const QString PerteCodée = QStringLiteral("###,###,###"); // pertes évaluées (0 : vide)
} // namespace MasquesPertes

// Ouvre la ligne suivante : `ligne` avance d'une ligne, la feuille grandit d'une ligne quand
// `ligne` atteint son nombre de lignes ; la dernière ligne prend la hauteur de la liste
// flottante, la ligne devient la ligne courante et fusionne ses cellules égales.
void OuvreLignePerte(Grille& feuille, int& ligne);

// Écrit `texte` dans les colonnes `de` à `à` de la ligne, avec l'alignement et la graisse
// donnés.
void ÉcritGroupe(Grille& feuille, int ligne, int de, int à, const QString& texte, int alignement, bool gras);

// Nombre de tête d'une cellule, espaces insécables de groupement retirées.
double NombreCellule(const Grille& feuille, int ligne, int colonne);

// Somme des nombres de tête (espaces insécables retirées) de la colonne, lignes `de` à `à`.
double SommeColonne(const Grille& feuille, int de, int à, int colonne);

// Le Tau d'une ligne de perte : une paroi (un mur, une cloison, un plancher, un plafond)
// dont le Tau n'est pas 1 le dit sur sa ligne, pour que sa perte, b × U × surface × (Ti −
// Te), se lise de la feuille seule.
namespace TextesPertes {
// Le Tau écrit comme la feuille l'écrit : « 0.80 ».
QString TexteTau(double tau);
// « <désignation>, Tau 0.80 » ; la désignation seule pour un Tau de 1.
QString AvecTau(const QString& désignation, double tau);
// Le type de paroi ou de baie d'une ligne (sa désignation sans « , Tau … » ni ce qui suit),
// tel que le recueil le connaît.
QString TypeDeLaLigne(const QString& désignation);
// Le nombre de caractères de la fin d'une désignation qui disent ce qu'est la ligne : à
// partir du U de son type (« , (1.84 W/m².K) »), avec ce qui le suit, son Tau, la pièce vers
// laquelle elle perd (« , Tau 0.80, vers la pièce « Cellier » à 12 °C ») ou ce qui dit que
// sa perte n'est pas comptée ; 0 pour une désignation sans U. Une désignation trop longue
// pour sa place se coupe avant cette fin, qui reste écrite.
qsizetype FinQuiDitLaLigne(const QString& désignation);
} // namespace TextesPertes

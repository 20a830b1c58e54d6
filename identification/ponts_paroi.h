#pragma once
// `FeuillePontsParoi` : la grille des ponts thermiques du dialogue des parois. Trois
// colonnes (« Désignation », « Longueur », une troisième cachée), 50 lignes dont la
// ligne de titres. La bibliothèque des ponts thermiques y range chaque pont retenu, par
// sa référence, dans la première ligne libre ; le survol d'une ligne montre l'image du
// pont, cherchée par son seul nom de fichier dans « Dessins Ponts Thermiques ».

#include "core/couleurs.h"

#include <QString>

#include <optional>

class Grille;

namespace PontsParoi {

inline constexpr int Lignes = 50;
inline constexpr int Colonnes = 3;
inline constexpr int LargeurDésignation = 6340; // twips

// Mise en page de la grille au chargement du dialogue : taille, titres, colonne cachée.
// Ses cellules, que seule la bibliothèque des ponts remplit et qui ne se tapent pas, ont le
// fond `fondCellules` des cellules sans saisie (la couleur d'interface du dialogue).
void MiseEnPage(Grille& g, Couleur fondCellules = Couleurs::SystèmeFenêtre);

// La grille d'un mur qu'on ouvre : les ponts retenus pour le mur d'avant effacés (ils
// restent dans la liste des ponts thermiques choisis), la mise en page du chargement.
void VidePourUnMur(Grille& g, Couleur fondCellules = Couleurs::SystèmeFenêtre);

// Ce que l'aide du dialogue dit de la grille quand on la clique ou qu'on y tape : pourquoi
// ses cellules, longueur comprise, ne se tapent pas.
QString AideGrille();

// La première ligne, depuis la ligne 1, dont les trois cellules sont blanches
// (colonne cachée comprise) ; −1 quand il n'y en a aucune.
int LigneLibre(const Grille& g);

// Range la référence dans la colonne « Désignation » de la première ligne libre, qui
// devient la ligne courante. Faux, la grille inchangée, quand aucune ligne n'est libre.
bool AjoutePont(Grille& g, const QString& référence);

// Le message quand la grille n'a plus de ligne libre pour la référence.
QString MessageGrillePleine(const QString& référence);

// Le nom du fichier d'image d'une désignation : ce qui précède " :" quand elle en
// contient, suivi de « .bmp ». Rien pour une désignation blanche ou qui n'est pas un
// simple nom de fichier (séparateur, « .. »…).
std::optional<QString> NomImage(const QString& désignation);

// Le chemin de l'image d'une désignation dans le dossier des dessins, ou rien.
std::optional<QString> CheminImage(const QString& dossierDessins, const QString& désignation);

} // namespace PontsParoi

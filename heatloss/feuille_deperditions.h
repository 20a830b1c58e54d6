#pragma once
// Mise en page des grilles de la fenêtre des déperditions : la feuille de calcul d'un
// local `FeuilleDéperditions` (grille 0, moteur du calcul des pertes de chaleur et
// formulaire montré à l'onglet « Calculs ») et le recueil des parois du projet
// `RecueilParois` (grille 1, onglet « Recueil de parois »). Les grilles sont celles de la
// part des déperditions de l'étude (`ÉtudeDéperditions`) ; la fenêtre ne fait que les
// montrer.
//
// Les numéros de ligne et de colonne ci-dessous servent au calcul des déperditions ; les
// autres sous-systèmes lisent la feuille par les accesseurs nommés de `ÉtudeDéperditions`.

#include <QString>
#include <QStringList>

class ÉtudeDéperditions;

// (Un espace de noms sans accent : le moc refuse un espace de noms accentué dans un
// en-tête qu'il lit.)
namespace DispositionPertes {

// Taille de la feuille telle que la mise en page la laisse.
inline constexpr int Lignes = 23;
inline constexpr int Colonnes = 10;

// Lignes fixes de la feuille.
inline constexpr int LigneTitre = 0;
inline constexpr int LigneSite = 1;          // « Caractéristiques du site : »
inline constexpr int LigneRégion = 2;
inline constexpr int LigneDépartement = 3;
inline constexpr int LigneCommune = 4;
inline constexpr int LigneAltitude = 5;
inline constexpr int LigneTempératureExt = 6;
inline constexpr int PremièreLigneSite = LigneRégion;
inline constexpr int DernièreLigneSite = LigneTempératureExt;
inline constexpr int LigneLocal = 7;         // « Caractéristiques du local : »
inline constexpr int LigneÉtanchéité = 8;
inline constexpr int LigneLongueur = 9;      // lignes 9 à 11 cachées
inline constexpr int LigneLargeur = 10;
inline constexpr int LigneHauteur = 11;
inline constexpr int LigneSurface = 12;
inline constexpr int LigneVolume = 13;
inline constexpr int LigneTempératureLocal = 14;
inline constexpr int LigneEstimation = 15;   // « Estimation des pertes de chaleur : »
inline constexpr int LigneEntêteParois = 16; // « Parois », « Surface (m²) », « Pertes (W) »
inline constexpr int PremièreLignePerte = 17;

// Groupes de colonnes : libellé 0 à 4, valeur 5 à 8 (sur une ligne de perte : quantité
// 5 et 6, perte 7 et 8), 9 colonne cachée de données.
inline constexpr int DernièreColonneLibellé = 4;
inline constexpr int PremièreColonneValeur = 5;
inline constexpr int DernièreColonneValeur = 8;
inline constexpr int ColonneDonnées = 9;

// Hauteur de la liste déroulante flottante de la fenêtre, que prend chaque ligne pour
// que la liste puisse se poser sur une cellule (twips).
inline constexpr int HauteurLigneListe = 315;

// Titre que le démarrage écrit dans les colonnes 0 à 4 de la ligne 0.
QString TitreDémarrage();

// Textes de la ligne d'en-tête de la ventilation, que le recalcul écrit au-dessus de la
// ligne de ventilation : colonnes 0 à 4, puis 5 et 6.
QString TitreVentilation();       // « Ventilation »
QString TitreVolumeVentilation(); // « Volume (m³/h) »

} // namespace DispositionPertes

class Grille;

// Les lignes d'en-tête de la feuille, que l'édition en place ne touche pas : le titre,
// « Caractéristiques du site : », « Caractéristiques du local : », « Estimation des
// pertes de chaleur : », l'en-tête des parois et celui de la ventilation.
bool EstLigneEntête(const Grille& feuille, int ligne);
// La ligne de ventilation qu'écrit le recalcul d'une pièce, sous l'en-tête de la
// ventilation.
bool EstLigneVentilation(const Grille& feuille, int ligne);

// Met en page les grilles 0 et 1 : tailles, libellés, formats. Ne touche aux lignes 16 et
// suivantes de la feuille que pour leur hauteur et leur fusion, ni aux grilles 2 à 13.
void ConstruitFeuilleDéperditions(ÉtudeDéperditions& étude);

// Titres des deux onglets de la fenêtre : 0 « Calculs », 1 « Recueil de parois ».
QStringList TitresOngletsDéperditions();

// Remet la partie des lignes de perte de la feuille (lignes 16 et suivantes) à son état
// vide : 23 lignes, l'en-tête des parois en ligne 16 et six lignes vides dont les trois
// groupes restent séparés.
void EnteteParois(ÉtudeDéperditions& étude);

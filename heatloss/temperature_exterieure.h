#pragma once
// Température extérieure de base d'hiver corrigée du site, écrite dans la ligne
// « Température extérieure corrigée : » (ligne 6) de la feuille des déperditions :
// la température de base du département (les deux premiers chiffres du code postal),
// corrigée selon l'altitude de la ligne 5, puis, pour les 23 départements côtiers,
// selon la distance à la mer demandée à l'utilisateur.

#include <QString>

#include <optional>

class ÉtudeDéperditions;
struct ServicesSite;

// Départements côtiers : ceux pour lesquels la distance à la mer est demandée.
bool EstDépartementCôtier(int département);

// Distance à la mer tapée dans le dialogue, en km : son nombre de tête, « . » ou « , »
// décimal ; 0 quand le texte ne commence pas par un nombre ou qu'il est négatif.
double DistanceMerLue(const QString& texte);

// La distance de la réponse à la question de la distance à la mer, en km : le texte validé,
// lu par `DistanceMerLue` ; la question fermée sans valider (Échap, case de fermeture,
// Alt+F4) ne dit aucune distance et compte pour 0 km, comme une boîte validée à 0. Une
// seule règle, quelle que soit la façon de quitter la question : le site a le même chiffre.
double DistanceMerRépondue(const std::optional<QString>& réponse);

// Correction côtière : la température `t` (déjà corrigée selon l'altitude) d'un
// département côtier à `distanceKm` de la mer. À moins de 25 km : −4 °C pour 11, 17, 33,
// 35, 40, 44, 66, 85 et −2 °C pour 6, 83 ; puis, à moins de 3 km : −7 pour 62, 80 ; −5
// pour 14, 76 ; −3 pour 64 ; −2 pour 17, 22, 29, 33, 40, 44, 50, 56, 66, 85 ; −3 pour
// 11, 13, 30, 34 ; 0 pour 6, 20, 83. Une distance négative compte pour 0.
double CorrectionCôtière(int département, double distanceKm, double t);

enum class IssueTempératureExt {
    Écrite,    // la ligne 6 a reçu la température corrigée
    Inchangée, // code postal, département ou fichier en défaut : message montré, ligne 6 gardée
};

// `TempératureExtCorrigée` : calcule la température corrigée du site de code postal
// `CodePostal` et l'écrit dans les colonnes de valeur de la ligne 6 (alignées à gauche,
// centrées). La ligne courante de la feuille descend d'une ligne dans tous les cas.
// - Code postal vide, département absent du fichier des départements, fichier absent
//   ou endommagé : un message et la ligne 6 gardée.
// - Au-dessus de la dernière tranche définie de la table des altitudes : un message et
//   la température de cette tranche.
// - Département côtier : le dialogue de la distance à la mer ; la distance se lit avec
//   « . » ou « , » décimal ; un dialogue fermé sans valider compte pour 0 km.
IssueTempératureExt TempératureExtCorrigée(ÉtudeDéperditions& déperditions, const QString& CodePostal,
                                           ServicesSite& services);

#pragma once
// La paroi que vérifie la fenêtre de condensation : ses couches, de l'extérieur vers
// l'intérieur, avec leurs résistances de surface. Elle se construit à la main (tests,
// autres appelants) ou s'extrait du bloc courant de la feuille des coefficients U.
//
// Un bloc de paroi de la feuille U, de haut en bas : la ligne de type (colonne 6
// commençant par « Résistance de sortie », Rse en colonne 10), les lignes de couches de
// la plus extérieure à la plus intérieure, la ligne « Résistance d'entrée » (Rsi en
// colonne 10), puis la ligne des résultats. Colonnes lues sur une ligne de couche :
// 6 désignation, 7 épaisseur d (m), 10 résistance R (m².K/W), 13 données du matériau
// « masse volumique£capacité thermique£facteur µ£ ».

#include "core/grille.h"

#include <QList>
#include <QString>

// Colonnes de la feuille U lues ici.
namespace ColonneFeuilleU {
inline constexpr int Désignation = 1;
inline constexpr int Libellé = 6;
inline constexpr int Épaisseur = 7;
inline constexpr int Résistance = 10;
inline constexpr int DonnéesMatériau = 13;
} // namespace ColonneFeuilleU

// Libellés qui bornent un bloc (comparés exactement sur leur longueur, en tête de la
// colonne 6).
inline const QString LibelléRésistanceSortie = QStringLiteral("Résistance de sortie");
inline const QString LibelléRésistanceEntrée = QStringLiteral("Résistance d'entrée");

struct CoucheParoi {
    int ligne = -1;          // ligne de la feuille U (-1 pour une couche donnée à la main)
    QString désignation;     // colonne 6
    QString épaisseur;       // colonne 7, m
    QString résistance;      // colonne 10, m².K/W
    QString donnéesMatériau; // colonne 13
};

struct ParoiCondensation {
    int LigneDébutBloc = -1; // ligne de type (résistance de sortie)
    int LigneFinBloc = -1;   // ligne de la résistance d'entrée
    QString résistanceSortie; // Rse, texte de la colonne 10 de la ligne de type
    QString résistanceEntrée; // Rsi, texte de la colonne 10 de la ligne d'entrée
    // Les couches dans l'ordre de la feuille : la première est la plus extérieure.
    QList<CoucheParoi> couches;
};

// Début du bloc : la ligne la plus proche, à partir de `LigneCourante` en remontant,
// dont la colonne 6 commence par « Résistance de sortie » ; la ligne 2 quand aucune des
// lignes de `LigneCourante` à 3 n'en a.
int ChercheLigneDébut(const Grille& FeuilleU, int LigneCourante);

// Fin du bloc : la ligne la plus proche, à partir de `LigneDébut` (comprise) en
// descendant, dont la colonne 6 commence par « Résistance d'entrée » ; la dernière ligne
// de la feuille quand aucune n'en a.
int ChercheLigneFin(const Grille& FeuilleU, int LigneDébut);

// La paroi des lignes `LigneDébutBloc` à `LigneFinBloc` de la feuille.
ParoiCondensation ExtraitParoi(const Grille& FeuilleU, int LigneDébutBloc, int LigneFinBloc);

// La paroi du bloc qui tient `LigneCourante` (les deux recherches puis l'extraction).
ParoiCondensation ParoiDuBlocCourant(const Grille& FeuilleU, int LigneCourante);

// Le facteur µ de données de matériau « ρ£c£µ£ » : les blancs retirés, le nombre de
// tête du troisième champ (une plage « 5 à 10 » compte pour 5). Faux quand il manque :
// pas de troisième champ (couche saisie à la main, sans matériau) ou un champ vide.
bool FacteurVapeur(const QString& donnéesMatériau, double* µ);

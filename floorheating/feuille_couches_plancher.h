#pragma once
// Feuille des couches d'un plancher chauffant (`FeuilleCouchesPlancher`), tableau des
// émissions des tubes (`TableauEmissionTubes`) et recueil des matériaux
// (`RecueilMatériaux`) avant son chargement : leur disposition et les accès nommés que
// les calculs, l'édition et la bibliothèque utilisent.
//
// Feuille des couches, 15 lignes × 11 colonnes, ligne 0 fixe :
//   lignes 0 à 2  « Position du plancher : », « Revêtement de surface : », « Référence du
//                 plancher : » en colonnes 0 et 1, la valeur en colonnes 2 à 10 (un même
//                 texte partout, montré comme une seule case) ;
//   ligne 3       titres des colonnes, celles des calculs comprises ;
//   lignes 4 à 8  couches au-dessus de l'axe des tubes (numéros 5 à 1) ;
//   ligne 9       « Axe horizontal des tubes », jamais une couche ;
//   lignes 10-14  couches sous l'axe (numéros 1 à 5).
// Colonnes d'une couche : 0 numéro, 1 matériau, 2 épaisseur (m), 3 conductivité (W/m.K),
// 4 résistance (m².K/W), 5 vide, 6 part de chaleur du côté, 8 coefficient d'échange
// superficiel (W/m².K), 10 résistance de l'axe à l'air du côté (m².K/W) ; les colonnes 6 à
// 10 tiennent sinon des suites de blancs toutes différentes (ligne + colonne blancs), pour
// que rien ne s'y fusionne. Les colonnes 5, 7 et 9, étroites, séparent les autres.

#include "core/couleurs.h"
#include "core/grille.h"

#include <QString>
#include <QStringList>

namespace FeuilleCouches {
inline constexpr int Lignes = 15;
inline constexpr int Colonnes = 11;
inline constexpr int LignePosition = 0;
inline constexpr int LigneRevêtement = 1;
inline constexpr int LigneRéférence = 2;
inline constexpr int LigneTitres = 3;
inline constexpr int PremièreCouche = 4;
inline constexpr int DernièreCouche = 14;
inline constexpr int LigneAxe = 9;
inline constexpr int NombreLignesCouches = DernièreCouche - PremièreCouche + 1; // 11

inline constexpr int ColonneNuméro = 0;
inline constexpr int ColonneMatériau = 1;
inline constexpr int ColonneÉpaisseur = 2;
inline constexpr int ColonneConductivité = 3;
inline constexpr int ColonneRésistance = 4;
inline constexpr int ColonneValeur = 2;      // valeur des lignes d'en-tête
inline constexpr int ColonnePart = 6;        // part de chaleur du côté
inline constexpr int ColonneCoefficient = 8; // coefficient d'échange superficiel
inline constexpr int ColonneRésistanceCôté = 10;

// Hauteur de l'éditeur de cellule, hauteur des lignes de la feuille (twips).
inline constexpr int HauteurEditeur = 310;

extern const QString TexteAxe; // « Axe horizontal des tubes »

// Ligne d'une couche (4 à 14 sauf 9) ?
inline bool EstLigneCouche(int ligne)
{
    return ligne >= PremièreCouche && ligne <= DernièreCouche && ligne != LigneAxe;
}
} // namespace FeuilleCouches

namespace TableauÉmission {
inline constexpr int Lignes = 7;
inline constexpr int Colonnes = 8;
inline constexpr int LigneTube = 1;
inline constexpr int LignePas = 2;
inline constexpr int LigneHaute = 3;
inline constexpr int LigneBasse = 4;
inline constexpr int LigneTotale = 5;
inline constexpr int LignePourcentage = 6;
inline constexpr int PremièreColonnePas = 2;
inline constexpr int DernièreColonnePas = 7;
} // namespace TableauÉmission

// Couleurs des grilles de la fenêtre : couleur des infobulles pour ce qui ne se saisit
// pas, couleur des fenêtres pour les cases de saisie.
inline constexpr Couleur CouleurInfo = Couleurs::SystèmeInfoBulle;
inline constexpr Couleur CouleurSaisiePlancher = Couleurs::SystèmeFenêtre;

// Suite de n blancs.
QString Blancs(int n);

// Le texte ne tient-il que des blancs (ou rien) ?
bool EstBlanc(const QString& texte);

// --- Disposition ---

// Met la feuille des couches dans son état d'ouverture (taille, fusions, titres,
// numéros, couleurs, blancs de remplissage).
void DisposeFeuilleCouchesPlancher(Grille& feuille);

// Met le tableau des émissions dans son état d'ouverture, le tube `tube` dans sa case.
void DisposeTableauEmissionTubes(Grille& tableau, const QString& tube);

// État du recueil des matériaux avant le chargement de son fichier.
void DisposeRecueilMatériaux(Grille& recueil);

// --- Accès nommés ---

// Valeur d'une ligne d'en-tête (colonne 2).
QString ValeurEnTête(const Grille& feuille, int ligne);
// Écrit la valeur dans les colonnes 2 à la dernière de la ligne d'en-tête.
void ÉcritValeurEnTête(Grille& feuille, int ligne, const QString& valeur);

// Remise à zéro des lignes de couches : numéros, cases vides, blancs de remplissage ;
// la ligne de l'axe garde ses colonnes 2 à 5.
void RemetCouchesAZéro(Grille& feuille);

// Textes des 11 colonnes des lignes 4 à 14 (ce que garde un fichier de revêtement).
QList<QStringList> LignesCouches(const Grille& feuille);
// Pose les textes des lignes 4 à 14 (au plus 11 lignes de 11 textes).
void PoseLignesCouches(Grille& feuille, const QList<QStringList>& lignes);

// La case montre-t-elle la couleur des infobulles (case qui ne se saisit pas) ?
bool EstCaseInfo(const Grille& grille, int ligne, int colonne);

// Pas de pose des six colonnes du tableau (0.10 à 0.35 m), et leur texte « 0.00 ».
double PasDePose(int colonne);
QString TextePasDePose(int colonne);

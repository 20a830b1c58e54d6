#pragma once
// Feuille d'une boucle (`FeuilleBoucle`) : l'en-tête de la boucle (numéro, pièce
// principale, surface, température, déperditions, totaux) et une ligne de tronçon
// (`LigneTronçon`) par séjour du tube dans une pièce, dans l'ordre du parcours.
//
// 50 lignes × 20 colonnes, sans ligne ni colonne fixe (plus de lignes quand la boucle
// traverse plus de 35 pièces : la liste finit toujours sur une ligne vide) :
//   0      « Boucle n° k » dans toutes les colonnes ;   1 cachée ;
//   2–11   en-tête : libellé en colonne 0, valeur en colonne 1 (copie en colonne 2
//          cachée) ; à droite (lignes 3 à 11) libellé en colonnes 3 à 8, valeur en 9 ;
//          le bilan de la pièce principale (lignes 8 à 11) compte toutes les boucles
//          de la pièce (bilan_boucles.h) ;
//   12     les remarques du calcul sur la boucle (toute la ligne), une par ligne de
//          texte, la ligne de la feuille aussi haute que ses lignes de texte ;
//   13     un filet ;   14 titres des colonnes des tronçons ;
//   15 …   tronçons : 0 pièce, 1 Ta, 2 Ta/s (cachée), 3 type de plancher (caché),
//          4 pas de pose, 5 To, 6 L (m), 7 Em h, 8 Em b, 9 Em t, 10 T sortie,
//          11 indice de la pièce (caché). La première ligne sans L finit la liste.
// Une pièce se reconnaît à son objet du plan (colonne 11 cachée ; celui de la pièce
// principale sur la ligne de la désignation), jamais à son nom : deux pièces du même nom
// restent deux pièces. Leurs noms montrés les distinguent (locaux_boucles.h).
// La longueur totale est celle de tout le tube : ses tronçons dans les pièces et ce qui en
// passe hors de toute pièce, que la remarque de la feuille nomme (aucune pièce ne le
// compte). La perte de charge n'est pas calculée, et sa case le dit.
// Les nombres s'écrivent avec « . » décimal et l'espace insécable pour grouper les
// milliers, quels que soient les réglages régionaux.

#include "core/couleurs.h"
#include "core/grille.h"
#include "floorheating/parcours_tube.h"

#include <QString>
#include <QStringList>

class LocauxPlan;

namespace FeuilleBoucle {
inline constexpr int Lignes = 50;
inline constexpr int Colonnes = 20;
inline constexpr int PremierTronçon = 15;
inline constexpr int LigneTitres = 14;
inline constexpr int LigneRemarques = 12;
inline constexpr int HauteurLigne = 315; // twips
inline constexpr int CouleurGrille = 0x808080;

// En-tête, moitié gauche (valeur en colonne 1).
inline constexpr int LigneDépart = 2;
inline constexpr int LigneNuméro = 3;
inline constexpr int LigneDésignation = 4;
inline constexpr int LigneSurface = 5;
inline constexpr int LigneTempérature = 6;
inline constexpr int LigneDéperditions = 7;
inline constexpr int LigneApportsTubes = 8;     // apports des autres boucles
inline constexpr int LigneApportsPlafond = 9;
inline constexpr int LigneÉmissionPlancher = 10; // part de la boucle dans la pièce
inline constexpr int LigneDéficit = 11;          // déficit de la pièce, toutes boucles
inline constexpr int ColonneValeur = 1;
// En-tête, moitié droite (valeur en colonne 9).
inline constexpr int ColonneValeurDroite = 9;
inline constexpr int LigneTube = 3;         // libellé : la matière suivie de « : »
inline constexpr int LigneLongueur = 4;
inline constexpr int LigneÉmissionTotale = 5;
inline constexpr int LigneDébit = 6;
inline constexpr int LignePerteCharge = 7;
inline constexpr int LigneSurfaceChauffante = 8;
inline constexpr int LigneTempératureSurface = 9;
inline constexpr int LigneÉmissionHaute = 10;
inline constexpr int LigneÉmissionBasse = 11;
inline constexpr int ColonneLibelléTube = 7; // (3, 7) : libellé de la matière

// Colonnes d'un tronçon.
inline constexpr int ColPièce = 0;
inline constexpr int ColTa = 1;
inline constexpr int ColTaSous = 2;
inline constexpr int ColPlancher = 3;
inline constexpr int ColPas = 4;
inline constexpr int ColEntrée = 5;
inline constexpr int ColLongueur = 6;
inline constexpr int ColÉmHaute = 7;
inline constexpr int ColÉmBasse = 8;
inline constexpr int ColÉmTotale = 9;
inline constexpr int ColSortie = 10;
inline constexpr int ColIndice = 11;
} // namespace FeuilleBoucle

namespace TextesBoucles {
extern const QString Titre;            // « Vestrane »
extern const QString PlancherNonChoisi; // « Le plancher n'est pas sélectionné »
// Ce que montrent les cases de la perte de charge, que rien ne calcule : « non calculée ».
extern const QString PerteDeChargeNonCalculée;
} // namespace TextesBoucles

// Masque des émissions d'un tronçon (Em h, Em b, Em t), en watts entiers.
inline constexpr const char* MasqueÉmissionTronçon = "###,##0";

// Un nombre mis au masque d'affichage (« . » décimal, milliers groupés par l'espace
// insécable).
QString TexteMasque(double valeur, const char* masque);

// Le nombre d'une case : les espaces insécables d'un groupement retirés, « , » lue « . »,
// 0 quand la case ne commence pas par un nombre.
double NombreCase(const Grille& feuille, int ligne, int colonne);

// « n°Collecteur.n°Boucle » d'une boucle : le numéro de son collecteur (les collecteurs du
// plan comptés dans l'ordre où ils ont été tracés, 1 pour le premier), un point, puis son
// rang parmi les boucles de ce collecteur (« 1.1 », « 1.10 », « 2.3 ») ; « aucun collecteur
// tracé » quand le plan n'en a pas (`collecteur` 0).
QString NuméroCollecteurBoucle(int collecteur, int rang);

// L'objet de la pièce d'une ligne de tronçon (colonne 11), ou, sur la ligne de la
// désignation, de la pièce principale ; 0 quand la ligne n'en porte pas.
int IndicePièce(const Grille& feuille, int ligne);
inline int IndicePièceprincipale(const Grille& feuille)
{
    return IndicePièce(feuille, FeuilleBoucle::LigneDésignation);
}

// Ce qui nomme une boucle partout où le calcul en parle (titre de sa feuille, onglet,
// messages) : son numéro, celui du titre de sa feuille et de la récapitulation, et son nom,
// celui que le dialogue des tubes montre : « n° 2 (« Boucle 2 ») » ; « n° 2 » sans nom.
QString DésignationBoucle(int numéro, const QString& nom);

// Mise en place de la feuille de la boucle n° `numéro` (1 pour la première), avant le
// parcours : disposition, libellés, matière et diamètre du tube ; son titre la nomme
// (« Boucle n° 2 (« Boucle 2 ») »).
void DisposeFeuilleBoucle(Grille& feuille, int numéro, const QString& matière, const QString& diamètre,
                          Couleur couleurInterface, const QString& nom = {});

// Remplissage après le parcours : lignes de tronçons (une par morceau dans une pièce) et
// valeurs de l'en-tête (pièce principale, surface, température, déperditions, longueur
// totale : la somme des longueurs exactes de tous les morceaux, arrondie une fois). Les
// morceaux hors de toute pièce ne font pas de ligne : la remarque de la feuille les nomme
// (`RemarqueHorsDesPièces`). Les pièces dont les données n'ont pas de déperditions (leur
// dialogue n'a pas été validé) sont ajoutées à `sansDéperditions`, chacune une fois, dans
// l'ordre du parcours : le calcul les dit en un seul message pour toutes les boucles. Les
// lignes de tronçons s'écrivent quand même. Rend l'indice de la pièce principale.
int RemplitFeuilleBoucle(Grille& feuille, const QList<MorceauTube>& morceaux, const ModèlePlan& plan,
                         float températureExtérieure, QStringList* sansDéperditions = nullptr);

// Ce que dit la feuille d'une boucle dont des morceaux passent hors de toute pièce : leur
// longueur, où ils commencent le long du tracé, ce qui les compte et ce qu'il faut faire ;
// vide quand tout le tube est dans des pièces (moins d'un demi-centimètre dehors).
QString RemarqueHorsDesPièces(const QList<MorceauTube>& morceaux);
// La longueur (m) des morceaux hors de toute pièce.
double LongueurHorsDesPièces(const QList<MorceauTube>& morceaux);

// Efface tout ce que le calcul a écrit dans la feuille d'une boucle qu'on ne peut pas
// calculer : températures, émissions et sorties des tronçons, température de départ,
// débit, bilan de la pièce, surface chauffante, température de surface et totaux. Restent
// ce que le parcours a relevé (pièces, Ta, pas, longueurs) et les remarques.
void EffaceRésultats(Grille& feuille);

// Ajoute une remarque à la ligne des remarques de la feuille, à la ligne après les
// précédentes.
void AjouteRemarque(Grille& feuille, const QString& remarque);

// Dernière ligne de tronçon (la ligne avant la première ligne sans longueur ; 14 quand
// il n'y en a pas).
int DernierTronçon(const Grille& feuille);

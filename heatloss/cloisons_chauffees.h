#pragma once
// Une paroi entre deux pièces identifiées, cloison ou mur extérieur quel que soit son type
// (un mur en blocs entre la maison et son garage) : elle compte une fois au plus, pour la plus
// chaude des deux, jamais selon l'ordre où elles ont été tracées.
//
// - De Tau 0 (entre pièces chauffées), elle ne perd rien vers dehors, mais la plus chaude
//   des deux perd vers la plus froide, U × surface × (Ti − Tvoisine), et ses portes de même :
//   une ligne par pièce en face, qui nomme cette pièce et sa température ; la surface est
//   celle du tronçon de la paroi en face de cette pièce, moins ses baies (dont la marque
//   est devant l'une et l'autre pièce, core/parois_pieces.h).
// - D'un Tau entre 0 et 1, la personne dit que le local de l'autre côté n'est pas chauffé
//   comme une pièce (le Tau est la part de l'écart avec dehors qui y reste) : la plus chaude
//   perd b × U × surface × (Ti − Te) vers la plus froide, sur une ligne qui nomme cette pièce
//   et le Tau.
// - Un Tau de 1 (celui que prend un mur extérieur, et une cloison à qui l'on choisit un type
//   de mur extérieur) dit dehors de l'autre côté ; une pièce y est tracée, à sa température :
//   la plus chaude perd vers elle comme de Tau 0, par l'écart des deux.
// - La plus froide ne compte jamais de perte vers la plus chaude : elle en reçoit de la
//   chaleur, et ne la déduit pas (sa perte est celle d'un jour où sa voisine ne serait pas
//   chauffée, et rien ne lui manque). Deux pièces à la même température n'ont rien à se
//   dire, quel que soit le Tau.
// - Là où aucune pièce n'est en face, un Tau au-dessus de 0 fait perdre la paroi vers
//   dehors ; une paroi de Tau 0 n'y compte rien, et sa ligne le dit.
//
// Une pièce tracée dans une autre avec ses propres cloisons (la buanderie dans le coin du
// garage) a l'autre de l'autre côté de ces cloisons, que l'autre ne longe d'aucun côté : elle
// y est en face (`TronçonsMurs::autour`, core/parois_pieces.h), et la règle est la même.
//
// Deux pièces du même nom se distinguent sur ces lignes par leur rang
// (`NomsDistinctsDesPièces`, core/parois_pieces.h).

#include "core/parois_pieces.h"

#include <QList>
#include <QString>

#include <optional>

// Une pièce de l'autre face d'un mur, en face du tronçon d'une pièce.
struct PièceEnFace {
    int pièce = 0;
    // Ses tronçons en face de celui de la pièce, bornés à lui, sur la face de celle-ci (pour
    // y répartir les baies du mur) et dans l'ordre le long du mur.
    QList<TronçonMur> enFace;
    double longueur = 0; // unités du plan, la somme des tronçons en face
};

// Les pièces de l'autre face du mur en face du tronçon `mien` de la pièce (`mien.pièce`),
// parmi `tronçons` (les tronçons de toutes les pièces le long du mur), dans l'ordre où elles
// viennent le long du mur. Un tronçon en face plus court qu'un centimètre ne compte pas.
QList<PièceEnFace> PiècesEnFace(const QList<TronçonMur>& tronçons, const TronçonMur& mien);

// La température d'une pièce telle que son enregistrement la garde (champ 5), lue comme sa
// boîte la lit ; rien quand la boîte la refuserait (vide, pas un nombre, hors de 0 à 30 °C).
std::optional<double> TempératureDeLaPièce(const QString& température);

// Les baies d'une partie de mur (`nombres`, type par type dans l'ordre de la grille) que
// compte chacune des pièces `enFace` : celles dont la marque est devant son tronçon, bornées
// à celles que la pièce compte sur ce morceau (`comptées`, type par type).
QList<QList<double>> BaiesEnFace(const QList<PièceEnFace>& enFace, double longueurMur, const QList<double>& nombres,
                                 const QList<double>& comptées);

namespace TextesPertes {
// La désignation d'une ligne de perte par une cloison de Tau 0 vers une pièce plus froide :
// « <désignation> vers la pièce « Chambre » à 18 °C ».
QString VersLaPièce(const QString& désignation, const QString& nom, const QString& température);
// Celle d'une ligne de perte par une cloison d'un Tau au-dessus de 0 en face d'une pièce qui
// n'est pas plus chaude : « <désignation>, Tau 0.80, vers la pièce « Cellier » à 12 °C ».
QString AvecTauVersLaPièce(const QString& désignation, const QString& tau, const QString& nom,
                           const QString& température);
// La ligne d'une cloison de Tau 0 sur la longueur `longueur` (« 4.00 ») de laquelle aucune
// pièce n'est en face : « Cloison n° 5, Tau 0, sans pièce en face sur 4.00 m : perte non
// comptée ».
QString LigneCloisonSansPièceEnFace(int mur, const QString& longueur);
// La même pour une paroi de l'un ou l'autre genre : « Mur n° 3, … » pour un mur extérieur.
QString LigneParoiSansPièceEnFace(bool extérieur, int mur, const QString& longueur);
// Une ligne de la feuille écrite par `LigneParoiSansPièceEnFace` ?
bool EstLigneSansPièceEnFace(const QString& désignation);
// La désignation de la ligne d'une cloison dont la pièce en face n'a pas de température lue.
QString LigneVoisineSansTempérature(const QString& désignation, const QString& nom);
// L'avertissement qui va avec : la cloison (le mur extérieur, `extérieur`) n° `mur`, la pièce
// et sa température gardée.
QString VoisineSansTempérature(int mur, const QString& nom, const QString& température, bool extérieur = false);
// Une ligne de la feuille écrite par `VersLaPièce` ou par `AvecTauVersLaPièce` ?
bool EstLigneVersUnePièce(const QString& désignation);
} // namespace TextesPertes

#pragma once
// Une cloison de Tau 0 sépare deux pièces chauffées : elle ne perd rien vers dehors, mais
// la plus chaude des deux perd vers la plus froide, U × surface × (Ti − Tvoisine), et ses
// portes de même. La pièce la plus chaude compte cette perte : une ligne par pièce en face
// d'elle, qui nomme cette pièce et sa température ; la surface est celle du tronçon de la
// cloison en face de cette pièce, moins ses baies (dont la marque est devant l'une et
// l'autre pièce, core/parois_pieces.h). La pièce la plus froide ne déduit pas ce qu'elle
// reçoit : sa perte est celle d'un jour où sa voisine ne serait pas chauffée, et rien ne
// lui manque. Deux pièces à la même température n'ont rien à se dire.
//
// Un Tau que la personne a donné à la cloison (au-dessus de 0 : vers un local non chauffé)
// reste le sien : la partie perd alors vers dehors, comme un mur.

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
// La désignation d'une ligne de perte par une cloison vers une pièce plus froide :
// « <désignation> vers la pièce « Chambre » à 18 °C ».
QString VersLaPièce(const QString& désignation, const QString& nom, const QString& température);
// La désignation de la ligne d'une cloison dont la pièce en face n'a pas de température lue.
QString LigneVoisineSansTempérature(const QString& désignation, const QString& nom);
// L'avertissement qui va avec : la cloison n° `mur`, la pièce et sa température gardée.
QString VoisineSansTempérature(int mur, const QString& nom, const QString& température);
// Une ligne de la feuille écrite par `VersLaPièce` ?
bool EstLigneVersUnePièce(const QString& désignation);
} // namespace TextesPertes

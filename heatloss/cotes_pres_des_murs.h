#pragma once
// Ce qui ne compte pas dans la perte d'une pièce faute de mur, dit au lieu d'être passé en
// silence, d'après le compte de ses côtés (core/compte_cotes.h), tiré du plan seul : un
// dessin rouvert dit ce que le geste qui l'a fait disait.
//
// - une pièce calculée dont une partie de côté n'est sur aucun mur ni le long d'une autre
//   pièce : la pièce, le côté, la longueur laissée de côté, les baies du mur en face dont
//   la marque est devant elle sans compter dans aucune pièce, et, quand un mur passe près
//   d'elle, son numéro, sa distance (ou qu'il traverse la pièce, ou qu'il s'arrête dans le
//   prolongement du côté) et comment y poser la pièce : ramener le mur n'est conseillé que
//   quand aucune autre pièce n'est posée sur lui ; un mur qui s'arrête avant la partie
//   s'étend, ou se remet à sa place s'il a été déplacé, et retracer la pièce n'y ferait
//   rien ; retracer la pièce avec l'aimant n'est conseillé que quand l'aimant ne la
//   reposerait pas au même endroit. Un mur qui ne compte dans aucune perte (une cloison de
//   Tau 0) ne fait pas taire la partie : il est nommé comme tel, et n'y change rien ;
// - une partie de côté sans mur le long d'une autre pièce, quand un mur passe en face d'elle
//   (la cloison qui les séparait, déplacée dans l'une des deux par un geste) : l'une et
//   l'autre pièce le disent ; sans mur en face, c'est la limite ouverte entre deux pièces,
//   que la ligne de la feuille nomme seule (heatloss/longueurs_une_fois.h) ;
// - un mur qui passe dans une pièce calculée sans en border un côté, une cloison quel que
//   soit son Tau (de Tau 0, sa perte vers une pièce plus froide en face manque aussi) ;
// - une pièce dont deux côtés se croisent, ou dont l'aire est nulle ;
// - une pièce sur aucun mur dont des côtés passent près des murs : ses côtés, leur distance
//   aux murs, et comment la tracer dessus ; une pièce dont la perte calculée vient d'être
//   oubliée, faute de mur.
//
// Une pièce qu'on vient de tracer n'a pas encore de nom : les textes la disent « la pièce
// qu'on vient de tracer ». Les textes sont redits tant qu'ils reviennent par le moteur des
// pertes (une fois par changement).

#include "core/compte_cotes.h"
#include "core/parois_pieces.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ModèlePlan;

// Ce qui sépare des côtés de leurs murs, unités du plan : de `de` à `à`.
struct ÉcartAuxMurs {
    double de = 0, à = 0;
};

// Le plus petit et le plus grand écart de côtés près des murs ; rien sans côté.
std::optional<ÉcartAuxMurs> ÉcartDesCôtés(const QList<CôtéPrèsDUnMur>& côtés);

// Le mur `mur` compte-t-il dans les pertes (une partie au moins d'une hauteur et d'un Tau
// au-dessus de 0) ?
using MurQuiCompte = std::function<bool(int mur)>;

// La pièce dont on parle : son indice, son nom (vide pour la pièce qu'on vient de tracer) et
// son contour.
struct PièceNommée {
    int indice = 0;
    QString nom;
    QList<QPointF> sommets;
};

// Les baies d'une partie d'un mur qui compte dans les pertes : leurs désignations et leurs
// nombres, dans l'ordre de la grille des baies (leurs marques réparties sur la longueur du
// mur, core/parois_pieces.h).
struct BaiesDUnePartie {
    QStringList désignations;
    QList<double> nombres;
};
using BaiesDuMur = std::function<QList<BaiesDUnePartie>(int mur)>;

// Ce que les avertissements savent des murs et des pièces du plan : si un mur compte vers
// l'extérieur (`compte`), s'il compte entre deux pièces (`compteEntrePièces` : une hauteur
// au-dessus de 0, de Tau 0 il perd vers la plus froide), ses baies, et le nom d'une pièce.
struct MursEtPièces {
    MurQuiCompte compte;
    MurQuiCompte compteEntrePièces;
    BaiesDuMur baies;
    std::function<QString(int pièce)> nom;
};

// Les avertissements de la pièce `pièce` (voir plus haut). `perteOubliée` : la perte
// calculée de la pièce vient d'être oubliée, aucun de ses côtés n'étant sur un mur.
// Le compte de ses côtés est celui de `comptes`, fait une fois par recalcul. Une partie de
// côté sans mur le long d'une autre pièce ne se dit que quand un mur passe en face d'elle :
// la cloison qui les séparait, déplacée dans l'une des deux ; sans mur en face, c'est la
// limite ouverte entre deux pièces, que sa ligne nomme dans la feuille.
QStringList AvertissementsCôtés(const ModèlePlan& plan, const ComptesCôtés& comptes, const PièceNommée& pièce,
                                const MursEtPièces& murs, bool perteOubliée);

namespace TextesPertes {
// « la pièce « Séjour » », ou « la pièce qu'on vient de tracer » sans nom.
QString LaPièce(const QString& nom);
// La même, en tête de phrase : « La pièce « Séjour » ».
QString LaPièceEnTête(const QString& nom);
// Une pièce sur aucun mur : sa perte ne se calcule pas, elle se tape. `près` : ses côtés
// passent près des murs sans être sur eux (tracée à côté, sans l'aimant), à cet écart ; le
// texte dit alors comment la tracer sur eux : avec l'aimant, ou sans lui quand un coin de
// ces côtés est au bout d'un autre mur, où l'aimant le reposerait (`coinAccrochéAilleurs`,
// core/compte_cotes.h).
QString PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près = std::nullopt,
                     bool coinAccrochéAilleurs = false);
// Une pièce sur aucun mur dont la perte calculée vient d'être oubliée.
QString PièceNonPlusSurUnMur(const QString& nom);
// Un mur près d'une partie hors mur, tel que le texte le nomme : son numéro, sa longueur
// écrite (« 6.00 »), son écart, s'il est dans le prolongement du côté, et si une autre
// pièce est posée sur lui ; s'il traverse la pièce ; ses baies dont la marque est devant la
// partie sans compter dans aucune pièce (« 1 × « Fenêtre … » ») ; s'il compte dans les
// pertes ; en face de la partie, si un coin du côté est au bout d'un autre mur, hors de sa
// droite (`MurPrèsDuCôté::coinAccrochéAilleurs`) ; dans le prolongement du côté, s'il est
// entre deux parties hors mur, qu'il touche l'une et l'autre.
struct MurNommé {
    int numéro = 0;
    QString longueur;
    ÉcartAuxMurs écart;
    bool prolongement = false;
    bool autrePièceDessus = false;
    bool traverse = false;
    QStringList baies = {};
    bool compte = true;
    bool coinAccrochéAilleurs = false;
    bool entreDeuxParties = false;
};
// Le côté `côté` (« le côté n° 3 (15.00 m, en bas) ») de la pièce n'est sur aucun mur sur
// `horsMur` (« 4.00 »), `murs` passant près de cette partie ; `leLongDe` : il y est le long
// de ces pièces (« la pièce « Séjour » »), sans mur entre elles, et seul le mur se ramène.
QString CôtéHorsMur(const QString& nom, const QString& côté, const QString& horsMur, const QList<MurNommé>& murs,
                    const QStringList& leLongDe = {});
// Le mur n° `mur` (de `longueurMur`) passe dans la pièce sur `dedans` sans en border un côté ;
// une cloison (`extérieur` faux) est dite quel que soit son Tau, et ce qu'il faut pour la
// ramener.
QString MurDansLaPièce(const QString& nom, int mur, const QString& longueurMur, const QString& dedans,
                       bool extérieur);
// Les côtés de la pièce se croisent, ou son aire est nulle.
QString ContourCroisé(const QString& nom);
QString ContourPlat(const QString& nom);
// Un côté d'une pièce nommé pour une personne : « le côté n° 3 (15.00 m, en bas) », la
// place du côté dans la pièce dite quand il est à peu près horizontal ou vertical.
QString NomDuCôté(const QList<QPointF>& sommets, int côté);
// Une longueur en unités du plan écrite en mètres comme la feuille les écrit (« 4.00 »).
QString EnMètres(double unités);
} // namespace TextesPertes

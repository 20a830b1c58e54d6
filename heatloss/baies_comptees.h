#pragma once
// Les baies que chaque pièce compte, relevées à chaque recalcul de toutes les pièces, et ce
// qu'un geste sur le plan en a fait passer d'une pièce à une autre.
//
// Une baie compte dans la pièce posée devant sa marque, et les marques d'un mur sont
// réparties sur sa longueur (core/parois_pieces.h) : un mur coupé, étendu, déplacé ou
// effacé, une pièce déplacée, font passer une baie d'une pièce à une autre, ou d'une pièce à
// aucune. Chaque pièce qui gagne ou perd une baie ainsi l'apprend, avec la baie et le mur.
//
// - Une pièce qu'on vient de tracer n'apprend rien : elle n'avait rien avant ; ses baies
//   sont dans sa feuille. Celle qui lui cède une baie (une marque posée juste où elles se
//   touchent compte dans celle d'avant, core/parois_pieces.h) n'apprend rien non plus :
//   tracer une pièce est un dessin ordinaire, chaque feuille dit où la baie compte, rien ne
//   manque. De même pour la pièce à qui une pièce effacée rend une baie. Seul ce que le
//   geste fait passer d'une autre façon (vers une autre pièce, ou devant aucune) se dit.
// - Une pièce qui ne longe plus un mur (il s'est éloigné d'elle, ou il est effacé) n'en
//   apprend rien ici : son côté laissé sans mur le dit, avec les baies devant lui ; ni celle
//   qui le longe de nouveau. Seul ce qui passe d'une pièce à une autre se dit toujours.
// - Un mur qu'on a changé dans son dialogue (ses baies, leur nombre, leur type ; son type de
//   paroi, son Tau) a été changé en connaissance de cause : ce qui en passe d'une pièce à
//   l'autre ne se dit pas. Une cloison de Tau 0 changée en mur en blocs garde ses baies là
//   où elles comptaient (dans la plus chaude des deux pièces) : rien n'a passé.
// - Les pièces et les murs se reconnaissent d'un recalcul à l'autre par leur indice, suivi
//   au journal du plan : un objet effacé avant eux (« Gommer ») les renumérote sans qu'ils
//   aient changé. Quand le journal ne le sait plus, rien ne se dit.

#include "core/enregistrement_paroi.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

class ModèlePlan;

// Les baies d'un mur, ou celles qu'une pièce compte sur un mur : type par type (la
// désignation de la grille des baies), leur nombre.
using BaiesParType = QMap<QString, double>;

struct RelevéBaies {
    struct Pièce {
        QString nom;
        // Chaque mur que la pièce longe → les baies qu'elle en compte (aucune, peut-être).
        QMap<int, BaiesParType> parMur;
        QString total; // sa perte, telle que sa feuille l'écrit
        QString température; // sa température, telle que son enregistrement la garde
        // Les cloisons de Tau 0 par lesquelles elle perd vers une pièce plus froide : le mur,
        // la pièce en face.
        QList<std::pair<int, int>> versPièces;
    };
    // Un mur lu par le recalcul : ses parties, dont les baies ne se comptent que pour les
    // murs dont une pièce a gagné ou perdu des baies.
    struct Mur {
        double longueur = 0; // unités du plan
        std::optional<QList<PartieParoi>> parties;
    };
    bool fait = false;
    int colonnesBaies = 2; // la largeur de la grille des baies des parties
    quint64 révision = 0; // la révision du journal des types du plan au relevé
    QMap<int, Pièce> pièces;
    QMap<int, Mur> murs;
};

// Les types de baies d'une partie de mur, dans l'ordre de sa grille des baies (de
// `colonnesBaies` colonnes), et leurs nombres (ceux au-dessus de 0).
void BaiesDeLaPartie(const PartieParoi& partie, int colonnesBaies, QStringList& désignations, QList<double>& nombres);
// Toutes les baies d'un mur, ses parties ensemble.
BaiesParType BaiesDesParties(const QList<PartieParoi>& parties, int colonnesBaies);

// Les nouveaux indices des objets d'un relevé fait à la révision `révision` du journal des
// types du plan : l'ancien indice → le nouveau, −1 quand l'objet a été effacé. Rien quand
// le journal ne garde plus ce qui s'est passé depuis (le relevé ne se compare pas).
std::optional<std::function<int(int)>> NouveauxIndices(const ModèlePlan& plan, quint64 révision);

// Ce que les pièces de `après` ont gagné et perdu de baies depuis `avant`, dit pièce par
// pièce (les gains puis les pertes, dans l'ordre des pièces). `indice` : l'indice nouveau
// d'un objet d'`avant` (`NouveauxIndices`).
QStringList BaiesPassées(const RelevéBaies& avant, const RelevéBaies& après, const std::function<int(int)>& indice);

// Les pièces de `après` qui perdaient, par une cloison de Tau 0, vers une pièce d'`avant`
// effacée depuis, et dont cette cloison n'a plus de pièce en face : sa perte ne compte plus,
// ce qui se dit, pièce par pièce. `extérieur` dit si un mur (indice nouveau) est un mur
// extérieur. `nommées`, quand il est donné, reçoit les pièces (indices nouveaux) dont le texte
// dit la perte d'avant et celle de maintenant.
QStringList PiècesEnFaceEffacées(const RelevéBaies& avant, const RelevéBaies& après,
                                 const std::function<int(int)>& indice, const std::function<bool(int)>& extérieur,
                                 QSet<int>* nommées = nullptr);

namespace TextesPertes {
// La pièce `nom` ne compte plus la perte des parois `parois` (« la cloison n° 7 (5.00 m) »),
// de Tau 0, vers la pièce `effacée` ; sa perte passe de `avant` à `après` (vides : non
// dites).
QString PièceEnFaceEffacée(const QString& nom, const QStringList& parois, const QString& effacée,
                           const QString& avant, const QString& après);
// « 1 × « Fenêtre PVC … » » : un nombre de baies d'un type.
QString NombreDeBaies(double nombre, const QString& désignation);
// Le mur `mur` tel que les textes disent d'où viennent des baies : « du mur n° 3 (3.00 m) ».
QString DuMur(int mur, const QString& longueur);
// La pièce `nom` compte maintenant `baies` (« 1 × « … » », `nombre` en tout) `mur`
// (« du mur n° 3 (3.00 m) ») : leur marque est venue devant elle ; elles comptaient avant
// dans `avant` (« la pièce « Garage » » ; vide : devant aucune pièce).
QString BaiesGagnées(const QString& nom, const QStringList& baies, double nombre, const QString& mur,
                     const QStringList& avant);
// La pièce `nom` ne compte plus `baies` `mur` (« du mur n° 3 (3.00 m) »), dont la marque n'est plus devant elle ;
// elles comptent maintenant dans `après` (vide : devant aucune pièce, nulle part).
QString BaiesPerdues(const QString& nom, const QStringList& baies, double nombre, const QString& mur,
                     const QStringList& après);
} // namespace TextesPertes

#pragma once
// Les valeurs d'une pièce que lit et écrit le calcul des déperditions : celles que montre
// le dialogue des pièces pendant qu'on travaille sur une pièce. Le dialogue s'y lie ; le
// calcul les reçoit en paramètre et y écrit la perte de la pièce et le débit d'air. Hors du
// dialogue (recalcul de toutes les pièces après la fermeture d'une paroi), chaque pièce
// prend les siennes de ses enregistrements (`ValeursPièceDuPlan`).
//
// Ce sont des textes, tels qu'une boîte les tient (« , » décimal et espaces insécables de
// groupement possibles).

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class IndexParois;
class ModèlePlan;
class RecueilIndexé;

struct ValeursPièce {
    QString pasPose;           // pas de pose des tubes, m (« Text1(1) »)
    QString surface;           // surface de la pièce, m² (« Text1(4) »)
    QString volume;            // volume, m³ (« Text1(5) »)
    QString température;       // température ambiante, °C (« Text1(6) »)
    QString pertes;            // pertes de chaleur, W (« Text1(7) ») : écrit par le calcul
    QString catégoriePlancher; // entrée choisie de la liste des planchers (« Combo3(0) »)
    QString tauPlancher;       // coefficient Tau du plancher (« Text2 »)
    QString catégoriePlafond;  // entrée choisie de la liste des plafonds (« Combo3(1) »)
    QString tauPlafond;        // coefficient Tau du plafond (« Text3 »)
    QString pourcentagePonts;  // taux de ponts thermiques, % (« Text5 »)
    QString perméabilité;      // entrée choisie de la liste de perméabilité (« Combo4 »)
    QString ventilation;       // entrée choisie de la liste de ventilation (« Combo5 »)
    QString typePlancher;      // type de plancher chauffant (« Combo1 »)
    QString débitAir;          // air renouvelé, m³/h (« Text4 ») : réécrit par le calcul

    bool operator==(const ValeursPièce&) const = default;
};

// Entrées uniques des listes des planchers et des plafonds quand le projet n'en a aucun.
inline const QString AucunPlancher = QStringLiteral("Aucun plancher n'existe dans la bibliothèque");
inline const QString AucunPlafond = QStringLiteral("Aucun plafond n'existe dans la bibliothèque");

// Les listes du dialogue des pièces dont les enregistrements gardent la position.
struct ListesPièce {
    QStringList catégoriesPlancher;
    QStringList catégoriesPlafond;
    QStringList perméabilités;
    QStringList ventilations;
};

// Les quatre entrées de la liste de perméabilité, dans l'ordre des positions.
const QStringList& EntréesPerméabilité();
// Le niveau que nomme une entrée de la perméabilité (« Moyenne » pour « Perméabilité à
// l'air : Moyenne »), tel que la ligne « Perméabilité à l'air : » de la feuille des
// déperditions le montre sans répéter son libellé ; un texte qui n'est pas une entrée
// reste tel quel.
QString MotPerméabilité(const QString& entrée);

// Les valeurs d'une pièce d'après ses enregistrements, comme les met l'ouverture du
// dialogue des pièces : positions des listes (champs 10, 11, 15, 16 ; le plancher et le
// plafond pris par leur nom dans la première partie de leur composition, aucun quand la
// liste ne l'a pas, comme le dialogue les montre), Tau (12, 13, ou ceux de cette partie ;
// « 1.00 » sur un plancher sur terre-plein, « 0.00 » sur un plancher sur local chauffé),
// ponts thermiques (14), température (5), pas de pose (4) ; des données de pièce le type de
// plancher chauffant et le débit d'air gardé (même sans perte) ; la surface tirée du
// contour (« ###,##0.00 ») et le volume de la hauteur moyenne des murs sous ses côtés
// (« ##0.00 »). Rien pour un objet qui n'est pas une surface ou dont l'enregistrement ne se
// lit pas. `murs` reçoit vrai quand un côté au moins est sur un mur (sinon le volume reste
// vide et la perte est celle qu'on a tapée).
// `sommets` reçoit, quand il est donné, le contour lu (unités du plan).
std::optional<ValeursPièce> ValeursPièceDuPlan(const ModèlePlan& plan, int indice, const IndexParois& parois,
                                               const RecueilIndexé& recueil, const ListesPièce& listes,
                                               bool* murs = nullptr, QList<QPointF>* sommets = nullptr);

// Le volume d'une pièce (m³) tel que le programme le garde et le montre partout (le
// dialogue de la pièce, la feuille des déperditions, la grille des propriétés) : sa surface
// montrée par la hauteur moyenne de ses murs, « ##0.00 ».
QString TexteVolume(const QString& surface, double hauteur);

// Débit d'air mis en forme comme le dialogue le montre : « ###,##0 » à partir de 500,
// « ###,##0.00 » au-dessous (« , » lue comme « . », espaces insécables retirées). Un texte
// qui n'est pas un nombre est rendu tel quel (sans ses blancs autour) : il n'est pas 0.
QString DébitAirAffiché(const QString& texte);

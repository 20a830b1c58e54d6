#pragma once
// Les pièces du plan vues par le calcul des boucles : dans quelle pièce tombe un point du
// canevas (`PointDansSurface`), où un segment de tube coupe un côté (`IntersectionTronçons`),
// ce que dit l'enregistrement d'une pièce (`LocalCaractéristiques`) et son aire
// (`MesureSurface`).
//
// Une pièce est un objet de primitive « PolyLine » et de type « Surface » ; son contour est
// la suite des débuts de ses côtés. Les points et les contours se prennent sur le canevas
// (Zoom × (coordonnée + défilement)), en unités entières, la moitié vers le pair ; la règle
// pair-impair de core/region_polygone.h dit si un point est dedans. Quand deux pièces se
// recouvrent, la première dans l'ordre des objets l'emporte. Les contours sont lus une fois,
// à la construction.
//
// Une pièce est elle-même, son objet du plan, jamais son nom : deux pièces du même nom (la
// liste des locaux propose « Chambre » pour chaque chambre) restent deux pièces, chacune
// avec ses tronçons, son bilan et sa ligne. Pour qu'on les distingue dans les feuilles, la
// récapitulation, les messages et le fichier de remise, chacune est nommée avec son rang
// parmi celles de ce nom, dans l'ordre où elles ont été tracées : « Chambre (1re de ce nom) »,
// « Chambre (2e de ce nom) » ; une pièce dont le nom n'est qu'à elle garde son nom seul.

#include "core/geometrie_plan.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>

class ModèlePlan;

// Champs de l'enregistrement de pièce que lit le calcul des boucles.
struct CaractéristiquesLocal {
    int NbCôtés = 0;          // champ 1
    QString CôtéSélection;    // 2
    QString PièceNom;         // 3, tel qu'on le montre (`NomMontré`)
    QString Pas;              // 4 : pas de pose, m, tel quel (« 0.20 »)
    QString Température;      // 5 : °C, tel quel
    QString sens1, sens2, sensX, sensY; // 6 à 9 (réservés)
    float PlancherTau = 0;    // 12
};

// L'enregistrement de la pièce `indice` ; rien pour l'indice 0, hors du plan, pour un
// enregistrement vide ou de moins de douze champs. Un champ 1 qui vaut 0 ne donne que
// `NbCôtés`.
std::optional<CaractéristiquesLocal> LocalCaractéristiques(const ModèlePlan& plan, int indice);

// Le texte des déperditions de la pièce (avant le premier « £ » de ses données) et son type
// de plancher chauffant (entre le troisième et le quatrième « £ »).
QString DéperditionsPièce(const ModèlePlan& plan, int indice);
QString TypePlancherPièce(const ModèlePlan& plan, int indice);

// Les pièces du plan dont le type de plancher chauffant est choisi, dans l'ordre des objets :
// celles que les boucles doivent chauffer.
QList<int> PiècesAuPlancherChauffant(const ModèlePlan& plan);

// Le nom de chaque pièce du plan tel que le calcul des boucles le montre (son nom, et son
// rang parmi les pièces du même nom quand elle en partage un), par objet.
QHash<int, QString> NomsDesPièces(const ModèlePlan& plan);

// Aire de la pièce en m² (formule du lacet sur son contour) ; ne dépend ni du zoom ni du
// défilement.
double MesureSurface(const ModèlePlan& plan, int indice);

// Croisement du segment 1 et du segment 2 fermés (extrémités comprises), en simple
// précision ; rien pour des segments parallèles ou qui ne se croisent pas.
std::optional<QPointF> IntersectionTronçons(QPointF a1, QPointF b1, QPointF a2, QPointF b2);

class LocauxPlan {
public:
    explicit LocauxPlan(const ModèlePlan& plan);

    const ModèlePlan& plan() const { return m_plan; }
    // La première pièce qui contient le point du canevas ; 0 quand aucune.
    int PointDansSurface(QPointF canevas) const;
    // La pièce dont un côté passe à moins d'une unité du canevas du point (un tube tracé sur
    // le contour d'une pièce, que la règle pair-impair laisse dehors sur ses côtés bas et
    // droit) : `préférée` quand elle en est, sinon la première ; 0 quand aucune.
    int PièceAuBord(QPointF canevas, int préférée = 0) const;
    // Les côtés de toutes les pièces sur le canevas (pour chercher où un tube les coupe).
    struct CôtéCanevas {
        QPointF a, b;
        QRectF boîte;
        int pièce = 0; // objet de la pièce
    };
    const QList<CôtéCanevas>& côtés() const { return m_côtés; }
    // Nom de la pièce tel que le calcul le montre (`NomsDesPièces`) ; vide quand son
    // enregistrement ne se lit pas.
    QString nom(int indice) const;
    // Nombre de pièces du plan.
    int nombre() const { return int(m_locaux.size()); }

private:
    struct Local {
        int indice = 0;
        QList<QPoint> sommets;
        QRect boîte;
    };
    const ModèlePlan& m_plan;
    QList<Local> m_locaux;
    QList<CôtéCanevas> m_côtés;
    QHash<int, QString> m_noms;
};

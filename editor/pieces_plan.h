#pragma once
// Les pièces du plan pour la recherche de la pièce sous un point : le contour de chaque
// surface (les débuts de ses côtés, unités du plan), relu seulement quand les tableaux
// du plan ont changé (même principe que la couche du plan : des copies partagées).
//
// Le test est celui d'une région polygonale en unités du canevas, sommets et point aux
// entiers les plus proches, règle pair-impair.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class ModèlePlan;
class Valeur;

class PiècesDuPlan {
public:
    // La surface (« PolyLine » de type « Surface ») dont le contour contient le point (x, y)
    // du canevas : la plus petite de celles qui le contiennent (une pièce tracée dans une
    // autre), la première dans l'ordre des indices de 1 à `IndiceObjetEnCours` entre deux
    // d'une même aire ; 0 quand aucune ne le contient.
    int pièceSous(const ModèlePlan& plan, double x, double y);

    // La surface k contient-elle le point (x, y) du canevas ? Faux pour un objet qui n'est
    // pas une surface.
    bool contient(const ModèlePlan& plan, int k, double x, double y);

private:
    struct Pièce {
        int indice = 0;
        QList<QPointF> sommets; // unités du plan
        QRectF boîte;           // unités du plan
        double aire = 0;        // du contour, unités du plan au carré
    };
    void relit(const ModèlePlan& plan);
    void relitSiChangé(const ModèlePlan& plan);
    bool contient(const ModèlePlan& plan, const Pièce& p, double x, double y) const;

    bool m_lu = false;
    QList<Valeur> m_x1, m_y1, m_primitive, m_type;
    QList<Pièce> m_pièces;
};

#pragma once
// La couche des hachures retenue : ce qu'on y a dessiné pour une pièce (la grille, les
// marges retracées pendant le tracé d'un tube, le plan par-dessus, la marque du côté
// d'alignement) reste valable tant que la demande, les distances d'installation, la
// copie de travail, le plan, la vue et la taille du canevas sont les mêmes : la pièce
// survolée se remontre alors à chaque mouvement sans être redessinée.

#include "core/distances_pose.h"
#include "editor/couche_plan.h"
#include "editor/redessin.h"

#include <QLineF>
#include <QString>

#include <optional>

class ModèlePlan;

// Ce qui se dessine sur la couche des hachures pour une pièce.
struct DemandeHachures {
    int pièce = 0;
    // La grille de pose (sous plancher chauffant, ou demandée par le dialogue des pièces).
    bool grille = false;
    // Les marges retracées par-dessus la grille (un tube se trace dans la pièce).
    bool margesSurLaGrille = false;
    // Le côté d'alignement marqué avant le plan (dialogue des pièces : le côté donné,
    // largeur 10), le plan redessiné par-dessus, puis le côté d'alignement de
    // l'enregistrement marqué (pièce trouvée sous plancher chauffant, largeur 6).
    int côtéMarquéAvantLePlan = 0;
    bool plan = false;
    bool marqueAprèsLePlan = false;
    // Le segment pointé sur le canevas, qui peut devenir le côté remis à la grille.
    std::optional<QLineF> pointé;

    bool operator==(const DemandeHachures& a) const
    {
        const auto mêmeSegment = [](const std::optional<QLineF>& p, const std::optional<QLineF>& q) {
            return p.has_value() == q.has_value()
                   && (!p || (p->x1() == q->x1() && p->y1() == q->y1() && p->x2() == q->x2() && p->y2() == q->y2()));
        };
        return pièce == a.pièce && grille == a.grille && margesSurLaGrille == a.margesSurLaGrille
               && côtéMarquéAvantLePlan == a.côtéMarquéAvantLePlan && plan == a.plan
               && marqueAprèsLePlan == a.marqueAprèsLePlan && mêmeSegment(pointé, a.pointé);
    }
};

class CoucheHachures {
public:
    bool àJour(const DemandeHachures& demande, const DistancesPose& distances, const ModèlePlan& plan,
               const ContexteRedessin& contexte, CurseurVue curseur, double largeur, double hauteur) const;
    void retient(const DemandeHachures& demande, const DistancesPose& distances, const ModèlePlan& plan,
                 const ContexteRedessin& contexte, CurseurVue curseur, double largeur, double hauteur);
    void oublie();

private:
    bool m_retenue = false;
    DemandeHachures m_demande;
    QString m_extérieure, m_intérieure;
    QString m_copieTravail;
    CurseurVue m_curseur = CurseurVue::Aucun;
    CouchePlan m_plan;
};

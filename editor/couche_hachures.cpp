/*
 * Tells whether the hatching drawn for a room can be shown again as it is, by comparing the
 * request, distances, cursor and working copy with those kept at the last drawing. The plan, view
 * and canvas size are left to an inner plan layer, retained and forgotten together with this one.
 */
#include "editor/couche_hachures.h"

#include "core/plan_model.h"

namespace {

QString CopieTravail(const ModèlePlan& plan)
{
    // The separators keep neighbouring values apart: without them, 1 then 23 would read the same
    // as 12 then 3.
    return plan.CourantX1.texte() + u'|' + plan.CourantY1.texte() + u'|' + plan.CourantX2.texte() + u'|'
           + plan.CourantY2.texte();
}

} // namespace

bool CoucheHachures::àJour(const DemandeHachures& demande, const DistancesPose& distances, const ModèlePlan& plan,
                           const ContexteRedessin& contexte, CurseurVue curseur, double largeur,
                           double hauteur) const
{
    return m_retenue && demande == m_demande && distances.extérieure == m_extérieure
           && distances.intérieure == m_intérieure && curseur == m_curseur && CopieTravail(plan) == m_copieTravail
           && m_plan.àJour(plan, contexte, largeur, hauteur);
}

void CoucheHachures::retient(const DemandeHachures& demande, const DistancesPose& distances,
                             const ModèlePlan& plan, const ContexteRedessin& contexte, CurseurVue curseur,
                             double largeur, double hauteur)
{
    m_demande = demande;
    m_extérieure = distances.extérieure;
    m_intérieure = distances.intérieure;
    m_curseur = curseur;
    m_copieTravail = CopieTravail(plan);
    m_plan.retient(plan, contexte, largeur, hauteur);
    m_retenue = true;
}

void CoucheHachures::oublie()
{
    m_retenue = false;
    m_plan.oublie();
}

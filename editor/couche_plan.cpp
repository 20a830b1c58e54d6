/*
 * Remembers what a plan layer was drawn from and tells whether it still holds. Small values are
 * compared one by one, while each per-object array is checked by whether it still shares its data
 * with the copy taken by the last retention. An array written since then has detached, so the
 * layer counts as stale.
 */
#include "editor/couche_plan.h"

#include "core/plan_model.h"

#include <type_traits>

CouchePlan::Vue CouchePlan::vueDe(const ModèlePlan& plan)
{
    return {plan.vue.Zoom(), plan.vue.DéfilementH, plan.vue.DéfilementV};
}

CouchePlan::Fond CouchePlan::fondDe(const ModèlePlan& plan)
{
    return {plan.CheminImageFond, plan.ImageFondX, plan.ImageFondY, double(plan.ImageFondLargeur),
            double(plan.ImageFondHauteur)};
}

CouchePlan::Contexte CouchePlan::contexteDe(const ModèlePlan& plan, const ContexteRedessin& contexte)
{
    Contexte c;
    c.indiceSauvegardé = contexte.IndiceEnCoursSauvegardé;
    c.plancherChauffant = contexte.PlancherChauffant;
    c.radiateur = contexte.Radiateur;
    // Outside this step the field stays 0, so selecting object 7 after object 4 does not make the
    // layer stale.
    if (contexte.EtapeDéplacement == 3 && contexte.ModeCopie == 0)
        c.objetDéplacé = plan.ObjetSélectionné;
    return c;
}

bool CouchePlan::àJour(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur,
                       double hauteur) const
{
    // Testing the retained flag first also protects the indexed reads below, since both lists of
    // copies are empty until something is retained.
    if (!m_retenue || largeur != m_largeur || hauteur != m_hauteur || !(vueDe(plan) == m_vue)
        || !(fondDe(plan) == m_fond) || !(contexteDe(plan, contexte) == m_contexte)
        || plan.communs.RayonCourbure != m_rayonCourbure)
        return false;
    // One index per value type: the fields must be visited in the same order as when retained, or
    // an array would be compared with another field's copy.
    qsizetype iv = 0, it = 0;
    bool pareil = true;
    PourChaqueChampObjet([&](const auto& champ) {
        if (!pareil)
            return;
        const auto& tableau = plan.*champ.tableau;
        if constexpr (std::is_same_v<std::decay_t<decltype(tableau)>, QList<Valeur>>)
            pareil = m_valeurs.at(iv++).isSharedWith(tableau);
        else
            pareil = m_textes.at(it++).isSharedWith(tableau);
    });
    return pareil;
}

void CouchePlan::retient(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur, double hauteur)
{
    // Emptied first, because copies left from an earlier call would shift every index.
    m_valeurs.clear();
    m_textes.clear();
    PourChaqueChampObjet([&](const auto& champ) {
        const auto& tableau = plan.*champ.tableau;
        if constexpr (std::is_same_v<std::decay_t<decltype(tableau)>, QList<Valeur>>)
            m_valeurs.append(tableau);
        else
            m_textes.append(tableau);
    });
    m_vue = vueDe(plan);
    m_fond = fondDe(plan);
    m_contexte = contexteDe(plan, contexte);
    m_rayonCourbure = plan.communs.RayonCourbure;
    m_largeur = largeur;
    m_hauteur = hauteur;
    m_retenue = true;
}

void CouchePlan::oublie()
{
    m_retenue = false;
    // Dropping the copies ends the sharing, so later writes to the plan need not duplicate an
    // array on their account.
    m_valeurs.clear();
    m_textes.clear();
}

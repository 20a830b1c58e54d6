#include "editor/couche_plan.h"

#include "core/plan_model.h"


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
    if (contexte.EtapeDéplacement == 3 && contexte.ModeCopie == 0)
        c.objetDéplacé = plan.ObjetSélectionné;
    return c;
}

bool CouchePlan::àJour(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur,
                       double hauteur) const
{
    if (!m_retenue || largeur != m_largeur || hauteur != m_hauteur || !(vueDe(plan) == m_vue)
        || !(fondDe(plan) == m_fond) || !(contexteDe(plan, contexte) == m_contexte)
        || plan.communs.RayonCourbure != m_rayonCourbure)
        return false;
    std::size_t i = 0;
    bool pareil = true;
    PourChaqueChampObjet([&](const auto& champ) {
        pareil = pareil && i < m_révisions.size() && (plan.*champ.tableau).journal().révision() == m_révisions[i];
        ++i;
    });
    return pareil;
}

void CouchePlan::retient(const ModèlePlan& plan, const ContexteRedessin& contexte, double largeur, double hauteur)
{
    m_révisions.clear();
    PourChaqueChampObjet([&](const auto& champ) { m_révisions.push_back((plan.*champ.tableau).journal().révision()); });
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
    m_révisions.clear();
}

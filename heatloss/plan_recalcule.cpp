#include "heatloss/plan_recalcule.h"

#include "core/plan_model.h"

#include <utility>

namespace {

// Les tableaux du plan dont les pertes des pièces dépendent, dans l'ordre des membres
// retenus.
constexpr std::array<TableauObjet<Valeur> ModèlePlan::*, 6> TableauxValeurs = {
    &ModèlePlan::ObjetX1, &ModèlePlan::ObjetY1,        &ModèlePlan::ObjetX2,
    &ModèlePlan::ObjetY2, &ModèlePlan::ObjetPrimitive, &ModèlePlan::ObjetType,
};
constexpr std::array<TableauObjet<QString> ModèlePlan::*, 6> TableauxTextes = {
    &ModèlePlan::ObjetFamille, &ModèlePlan::ObjetParoi, &ModèlePlan::ObjetPlancher,
    &ModèlePlan::ObjetPlafond, &ModèlePlan::ObjetBaies, &ModèlePlan::ObjetPièce,
};

// Les objets terminés (1 à `fin` − 1) du tableau sont-ils ceux qui ont été retenus ?
template <class T>
bool MêmesObjets(const TableauObjet<T>& tableau, const QList<T>& retenus, quint64 révision, int fin)
{
    if (tableau.journal().révision() == révision)
        return true;
    if (tableau.size() < fin || retenus.size() < fin)
        return false;
    for (int k = 1; k < fin; ++k)
        if (!(tableau.at(k) == retenus.at(k)))
            return false;
    return true;
}

// Les révisions des tableaux sont-elles toutes celles retenues ? Lues d'une traite, sans
// branche par tableau : c'est tout le travail d'une fin de geste qui n'a rien écrit.
template <std::size_t... I>
bool MêmesRévisions(const ModèlePlan& plan, const std::array<quint64, sizeof...(I)>& valeurs,
                    const std::array<quint64, sizeof...(I)>& textes, std::index_sequence<I...>)
{
    return ((unsigned((plan.*TableauxValeurs[I]).journal().révision() == valeurs[I]) & ...)
            & (unsigned((plan.*TableauxTextes[I]).journal().révision() == textes[I]) & ...))
        != 0;
}

} // namespace

void PlanRecalculé::retient(const ModèlePlan& plan)
{
    static_assert(TableauxValeurs.size() == NombreValeurs && TableauxTextes.size() == NombreTextes);
    m_retenu = true;
    m_indiceEnCours = plan.IndiceObjetEnCours();
    // Chaque tableau est lu en entier : le journal le sait, et l'écriture suivante d'un
    // élément, même celui qu'on vient d'écrire, lui donnera une révision nouvelle.
    for (std::size_t i = 0; i < NombreValeurs; ++i) {
        const TableauObjet<Valeur>& t = plan.*TableauxValeurs[i];
        t.journal().marqueLu();
        m_valeurs[i] = t.liste();
        m_révisionsValeurs[i] = t.journal().révision();
    }
    for (std::size_t i = 0; i < NombreTextes; ++i) {
        const TableauObjet<QString>& t = plan.*TableauxTextes[i];
        t.journal().marqueLu();
        m_textes[i] = t.liste();
        m_révisionsTextes[i] = t.journal().révision();
    }
}

bool PlanRecalculé::changé(const ModèlePlan& plan) const
{
    if (!m_retenu || plan.IndiceObjetEnCours() != m_indiceEnCours)
        return true;
    if (MêmesRévisions(plan, m_révisionsValeurs, m_révisionsTextes, std::make_index_sequence<NombreValeurs>()))
        return false;
    const int fin = m_indiceEnCours;
    for (std::size_t i = 0; i < NombreValeurs; ++i)
        if (!MêmesObjets(plan.*TableauxValeurs[i], m_valeurs[i], m_révisionsValeurs[i], fin))
            return true;
    for (std::size_t i = 0; i < NombreTextes; ++i)
        if (!MêmesObjets(plan.*TableauxTextes[i], m_textes[i], m_révisionsTextes[i], fin))
            return true;
    return false;
}

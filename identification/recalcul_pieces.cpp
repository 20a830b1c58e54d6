/*
 * Feeds the heat loss engine with the room dialogue's values and lists. The single-room path takes
 * two steps: prépare loads a room into the shared m_identification.pièce and selects it, then
 * recalculePièce works on whatever is held there. The all-rooms path passes only the lists and
 * does not need prépare.
 */
#include "identification/recalcul_pieces.h"

#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "identification/etude_identification.h"

RecalculPièces::RecalculPièces(ModèlePlan& plan, ÉtudeDéperditions& déperditions,
                               ÉtudeIdentification& identification, const Paramétrage& paramétrage,
                               Grille* propriétés, Messages& messages)
    : m_plan(plan)
    , m_déperditions(déperditions)
    , m_identification(identification)
    , m_paramétrage(paramétrage)
    , m_propriétés(propriétés)
    , m_messages(messages)
{
}

ListesPièce RecalculPièces::listes() const
{
    const ParoisDuProjet& p = m_déperditions.parois;
    return {p.catégoriesPlancher.entrées, p.catégoriesPlafond.entrées, m_identification.perméabilités.entrées,
            m_identification.ventilations.entrées};
}

MoteurDéperditions RecalculPièces::moteur() const
{
    // A new engine is built for each call, so none is kept as a member between two calculations.
    MoteurDéperditions m(m_plan, m_déperditions, m_paramétrage);
    m.brancheGrillePropriétés(m_propriétés);
    m.brancheMessages(&m_messages);
    return m;
}

bool RecalculPièces::prépare(int indice, bool* murs)
{
    const IndexParois parois(m_plan);
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    const std::optional<ValeursPièce> v = ValeursPièceDuPlan(m_plan, indice, parois, recueil, listes(), murs);
    // Leaves before the first write: a failed call keeps the previous room's values and selection.
    if (!v)
        return false;
    m_identification.pièce = *v;
    // La ligne 8 de la feuille porte la perméabilité de cette pièce, comme le dialogue des
    // pièces l'y met : la feuille montre les coefficients que son calcul prend.
    ÉcritPerméabilitéDansFeuille(m_déperditions.FeuilleDéperditions(), v->perméabilité);
    m_plan.ObjetSélectionné = qint16(indice);
    // recalculePièce receives no index, so the selection and working copy set here must match the
    // values stored above.
    m_plan.copieCourant(indice);
    return true;
}

BilanPièce RecalculPièces::recalculePièce()
{
    return moteur().LectureAnalyseSurface(m_identification.pièce);
}

QStringList RecalculPièces::recalculeToutesPièces()
{
    return moteur().recalculeToutesPièces(listes());
}

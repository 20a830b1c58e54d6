/*
 * Reads a room record in two stages: a plan under change, a bad index or an unreadable text yields
 * nothing, while an unusable side count yields a PièceLue still at its defaults.
 */
#include "identification/lecture_piece.h"

#include "core/contour_piece.h"
#include "core/conversion_entier.h"
#include "core/nombres.h"
#include "core/plan_model.h"

std::optional<PièceLue> LecturePièce(const ModèlePlan& plan, int k, const DistancesPose& distances)
{
    if (plan.drapeaux.EtatTraitement == 1 || k < 1 || k >= plan.nombreEmplacements())
        return std::nullopt;
    const QString& texte = plan.ObjetPièce.at(k);
    if (texte.isEmpty())
        return std::nullopt;
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(texte);
    if (!e)
        return std::nullopt;
    PièceLue lue;
    double n = 0;
    const std::optional<int> nombre = EstNombre(e->NombreCôtés, &n) ? EntierExact<int>(n) : std::nullopt;
    if (!nombre || *nombre < 1 || *nombre > 32767)
        return lue;
    lue.nombreCôtés = *nombre;
    lue.champs = *e;
    const QList<CôtéPièce> côtés = CôtésObjet(plan, k);
    // The list ends with exactly nombreCôtés entries: for 5 sides, 6 computed distances lose the
    // last one, and 4 leave the loop to fetch side 5 from the record.
    lue.distances = DistancesTubeParoiPièce(plan, texte, côtés, distances).mid(0, lue.nombreCôtés);
    // Les côtés que le contour n'a pas gardent ce que l'enregistrement porte.
    for (int i = int(lue.distances.size()) + 1; i <= lue.nombreCôtés; ++i)
        lue.distances.append(DistanceStockéeCôté(texte, i));
    return lue;
}

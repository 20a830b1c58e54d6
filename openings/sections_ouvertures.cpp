/*
 * Hands the sheet of chosen bridges to the writer as a formatted grid.
 */
#include "openings/sections_ouvertures.h"

#include "core/sections_dessin.h"
#include "openings/etude_ouvertures.h"

void ÉcritPontsChoisis(ÉcrivainDessin& e, const ÉtudeOuvertures& o)
{
    e.grilleFormatée(o.FeuillePontsChoisis, false);
}

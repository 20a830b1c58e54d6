/*
 * Cuts the commune and the numbers of the diagram's site out of two sheet texts, or gives nothing
 * without a position.
 */
#include "sunpath/site_diagramme.h"

#include "core/nombres.h"
#include "heatloss/site.h"

std::optional<SiteDiagramme> CoupeSite(const QString& altitude, const QString& donnéesSite)
{
    const qsizetype p1 = donnéesSite.indexOf(u';');
    // A missing separator gives −1, which carries through to p3, so one test covers all three.
    const qsizetype p2 = p1 < 0 ? -1 : donnéesSite.indexOf(u';', p1 + 1);
    const qsizetype p3 = p2 < 0 ? -1 : donnéesSite.indexOf(u';', p2 + 1);
    if (p3 < 0 || !PositionDonnée(CoupeDonnéesSite(donnéesSite)))
        return std::nullopt;
    SiteDiagramme site;
    site.commune = donnéesSite.left(p1);
    site.altitude = ValeurNumérique(altitude);
    site.longitude = ValeurNumérique(donnéesSite.mid(p2 + 1));
    site.latitude = ValeurNumérique(donnéesSite.mid(p3 + 1));
    return site;
}

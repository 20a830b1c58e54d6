#include "core/place_fenetre.h"

#include <algorithm>
#include <array>
#include <limits>

namespace PlacementFenêtre {

QPoint DansZone(QRect cadre, QRect zone)
{
    int x = cadre.x();
    int y = cadre.y();
    // D'abord le bord droit et le bas, puis le gauche et le haut : le coin haut gauche
    // l'emporte quand le cadre est plus grand que la zone.
    x = std::min(x, zone.x() + zone.width() - cadre.width());
    y = std::min(y, zone.y() + zone.height() - cadre.height());
    x = std::max(x, zone.x());
    y = std::max(y, zone.y());
    return {x, y};
}

QSize TailleDansZone(QSize contenu, QMargins cadre, QRect zone)
{
    const QSize place = zone.size().shrunkBy(cadre);
    return contenu.boundedTo(place.expandedTo(QSize(1, 1)));
}

QPoint AuCentre(QSize cadre, QRect zone)
{
    const QPoint coin(zone.x() + (zone.width() - cadre.width()) / 2, zone.y() + (zone.height() - cadre.height()) / 2);
    return DansZone(QRect(coin, cadre), zone);
}

namespace {

qint64 Recouvrement(QRect a, QRect b)
{
    const QRect commun = a.intersected(b);
    return commun.isEmpty() ? 0 : qint64(commun.width()) * commun.height();
}

} // namespace

QPoint ÀCôté(QSize cadre, QRect àLaisserVoir, QRect zone, std::optional<QPoint> précédente)
{
    // Ce qu'il faut laisser voir, élargi de l'écart : la fenêtre ne le touche pas.
    const QRect évité = àLaisserVoir.normalized().adjusted(-Écart, -Écart, Écart, Écart);
    if (précédente) {
        const QPoint gardée = DansZone(QRect(*précédente, cadre), zone);
        if (!QRect(gardée, cadre).intersects(évité))
            return gardée;
    }
    const int milieuX = évité.center().x() - cadre.width() / 2;
    const int milieuY = évité.center().y() - cadre.height() / 2;
    const std::array<QPoint, 4> places = {
        QPoint(évité.right() + 1, milieuY),               // à droite
        QPoint(évité.left() - cadre.width(), milieuY),    // à gauche
        QPoint(milieuX, évité.bottom() + 1),              // dessous
        QPoint(milieuX, évité.top() - cadre.height()),    // dessus
    };
    QPoint meilleure;
    qint64 moindre = std::numeric_limits<qint64>::max();
    for (const QPoint& p : places) {
        const QPoint dans = DansZone(QRect(p, cadre), zone);
        const qint64 couvert = Recouvrement(QRect(dans, cadre), évité);
        if (couvert == 0)
            return dans;
        if (couvert < moindre) {
            moindre = couvert;
            meilleure = dans;
        }
    }
    return meilleure;
}

} // namespace PlacementFenêtre

/*
 * Turns a canvas cursor number into a QCursor, either a standard Qt shape or a figure painted on a
 * transparent pixmap, with the active point at the centre of the lens or square.
 */
#include "editor/ui/curseurs_qt.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Toile()
{
    QPixmap p(32, 32);
    // A new QPixmap holds undefined pixels, so it must be cleared before painting.
    p.fill(Qt::transparent);
    return p;
}

QCursor Loupe(bool plus)
{
    QPixmap p = Toile();
    {
        // The inner block ends the painter before the pixmap is handed to QCursor.
        QPainter peintre(&p);
        peintre.setRenderHint(QPainter::Antialiasing);
        // Un contour blanc sous le trait noir : la loupe se voit sur tous les fonds.
        for (const auto& [couleur, largeur] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
            peintre.setPen(QPen(couleur, largeur));
            peintre.drawEllipse(QPointF(14, 12), 8, 8);
            peintre.drawLine(QPointF(20, 18), QPointF(29, 27));
            peintre.drawLine(QPointF(10, 12), QPointF(18, 12));
            if (plus)
                peintre.drawLine(QPointF(14, 8), QPointF(14, 16));
        }
    }
    return QCursor(p, 14, 12);
}

QCursor CarréDePrise()
{
    QPixmap p = Toile();
    {
        QPainter peintre(&p);
        peintre.setPen(QPen(Qt::white, 3));
        peintre.drawRect(7, 5, 18, 18);
        peintre.setPen(QPen(Qt::black, 1));
        peintre.drawRect(7, 5, 18, 18);
    }
    // Centre of the square: 7 + 18 / 2 = 16 and 5 + 18 / 2 = 14.
    return QCursor(p, 16, 14);
}

} // namespace

QCursor CurseurDuCanevas(int numéro)
{
    switch (numéro) {
    case 102:
        return Loupe(true);
    case 103:
        return Loupe(false);
    case 105:
        return CarréDePrise();
    case 106:
        return QCursor(Qt::OpenHandCursor);
    default:
        return QCursor(Qt::CrossCursor);
    }
}

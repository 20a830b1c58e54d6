/*
 * Blends a line edit's placeholder colour over its background, passes the result through
 * CouleurLisible, and stores it in that box's palette.
 */
#include "core/ui/invite_lisible.h"

#include "core/contraste.h"
#include "core/ui/couleur_qt.h"

#include <QLineEdit>
#include <QPalette>

#include <cmath>

void RendInviteLisible(QLineEdit& boîte)
{
    QPalette palette = boîte.palette();
    const QColor fond = palette.color(QPalette::Base);
    const QColor invite = palette.color(QPalette::PlaceholderText);
    // L'invite telle qu'elle se peint : sa couleur posée sur le fond selon son opacité.
    const double a = invite.alphaF();
    // At opacity 0.5, a channel of 0 over 255 gives lround(127.5) = 128.
    const auto posée = [a](int c, int f) { return int(std::lround(c * a + f * (1 - a))); };
    const Couleur vue =
        RVB(posée(invite.red(), fond.red()), posée(invite.green(), fond.green()), posée(invite.blue(), fond.blue()));
    // QColor::rgb() carries alpha in its top byte; the mask keeps only red, green and blue.
    palette.setColor(QPalette::PlaceholderText, CouleurQt(CouleurLisible(vue, fond.rgb() & 0xFFFFFFu)));
    boîte.setPalette(palette);
}

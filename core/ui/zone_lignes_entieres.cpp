/*
 * Sizes a text box from what surrounds its text, the rounding down of an integer division giving
 * the line count.
 */
#include "core/ui/zone_lignes_entieres.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

void HauteurÀLignesEntières(QPlainTextEdit* zone, int hauteur)
{
    const int cadre = 2 * zone->frameWidth();
    const int marge = int(std::ceil(zone->document()->documentMargin()));
    const int ligne = int(std::ceil(QFontMetricsF(zone->font()).height()));
    // With 100 px, frame 2, margin 4 and lines of 17: 94 / 17 gives 5, so 91 px.
    const int lignes = std::max(1, (hauteur - cadre - marge) / ligne);
    zone->setFixedHeight(cadre + marge + lignes * ligne);
}

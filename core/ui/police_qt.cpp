#include "core/ui/police_qt.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Hauteur des caractères quand la police logique n'en demande aucune.
constexpr int HauteurParDéfaut = 13;

} // namespace

QFont PoliceQt(const PoliceLogique& police)
{
    QFont f(police.nom.isEmpty() ? QStringLiteral("MS Sans Serif") : police.nom);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(police.hauteur == 0 ? HauteurParDéfaut : std::max(1, std::abs(police.hauteur)));
    if (police.hauteur > 0) {
        // Hauteur de cellule : la taille des caractères se déduit de la proportion de la police.
        const QFontMetricsF m(f);
        const double cellule = m.ascent() + m.descent();
        if (cellule > 0)
            f.setPixelSize(std::max(1, int(std::lround(police.hauteur * f.pixelSize() / cellule))));
    }
    const int poids = police.poids <= 0 ? 400 : std::clamp(police.poids, 1, 1000);
    f.setWeight(QFont::Weight(poids));
    f.setItalic(police.italique);
    f.setUnderline(police.souligné);
    f.setStrikeOut(police.barré);
    if (police.largeur > 0) {
        // Largeur moyenne des caractères imposée : la police s'étire en proportion.
        const double moyenne = QFontMetricsF(f).averageCharWidth();
        if (moyenne > 0)
            f.setStretch(std::clamp(int(std::lround(police.largeur * 100.0 / moyenne)), 1, 4000));
    }
    return f;
}

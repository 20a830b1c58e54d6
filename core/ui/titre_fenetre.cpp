#include "core/ui/titre_fenetre.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

// L'icône de la fenêtre, ses boutons (fermer, et au plus réduire et agrandir) et les
// marges de la barre.
constexpr int PlaceIcôneEtBoutons = 150;

} // namespace

int LargeurTitreEntier(const QWidget& fenêtre)
{
    QFont police = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    police.setBold(true);
    police.setPointSizeF(std::max(10.0, police.pointSizeF()));
    return QFontMetrics(police).horizontalAdvance(fenêtre.windowTitle().trimmed()) + PlaceIcôneEtBoutons;
}

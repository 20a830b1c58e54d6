#include "core/ui/infobulle_element_coupe.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Le texte de l'élément est-il plus large que la place que la vue lui donne, dans la
// partie visible de la vue ?
bool texteCoupé(const QAbstractItemView& vue, const QModelIndex& élément)
{
    if (élément.data(Qt::DisplayRole).toString().isEmpty())
        return false;
    const QRect place = vue.visualRect(élément);
    const int visible = std::min(place.right(), vue.viewport()->rect().right()) - place.left() + 1;
    return vue.sizeHintForIndex(élément).width() > visible;
}

// Filtre de la zone d'affichage de la vue : l'infobulle d'un élément coupé.
class InfobulleTexteCoupé : public QObject {
public:
    explicit InfobulleTexteCoupé(QAbstractItemView& vue)
        : QObject(&vue), m_vue(vue)
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != m_vue.viewport() || e->type() != QEvent::ToolTip)
            return false;
        const auto* aide = static_cast<QHelpEvent*>(e);
        const QModelIndex élément = m_vue.indexAt(aide->pos());
        if (!élément.isValid() || !texteCoupé(m_vue, élément))
            return false;
        QToolTip::showText(aide->globalPos(), élément.data(Qt::DisplayRole).toString(), m_vue.viewport(),
                           m_vue.visualRect(élément).intersected(m_vue.viewport()->rect()));
        return true;
    }

private:
    QAbstractItemView& m_vue;
};

} // namespace

void MontreTextesCoupésEnInfobulle(QAbstractItemView& vue)
{
    vue.setTextElideMode(Qt::ElideRight);
    vue.viewport()->installEventFilter(new InfobulleTexteCoupé(vue));
}


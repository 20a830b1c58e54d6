#include "core/ui/infobulle_element_coupe.h"

#include "core/ui/elements_entiers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

// Les textes des autres éléments du même parent, dans la même colonne.
QStringList frèresDe(const QModelIndex& élément)
{
    QStringList frères;
    const QAbstractItemModel* modèle = élément.model();
    if (!modèle)
        return frères;
    const QModelIndex parent = élément.parent();
    const int lignes = modèle->rowCount(parent);
    for (int r = 0; r < lignes; ++r)
        if (r != élément.row())
            frères << modèle->index(r, élément.column(), parent).data(Qt::DisplayRole).toString();
    return frères;
}

// L'élément tel qu'il se montre : dans une vue qui ne défile pas en largeur (une liste),
// il s'arrête au bord de la zone d'affichage.
QStyleOptionViewItem partieVisible(QStyleOptionViewItem option)
{
    if (const auto* vue = qobject_cast<const QAbstractItemView*>(option.widget);
        vue && vue->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        option.rect.setRight(std::min(option.rect.right(), vue->viewport()->width() - 1));
    return option;
}

// La place (pixels) où le style écrit le texte de l'élément décrit par `option`.
int placeTexte(const QStyleOptionViewItem& option)
{
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &option, w);
    // Le style écrit le texte à une marge de chaque bord de sa place.
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    return place.width() - 2 * marge;
}

// L'option d'un élément comme la vue la donne à son délégué pour le dessiner.
QStyleOptionViewItem optionDeLaVue(const QAbstractItemView& vue, const QModelIndex& élément)
{
    QStyleOptionViewItem option;
    option.initFrom(&vue);
    option.widget = &vue;
    option.font = vue.font();
    option.fontMetrics = vue.fontMetrics();
    option.rect = vue.visualRect(élément);
    option.textElideMode = vue.textElideMode();
    const int côté = vue.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &vue);
    option.decorationSize = vue.iconSize().isValid() ? vue.iconSize() : QSize(côté, côté);
    return option;
}

// Le délégué des vues dont les textes coupés restent lisibles et distincts.
class DéléguéTexteLisible : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& élément) const override
    {
        QStyleOptionViewItem opt = partieVisible(option);
        initStyleOption(&opt, élément);
        if (opt.features & QStyleOptionViewItem::HasDisplay)
            opt.text = texteÉcrit(opt, élément);
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, peintre, w);
    }

    QString texteMontré(const QAbstractItemView& vue, const QModelIndex& élément) const
    {
        QStyleOptionViewItem opt = partieVisible(optionDeLaVue(vue, élément));
        initStyleOption(&opt, élément);
        return texteÉcrit(opt, élément);
    }

private:
    static QString texteÉcrit(const QStyleOptionViewItem& opt, const QModelIndex& élément)
    {
        const int place = placeTexte(opt);
        // Les frères ne sont lus que pour un texte à couper.
        if (TexteTient(opt.text, opt.fontMetrics, place))
            return opt.text;
        return TexteCoupéDistinct(opt.text, frèresDe(élément), opt.fontMetrics, place);
    }
};

// Le texte montré par une vue sans ce délégué : coupé par le style selon le mode de la vue.
QString texteMontréParLeStyle(const QAbstractItemView& vue, const QModelIndex& élément)
{
    QStyleOptionViewItem opt = optionDeLaVue(vue, élément);
    opt.text = élément.data(Qt::DisplayRole).toString();
    const QVariant police = élément.data(Qt::FontRole);
    if (police.isValid())
        opt.font = police.value<QFont>();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.features |= QStyleOptionViewItem::HasDisplay;
    if (const QVariant coche = élément.data(Qt::CheckStateRole); coche.isValid()) {
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        opt.checkState = coche.value<Qt::CheckState>();
    }
    if (élément.data(Qt::DecorationRole).isValid())
        opt.features |= QStyleOptionViewItem::HasDecoration;
    const int place = placeTexte(opt);
    if (TexteTient(opt.text, opt.fontMetrics, place))
        return opt.text;
    return opt.fontMetrics.elidedText(opt.text, vue.textElideMode(), place);
}

// Le texte de l'élément est-il coupé, ou sort-il de la partie visible de la vue ?
bool texteCoupé(const QAbstractItemView& vue, const QModelIndex& élément)
{
    const QString texte = élément.data(Qt::DisplayRole).toString();
    if (texte.isEmpty())
        return false;
    if (TexteMontréÉlément(vue, élément) != texte)
        return true;
    const QRect place = vue.visualRect(élément);
    const int visible = std::min(place.right(), vue.viewport()->rect().right()) - place.left() + 1;
    return vue.sizeHintForIndex(élément).width() > visible;
}

// Filtre de la zone d'affichage d'une vue : l'infobulle d'un élément coupé. Il est
// l'enfant de la zone, qu'il ne survit donc jamais, et ne lit rien d'autre que le genre
// d'un événement qui n'est pas une demande d'infobulle : la zone et sa vue, pendant leur
// destruction, lui envoient encore des événements alors qu'elles ne sont plus des vues.
class InfobulleTexteCoupé : public QObject {
public:
    explicit InfobulleTexteCoupé(QWidget& zone) : QObject(&zone) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        auto* zone = qobject_cast<QWidget*>(objet);
        const auto* vue = zone ? qobject_cast<const QAbstractItemView*>(zone->parentWidget()) : nullptr;
        if (!vue || vue->viewport() != zone)
            return false;
        const auto* aide = static_cast<QHelpEvent*>(e);
        const QModelIndex élément = vue->indexAt(aide->pos());
        if (!élément.isValid() || !texteCoupé(*vue, élément))
            return false;
        QToolTip::showText(aide->globalPos(), élément.data(Qt::DisplayRole).toString(), zone,
                           vue->visualRect(élément).intersected(zone->rect()));
        return true;
    }
};

} // namespace

QString TexteMontréÉlément(const QAbstractItemView& vue, const QModelIndex& élément)
{
    // Un arbre qui écrit ses éléments entiers les passe à la ligne, sans les couper.
    if (ÉcritÉlémentsEntiers(vue))
        return élément.data(Qt::DisplayRole).toString();
    if (const auto* délégué = dynamic_cast<const DéléguéTexteLisible*>(vue.itemDelegateForIndex(élément)))
        return délégué->texteMontré(vue, élément);
    return texteMontréParLeStyle(vue, élément);
}

void MontreTextesCoupésEnInfobulle(QAbstractItemView& vue)
{
    // Une liste se coupe au bord de sa zone au lieu de défiler en largeur.
    if (qobject_cast<QListView*>(&vue))
        vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setItemDelegate(new DéléguéTexteLisible(&vue));
    MontreEnInfobulleLesTextesCoupés(vue);
}

void MontreEnInfobulleLesTextesCoupés(QAbstractItemView& vue)
{
    QWidget* zone = vue.viewport();
    zone->installEventFilter(new InfobulleTexteCoupé(*zone));
}

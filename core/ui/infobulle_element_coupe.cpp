#include "core/ui/infobulle_element_coupe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

const QChar Points(0x2026);

// Ce que deux textes ont en commun à leur début et à leur fin (en caractères).
qsizetype débutCommun(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

qsizetype finCommune(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(a.size() - 1 - i) == b.at(b.size() - 1 - i))
        ++i;
    return i;
}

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
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, élément);
        if (opt.features & QStyleOptionViewItem::HasDisplay)
            opt.text = texteÉcrit(opt, élément);
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, peintre, w);
    }

    QString texteMontré(const QAbstractItemView& vue, const QModelIndex& élément) const
    {
        QStyleOptionViewItem opt = optionDeLaVue(vue, élément);
        initStyleOption(&opt, élément);
        return texteÉcrit(opt, élément);
    }

private:
    static QString texteÉcrit(const QStyleOptionViewItem& opt, const QModelIndex& élément)
    {
        const int place = placeTexte(opt);
        // Les frères ne sont lus que pour un texte à couper.
        if (opt.fontMetrics.horizontalAdvance(opt.text) <= place)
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
    if (opt.fontMetrics.horizontalAdvance(opt.text) <= place)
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

QString TexteCoupéDistinct(const QString& texte, const QStringList& frères, const QFontMetrics& mesure, int largeur)
{
    if (mesure.horizontalAdvance(texte) <= largeur)
        return texte;
    const int place = largeur - mesure.horizontalAdvance(Points);
    const qsizetype n = texte.size();
    if (place <= 0 || n < 2)
        return mesure.elidedText(texte, Qt::ElideRight, largeur);

    // Un frère s'écrirait comme le texte coupé à (début, fin) s'il commence par ce début,
    // finit par cette fin et est assez long pour être coupé entre les deux.
    struct Commun {
        qsizetype début, fin, taille;
    };
    QList<Commun> communs;
    for (const QString& frère : frères)
        if (frère != texte)
            communs.append({débutCommun(texte, frère), finCommune(texte, frère), frère.size()});

    // Largeurs des débuts et des fins du texte, en pixels.
    QList<int> largeurDébut(n + 1), largeurFin(n + 1);
    for (qsizetype i = 0; i <= n; ++i) {
        largeurDébut[i] = mesure.horizontalAdvance(texte.left(i));
        largeurFin[i] = mesure.horizontalAdvance(texte.right(i));
    }
    const auto coupeSurrogat = [&texte](qsizetype position) {
        return position > 0 && position < texte.size() && texte.at(position).isLowSurrogate();
    };

    struct Coupure {
        qsizetype début, fin;
        int écart;
    };
    std::optional<Coupure> distincte, équilibrée;
    for (qsizetype fin = 0; fin < n; ++fin) {
        if (largeurFin[fin] > place)
            break;
        if (coupeSurrogat(n - fin))
            continue;
        // Le plus long début qui tient avec cette fin, sans rejoindre la fin.
        qsizetype début = 0;
        while (début + 1 + fin < n && largeurDébut[début + 1] + largeurFin[fin] <= place)
            ++début;
        // Les largeurs des morceaux ne s'additionnent pas au pixel près : le texte écrit
        // tient dans sa place.
        while (début >= 1
               && (coupeSurrogat(début)
                   || mesure.horizontalAdvance(texte.left(début) + Points + texte.right(fin)) > largeur))
            --début;
        if (début < 1)
            break;
        const int écart = std::abs(2 * largeurFin[fin] - place);
        const Coupure c{début, fin, écart};
        if (!équilibrée || écart < équilibrée->écart)
            équilibrée = c;
        const bool àPart = std::all_of(communs.cbegin(), communs.cend(), [&](const Commun& f) {
            return début > f.début || fin > f.fin || début + fin >= f.taille;
        });
        if (àPart && (!distincte || écart < distincte->écart))
            distincte = c;
    }
    const std::optional<Coupure>& choisie = distincte ? distincte : équilibrée;
    if (!choisie)
        return mesure.elidedText(texte, Qt::ElideRight, largeur);
    return texte.left(choisie->début) + Points + texte.right(choisie->fin);
}

QString TexteMontréÉlément(const QAbstractItemView& vue, const QModelIndex& élément)
{
    if (const auto* délégué = dynamic_cast<const DéléguéTexteLisible*>(vue.itemDelegateForIndex(élément)))
        return délégué->texteMontré(vue, élément);
    return texteMontréParLeStyle(vue, élément);
}

void MontreTextesCoupésEnInfobulle(QAbstractItemView& vue)
{
    vue.setItemDelegate(new DéléguéTexteLisible(&vue));
    vue.viewport()->installEventFilter(new InfobulleTexteCoupé(vue));
}

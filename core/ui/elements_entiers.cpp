#include "core/ui/elements_entiers.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

// La profondeur de l'élément sous la racine de la vue (0 pour un élément de premier
// niveau).
int profondeur(const QTreeView& arbre, QModelIndex élément)
{
    int p = 0;
    for (élément = élément.parent(); élément.isValid() && élément != arbre.rootIndex(); élément = élément.parent())
        ++p;
    return p;
}

// Le délégué des arbres qui écrivent leurs éléments entiers, à la ligne.
class DéléguéÉlémentsEntiers : public QStyledItemDelegate {
public:
    explicit DéléguéÉlémentsEntiers(QTreeView& arbre) : QStyledItemDelegate(&arbre), m_arbre(arbre) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& élément) const override
    {
        const QSize surUneLigne = QStyledItemDelegate::sizeHint(option, élément);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, élément);
        if (!(opt.features & QStyleOptionViewItem::HasDisplay) || opt.text.isEmpty())
            return surUneLigne;
        // La place que l'arbre donne à l'élément : sa colonne, moins le retrait de sa
        // branche.
        int retrait = 0;
        if (élément.column() == m_arbre.header()->logicalIndex(0))
            retrait = m_arbre.indentation() * (profondeur(m_arbre, élément) + (m_arbre.rootIsDecorated() ? 1 : 0));
        const int largeur = m_arbre.columnWidth(élément.column()) - retrait;
        if (largeur <= 0)
            return surUneLigne;
        opt.rect = QRect(0, 0, largeur, surUneLigne.height());
        const QWidget* w = opt.widget ? opt.widget : &m_arbre;
        const QRect place = w->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        const int marge = w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const int ligne = QFontMetrics(opt.font).height();
        const int hauteur = HauteurTexteÀLaLigne(opt.text, opt.font, place.width() - 2 * marge);
        return {surUneLigne.width(), std::max(surUneLigne.height(), surUneLigne.height() - ligne + hauteur)};
    }

private:
    QTreeView& m_arbre;
};

// Filtre de la zone d'affichage de l'arbre : quand sa largeur change, les lignes de
// l'arbre reprennent la hauteur de leurs textes.
class LargeurSuivie : public QObject {
public:
    explicit LargeurSuivie(QTreeView& arbre) : QObject(arbre.viewport()), m_arbre(arbre) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            const int largeur = m_arbre.viewport()->width();
            if (largeur != m_largeur) {
                m_largeur = largeur;
                QMetaObject::invokeMethod(
                    &m_arbre, [arbre = &m_arbre] { arbre->doItemsLayout(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QTreeView& m_arbre;
    int m_largeur = -1;
};

} // namespace

int HauteurTexteÀLaLigne(const QString& texte, const QFont& police, int largeur, int* lignes)
{
    // Comme le style écrit le texte d'un élément à la ligne : aux blancs entre les mots.
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout disposition(texte, police);
    disposition.setTextOption(option);
    qreal hauteur = 0;
    int n = 0;
    disposition.beginLayout();
    for (QTextLine ligne = disposition.createLine(); ligne.isValid(); ligne = disposition.createLine()) {
        ligne.setLineWidth(std::max(1, largeur));
        ligne.setPosition(QPointF(0, hauteur));
        hauteur += ligne.height();
        ++n;
    }
    disposition.endLayout();
    if (lignes)
        *lignes = n;
    return int(std::ceil(hauteur));
}

void MontreÉlémentsEntiers(QTreeView& arbre)
{
    arbre.setWordWrap(true);
    arbre.setUniformRowHeights(false);
    arbre.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    arbre.header()->setStretchLastSection(true);
    arbre.setItemDelegate(new DéléguéÉlémentsEntiers(arbre));
    arbre.viewport()->installEventFilter(new LargeurSuivie(arbre));
}

bool ÉcritÉlémentsEntiers(const QAbstractItemView& vue)
{
    return dynamic_cast<const DéléguéÉlémentsEntiers*>(vue.itemDelegate()) != nullptr;
}

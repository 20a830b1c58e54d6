#include "core/ui/police_application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// Les listes des listes déroulantes s'ouvrent au moins aussi larges que leur plus long
// élément : à l'ouverture, le cadre de la liste (enfant de la liste déroulante) s'élargit.
class ListesÀLargeurDesTextes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !objet->isWidgetType())
            return false;
        auto* cadre = static_cast<QWidget*>(objet);
        auto* liste = qobject_cast<QComboBox*>(cadre->parentWidget());
        if (!liste || !cadre->isWindow())
            return false;
        QAbstractItemView* vue = liste->view();
        int voulue = 0;
        for (int i = 0; i < liste->count(); ++i)
            voulue = std::max(voulue, LargeurÉlémentListe(*liste, i));
        if (liste->count() > liste->maxVisibleItems())
            voulue += vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue);
        voulue += cadre->width() - vue->viewport()->width();
        if (voulue > cadre->width())
            cadre->resize(voulue, cadre->height());
        return false;
    }
};

} // namespace

int LargeurÉlémentListe(const QComboBox& liste, int i)
{
    // Le délégué des listes en menu (celui du style Fusion) prend la largeur de son texte
    // dans la place qu'on lui propose, comme un menu ; les autres la mesurent eux-mêmes.
    const QAbstractItemView* vue = liste.view();
    const QModelIndex index = liste.model()->index(i, liste.modelColumn());
    QStyleOptionViewItem option;
    option.initFrom(vue);
    option.font = vue->font();
    const QFontMetrics mesures(option.font);
    int largeur = mesures.horizontalAdvance(liste.itemText(i));
    if (!liste.itemIcon(i).isNull())
        largeur += liste.iconSize().width() + 4;
    option.rect = QRect(0, 0, largeur, mesures.height());
    return vue->itemDelegateForIndex(index)->sizeHint(option, index).width();
}

QStringList NomsPolicesRemplacées()
{
    // « MS Sans Serif » : les fenêtres et les grilles livrées ; « Arial » : les textes
    // du plan, de la rose des vents, de la coupe de condensation et le titre de
    // l'accueil ; « Calibri » : les légendes des tuiles du lanceur.
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Calibri")};
}

QFont PoliceApplication(double points, bool gras)
{
    QFont f(FamillePoliceApplication);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void InstallePoliceApplication()
{
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(new ListesÀLargeurDesTextes(application));
    if (!QFontDatabase::hasFamily(FamillePoliceApplication))
        return;
    for (const QString& nom : NomsPolicesRemplacées())
        QFont::insertSubstitution(nom, FamillePoliceApplication);
    QApplication::setFont(PoliceApplication());
}

#include "core/ui/liste_lisible.h"

#include "core/ui/texte_coupe.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

qsizetype FinGardée(const QString& texte, const QString& marque)
{
    const qsizetype début = marque.isEmpty() ? -1 : texte.lastIndexOf(marque);
    return début > 0 ? texte.size() - début : 0;
}

ListeLisible::ListeLisible(QWidget* parent)
    : QComboBox(parent)
{
}

void ListeLisible::fixeFinGardée(const QString& marque)
{
    m_marque = marque;
    update();
}

int ListeLisible::placeTexte() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Le style écrit le texte un pixel dans la zone d'édition et le coupe à son bord : deux
    // pixels de marge de chaque côté.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 4;
}

QString ListeLisible::texteMontré() const
{
    // Aucune entrée choisie : le texte d'invite, qui le dit, coupé à sa fin s'il ne tient pas.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        const QString invite = placeholderText();
        return TexteTient(invite, fontMetrics(), placeTexte())
                   ? invite
                   : TexteCoupéDistinct(invite, {}, fontMetrics(), placeTexte(), 0);
    }
    const QString texte = currentText();
    if (TexteTient(texte, fontMetrics(), placeTexte()))
        return texte;
    QStringList autres;
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            autres << itemText(i);
    return TexteCoupéDistinct(texte, autres, fontMetrics(), placeTexte(), FinGardée(texte, m_marque));
}

void ListeLisible::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    peintre.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
    if (!isEditable())
        opt.currentText = texteMontré();
    peintre.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool ListeLisible::event(QEvent* e)
{
    // Un texte coupé se lit entier dans l'infobulle ; sinon, l'infobulle de la liste.
    if (e->type() == QEvent::ToolTip && !isEditable() && currentIndex() >= 0) {
        const QString montré = texteMontré();
        if (montré != currentText()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), currentText(), this, rect());
            return true;
        }
    }
    return QComboBox::event(e);
}

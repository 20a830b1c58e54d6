#include "core/ui/liste_lisible.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

QString TexteCoupéFinGardée(const QString& texte, const QFontMetrics& mesure, int largeur, const QString& marque)
{
    if (mesure.horizontalAdvance(texte) <= largeur)
        return texte;
    const qsizetype début = marque.isEmpty() ? -1 : texte.lastIndexOf(marque);
    if (début > 0) {
        const QString fin = texte.mid(début);
        const int reste = largeur - mesure.horizontalAdvance(fin);
        const QString coupé = mesure.elidedText(texte.left(début), Qt::ElideRight, reste);
        // Au moins un caractère du début avant « … » : le texte ne perd jamais son début.
        if (coupé.size() > 1)
            return coupé + fin;
    }
    return mesure.elidedText(texte, Qt::ElideRight, largeur);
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
    return TexteCoupéFinGardée(currentText(), fontMetrics(), placeTexte(), m_marque);
}

void ListeLisible::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    peintre.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (!isEditable())
        opt.currentText = texteMontré();
    peintre.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool ListeLisible::event(QEvent* e)
{
    // Un texte coupé se lit entier dans l'infobulle ; sinon, l'infobulle de la liste.
    if (e->type() == QEvent::ToolTip && !isEditable()) {
        const QString montré = texteMontré();
        if (montré != currentText()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), currentText(), this, rect());
            return true;
        }
    }
    return QComboBox::event(e);
}

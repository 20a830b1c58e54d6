/*
 * Draws the text around the widget's centre, and each setter requests a repaint.
 */
#include "rotlabel/etiquette_tournee.h"

#include <QPainter>

EtiquetteTournee::EtiquetteTournee(QWidget* parent)
    : QWidget(parent), m_texte(QStringLiteral("Etiquette"))
{
}

void EtiquetteTournee::fixeTexte(const QString& t)
{
    m_texte = t;
    update();
}

void EtiquetteTournee::fixeAngle(int degrés)
{
    m_angle = degrés;
    update();
}

void EtiquetteTournee::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(width() / 2.0, height() / 2.0);
    // Qt turns clockwise for positive angles; the minus sign makes a positive m_angle turn
    // counterclockwise.
    p.rotate(-m_angle);
    const QRect r = p.fontMetrics().boundingRect(m_texte);
    p.drawText(-r.width() / 2, r.height() / 4, m_texte);
}

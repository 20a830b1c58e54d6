/*
 * Turns Qt events into signals and paints the layered image held in `m_calques`. A handler of
 * those signals draws into the layers, which report the changed area through a callback; that
 * schedules a repaint, and `paintEvent` copies the area to the screen.
 */
#include "core/ui/zone_dessin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

ZoneDessin::ZoneDessin(QWidget* parent) : QWidget(parent), m_calques(1, 1)
{
    // Qt no longer erases the background, so `paintEvent` must cover every pixel of the area it is
    // given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_calques.redimensionne(width(), height());
    // An empty rectangle stands for the whole widget.
    m_calques.quandÀRepeindre([this](const QRect& zone) {
        if (zone.isEmpty())
            update();
        else
            update(zone);
    });
}

QSize ZoneDessin::sizeHint() const
{
    return {400, 300};
}

bool ZoneDessin::event(QEvent* e)
{
    // La tabulation sert au dessin : elle ne fait pas passer à la commande suivante.
    if (e->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(e);
        // Shift + Tab arrives as `Key_Backtab`; `QWidget::event` would use both to move the focus.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QWidget::event(e);
}

void ZoneDessin::paintEvent(QPaintEvent* e)
{
    QPainter peintre(this);
    const QRect r = e->rect();
    peintre.fillRect(r, palette().color(QPalette::Base));
    peintre.drawImage(r.topLeft(), m_calques.image(), r);
}

void ZoneDessin::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Resized before the signal, so that handlers draw at the new size.
    m_calques.redimensionne(e->size().width(), e->size().height());
    emit redimensionnee();
}

void ZoneDessin::mousePressEvent(QMouseEvent* e)
{
    // At 15 twips per pixel, x = 10 gives 150.
    const QPointF p = e->position() * TwipsParPixel;
    emit sourisEnfoncee(e->button(), e->modifiers(), p.x(), p.y());
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * TwipsParPixel;
    emit sourisDeplacee(e->buttons(), e->modifiers(), p.x(), p.y());
}

void ZoneDessin::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * TwipsParPixel;
    emit sourisRelachee(e->button(), e->modifiers(), p.x(), p.y());
}

// The base version would call `mousePressEvent`.
void ZoneDessin::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * TwipsParPixel;
    emit doubleClic(e->button(), e->modifiers(), p.x(), p.y());
}

void ZoneDessin::wheelEvent(QWheelEvent* e)
{
    const QPointF p = e->position() * TwipsParPixel;
    emit molette(e->angleDelta().y(), e->modifiers(), p.x(), p.y());
    // Accepted, so the wheel does not also scroll a parent.
    e->accept();
}

void ZoneDessin::keyPressEvent(QKeyEvent* e)
{
    emit toucheEnfoncee(e->key(), e->modifiers(), e->text());
}

void ZoneDessin::keyReleaseEvent(QKeyEvent* e)
{
    emit toucheRelachee(e->key(), e->modifiers());
}

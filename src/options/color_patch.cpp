/*
 * A framed patch that shows one colour and emits clicked when pressed with the mouse or the
 * keyboard. setColor stores the colour and paints it through the Window palette role. paintEvent
 * adds a focus ring only while the patch has focus, and the focus events repaint so the ring
 * appears and goes away.
 */
#include "options/color_patch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace options {

ColorPatch::ColorPatch(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Makes the palette's Window colour fill the patch.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard too: Space or Enter opens the colour dialog.
    setFocusPolicy(Qt::StrongFocus);
    // Until a caller sets a colour, the patch is black.
    setColor(Qt::black);
}

void ColorPatch::setColor(const QColor &color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void ColorPatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the patch cancels, so pressing and then dragging away does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ColorPatch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    // Other keys, such as Tab, go to QFrame as usual.
    QFrame::keyPressEvent(event);
}

void ColorPatch::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QRect ring = contentsRect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(ring);
    // A dotted line in black or white, whichever the patch's colour is not close to.
    const QColor contrast = m_color.lightness() > 127 ? Qt::black : Qt::white;
    painter.setPen(QPen(contrast, 1, Qt::DotLine));
    painter.drawRect(ring.adjusted(2, 2, -2, -2));
}

void ColorPatch::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // Repaints so the focus ring appears or goes away.
    update();
}

void ColorPatch::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

} // namespace options

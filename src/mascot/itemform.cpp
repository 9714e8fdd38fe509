/*
 * Shows one of twelve item pictures in a shaped window. It is placed from a bottom-right corner in
 * twips, kept whole on the screen, and can be dragged only while the canMove guard allows it.
 */
#include "mascot/itemform.h"

#include "mascot/screen_fit.h"

#include <QMouseEvent>

namespace mascot {

itemform::itemform(const std::array<QImage, 12> &pic_item, TwipsScale scale, std::function<bool()> canMove)
    : m_pictures(pic_item), m_scale(scale), m_canMove(std::move(canMove))
{
    setObjectName(QStringLiteral("itemform"));
    setGeometry(0, 0, 0, 0); // no item: its edges are stored as they are
}

void itemform::ShowItem(int no, int x, int y)
{
    // An out-of-range number leaves the current item, its number and its picture unchanged.
    if (no < 0 || no >= int(m_pictures.size()))
        return;
    m_no = no;
    Picture1.assign(m_pictures[size_t(no)]);
    const int w = Picture1.width();
    const int h = Picture1.height();
    // (x, y) is the bottom-right corner, so the picture's size in twips is subtracted to get the
    // top-left. For example, with 15 twips per pixel, x = 3000 and w = 40 give a left edge of 3000
    // − 600 = 2400 twips.
    QRect wanted(m_scale.toPixelsX(x - w * m_scale.x), m_scale.toPixelsY(y - h * m_scale.y), w, h);
    wanted.moveTopLeft(keptOnScreen(wanted, screenAreaOf(wanted)));
    setGeometry(wanted);
    SetForm();
    flushDrawing();
}

void itemform::keepOnScreen()
{
    if (!isLoaded())
        return;
    const QPoint kept = keptOnScreen(geometry(), screenAreaOf(geometry()));
    if (kept != pos())
        move(kept);
}

void itemform::mousePressEvent(QMouseEvent *event)
{
    // The guard is asked on every press and every move, so the item stops following once the
    // checker turns busy; a release always ends the drag.
    if (event->button() == Qt::LeftButton && m_canMove())
        m_drag.press(event->globalPosition().toPoint());
}

void itemform::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_canMove())
        m_drag.follow(event->globalPosition().toPoint());
}

void itemform::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

} // namespace mascot

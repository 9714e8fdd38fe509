#include "mascot/window_drag.h"

#include <QWidget>
#include <QWindow>

namespace mascot {

void WindowDrag::press(const QPoint &globalPos)
{
    m_anchor = globalPos - m_window.pos();
    m_anchored = true;
    m_triedSystem = false;
    m_systemMoving = false;
}

void WindowDrag::follow(const QPoint &globalPos)
{
    if (m_systemMoving)
        return; // the window manager has the pointer until the button is released
    if (!m_anchored) {
        // The press was refused (busy) and the drag is allowed now: it starts here.
        m_anchor = globalPos - m_window.pos();
        m_anchored = true;
    }
    if (!m_triedSystem) {
        m_triedSystem = true;
        if (QWindow *handle = m_window.windowHandle(); handle && handle->startSystemMove()) {
            m_systemMoving = true;
            return;
        }
    }
    m_window.move(globalPos - m_anchor);
}

void WindowDrag::release()
{
    m_anchored = false;
    m_triedSystem = false;
    m_systemMoving = false;
}

} // namespace mascot

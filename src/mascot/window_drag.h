#pragma once
// Moving a window with the mouse. The window manager moves it when it offers to
// (QWindow::startSystemMove); otherwise the window follows the pointer itself.

#include <QPoint>

class QWidget;

namespace mascot {

class WindowDrag {
public:
    explicit WindowDrag(QWidget &window) : m_window(window) {}

    // The left button went down on the window at `globalPos`.
    void press(const QPoint &globalPos);
    // The pointer moved with the left button held: the window goes with it.
    void follow(const QPoint &globalPos);
    void release();

private:
    QWidget &m_window;
    QPoint m_anchor;            // the pointer's place inside the window
    bool m_anchored = false;
    bool m_triedSystem = false;
    bool m_systemMoving = false;
};

} // namespace mascot

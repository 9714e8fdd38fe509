/*
 * keptOnScreen clamps a window's top-left corner so the window lies inside a screen rectangle.
 * screenAreaOf supplies that rectangle from the screen under the window's centre.
 */
#include "mascot/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace mascot {

QPoint keptOnScreen(const QRect &window, const QRect &screen)
{
    if (screen.isEmpty())
        return window.topLeft();
    // min pulls the corner back until the far edge fits, and max then keeps it at or past the
    // screen's left. For example, a 100-wide window at x = 1900 on screen 0..1919 gets x = 1820.
    const int x = std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width()));
    const int y = std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height()));
    return {x, y};
}

QRect screenAreaOf(const QRect &window)
{
    const QScreen *screen = QGuiApplication::screenAt(window.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace mascot

#pragma once
// Keeping the mascot's windows whole on the screen: positions come back from the store and
// from earlier screens, and a window placed outside the visible desktop is lost for good.

#include <QPoint>
#include <QRect>

namespace mascot {

// The top-left corner nearest to `window`'s that puts all of it inside `screen` (a window
// larger than the screen keeps its top-left corner on it).
QPoint keptOnScreen(const QRect &window, const QRect &screen);

// The geometry of the screen `window` is on (by its centre), or of the primary screen when
// it is on none; empty when there is no screen at all.
QRect screenAreaOf(const QRect &window);

} // namespace mascot

#pragma once
// The shared X display as a person uses it, through xdotool: windows found by name, clicks
// at a window's own coordinates, typing. Safe to call from a helper thread (no Qt objects).

#include <QPoint>
#include <QString>
#include <QStringList>

namespace xdesktop {

// xdotool's output, trimmed.
QString xdotool(const QStringList &arguments);
// The first window whose name matches the pattern now, or 0.
unsigned long findWindow(const QString &namePattern, bool onlyVisible = true);
// The first window whose name matches the pattern (visible ones only when asked); 0 if none
// appears within the time.
unsigned long waitForWindow(const QString &namePattern, int timeoutMs, bool onlyVisible = true);
QString windowName(unsigned long window);
// Clicks at a point given in the window's own coordinates.
void clickIn(unsigned long window, QPoint at);
void typeText(const QString &text);
void key(const QString &keys);

} // namespace xdesktop

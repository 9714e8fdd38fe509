#pragma once
// Borderless desktop windows that live beside the user's work: no caption or border, not in
// the taskbar, never taking the focus, kept in front of every window or behind all of them.

#include <Qt>

class QWidget;

namespace platform {

// Flags of such a window, in front of all windows (onTop) or behind all of them.
Qt::WindowFlags desktopWindowFlags(bool onTop);

// Sets the flags and attributes on a window that has not been shown yet, and asks the window
// manager to leave it out of the taskbar and the pager.
void prepareDesktopWindow(QWidget &window, bool onTop);

// Moves the window to the front of all windows or behind all of them, and keeps it there;
// changes the stacking hint in place, so a shown window stays shown. Never activates it.
void restackDesktopWindow(QWidget &window, bool onTop);

} // namespace platform

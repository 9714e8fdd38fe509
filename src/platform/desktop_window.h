#pragma once
// Borderless desktop windows that live beside the user's work: no caption or border, not in
// the taskbar, never taking the focus, kept in front of every window or behind all of them.

#include <Qt>

class QWidget;

namespace platform {

// Flags of such a window. The stacking is not among them: Qt re-creates a native window
// whose stay-on-top or stay-on-bottom hint changes, so the layer is kept by desktopStacking.
Qt::WindowFlags desktopWindowFlags();

// Sets the flags and attributes on a window that has not been shown yet, and asks the window
// manager to leave it out of the taskbar and the pager.
void prepareDesktopWindow(QWidget &window, bool onTop);

// Puts the window in front of all windows (onTop) or behind all of them, and asks the window
// manager to keep it in that layer. Works on hidden and shown windows; never activates them.
void restackDesktopWindow(QWidget &window, bool onTop);

} // namespace platform

#pragma once
// Reads what the X server itself holds about our windows, over a connection of its own: the
// shapes, the stacking order, the input focus, the window manager hints and geometry.

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QStringList>

#include <xcb/xcb.h>

class XProbe {
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe &) = delete;
    XProbe &operator=(const XProbe &) = delete;

    bool connected() const { return m_connection != nullptr; }

    QRegion boundingShape(xcb_window_t window);
    QRegion inputShape(xcb_window_t window);
    // Top-level windows from the bottom of the stack to the top.
    QList<xcb_window_t> stackingOrder();
    xcb_window_t inputFocus();
    QStringList netWmState(xcb_window_t window);
    bool isViewable(xcb_window_t window);
    // Position on the screen and size.
    QRect geometry(xcb_window_t window);
    // What the window's pixels are on the server now (24-bit true colour).
    QImage image(xcb_window_t window);

private:
    QRegion shape(xcb_window_t window, uint8_t kind);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

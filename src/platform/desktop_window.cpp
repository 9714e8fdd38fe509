#include "platform/desktop_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace platform {
namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// EWMH: a window asks to be left out of taskbars and pagers through _NET_WM_STATE, set before
// it is mapped. Qt keeps states it does not manage itself when it maps the window.
void skipTaskbar(QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t atoms[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, atoms);
    xcb_flush(connection);
}

} // namespace

Qt::WindowFlags desktopWindowFlags(bool onTop)
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
           | (onTop ? Qt::WindowStaysOnTopHint : Qt::WindowStaysOnBottomHint);
}

void prepareDesktopWindow(QWidget &window, bool onTop)
{
    window.setWindowFlags(desktopWindowFlags(onTop));
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_X11DoNotAcceptFocus);
    window.setFocusPolicy(Qt::NoFocus);
    window.winId(); // the native window exists from here on: masks and states reach it at once
    skipTaskbar(window);
}

void restackDesktopWindow(QWidget &window, bool onTop)
{
    const Qt::WindowFlags flags = desktopWindowFlags(onTop);
    if (window.windowFlags() != flags) {
        // setWindowFlags would re-create and hide a shown window; change the hint in place.
        window.overrideWindowFlags(flags);
        if (QWindow *handle = window.windowHandle())
            handle->setFlags(flags);
    }
    if (!window.isVisible())
        return;
    // Without a window manager nobody keeps the layers: put the window there ourselves.
    if (onTop)
        window.raise();
    else
        window.lower();
}

} // namespace platform

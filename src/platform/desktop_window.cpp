#include "platform/desktop_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr const char *kLayerProperty = "pomku-on-top";

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *reply = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_NONE);
    std::free(reply);
    return root;
}

struct StateAtoms {
    xcb_atom_t state, above, below, skipTaskbar, skipPager;
    explicit StateAtoms(xcb_connection_t *c)
        : state(internAtom(c, "_NET_WM_STATE")), above(internAtom(c, "_NET_WM_STATE_ABOVE")),
          below(internAtom(c, "_NET_WM_STATE_BELOW")), skipTaskbar(internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR")),
          skipPager(internAtom(c, "_NET_WM_STATE_SKIP_PAGER"))
    {
    }
};

// EWMH: before a window is mapped, its states are simply its _NET_WM_STATE property (Qt adds
// its own to what it finds there when it maps the window).
void writeUnmappedState(xcb_connection_t *c, xcb_window_t window, const StateAtoms &a, bool onTop)
{
    QList<xcb_atom_t> atoms;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, a.state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            if (data[i] != a.above && data[i] != a.below)
                atoms << data[i];
    }
    std::free(reply);
    for (xcb_atom_t wanted : {a.skipTaskbar, a.skipPager, onTop ? a.above : a.below})
        if (!atoms.contains(wanted))
            atoms << wanted;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, a.state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.constData());
}

// EWMH: a mapped window asks the window manager to change its states.
void requestState(xcb_connection_t *c, xcb_window_t window, const StateAtoms &a, bool add, xcb_atom_t what)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = a.state;
    event.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    event.data.data32[1] = what;
    event.data.data32[3] = 1; // from a normal application
    xcb_send_event(c, 0, rootOf(c, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

} // namespace

Qt::WindowFlags desktopWindowFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
}

void prepareDesktopWindow(QWidget &window, bool onTop)
{
    window.setWindowFlags(desktopWindowFlags());
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_X11DoNotAcceptFocus);
    window.setFocusPolicy(Qt::NoFocus);
    window.winId(); // the native window exists from here on: masks and states reach it at once
    restackDesktopWindow(window, onTop);
}

void restackDesktopWindow(QWidget &window, bool onTop)
{
    xcb_connection_t *c = x11Connection();
    if (c && window.internalWinId()) {
        const xcb_window_t id = xcb_window_t(window.internalWinId());
        const StateAtoms atoms(c);
        const QVariant layer = window.property(kLayerProperty);
        if (!window.isVisible()) {
            writeUnmappedState(c, id, atoms, onTop);
        } else if (!layer.isValid() || layer.toBool() != onTop) {
            requestState(c, id, atoms, false, onTop ? atoms.below : atoms.above);
            requestState(c, id, atoms, true, onTop ? atoms.above : atoms.below);
        }
        xcb_flush(c);
    }
    window.setProperty(kLayerProperty, onTop);
    if (!window.isVisible())
        return;
    // Without a window manager nobody keeps the layers: put the window there ourselves. An
    // open popup menu of ours stays in front of it (a window just mapped lands on top of all).
    if (!onTop) {
        window.lower();
    } else if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->raise();
    } else {
        window.raise();
    }
}

} // namespace platform

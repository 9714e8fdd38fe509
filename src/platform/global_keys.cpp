/*
 * Chooses the X11 implementation when the application is a QGuiApplication on xcb with a
 * connection, and grabs keys on the root window of the screen DISPLAY selects; anything else, a
 * plain QCoreApplication included, gets UnavailableGlobalKeys.
 */
#include "platform/global_keys.h"

#include "platform/unavailable_global_keys.h"
#include "platform/x11_global_keys.h"

#include <QGuiApplication>

#include <cstdlib>

namespace platform {

std::unique_ptr<GlobalKeys> createGlobalKeys()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t *connection = x11->connection();
        if (connection) {
            // The root window of the screen DISPLAY names, the one Qt's windows are on.
            char *host = nullptr;
            int display = 0, screenNumber = 0;
            // A DISPLAY that does not parse falls back to screen 0.
            if (!xcb_parse_display(nullptr, &host, &display, &screenNumber))
                screenNumber = 0;
            std::free(host);
            xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
            // The walk stops at the last screen, so a number past the end uses the last root: with
            // two screens, DISPLAY :0.3 takes screen 1.
            for (int i = 0; i < screenNumber && it.rem > 1; ++i)
                xcb_screen_next(&it);
            if (it.rem > 0)
                return std::make_unique<X11GlobalKeys>(connection, it.data->root);
        }
    }
    return std::make_unique<UnavailableGlobalKeys>();
}

} // namespace platform

#pragma once
// Global keys on X11: passive key grabs on the root window, received through a native
// event filter. Each key is grabbed with its modifier alone and with CapsLock and NumLock
// held as well, so a lock key left on does not swallow the hot key.

#include "platform/global_keys.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QMap>
#include <QObject>

#include <xcb/xcb.h>

namespace platform {

class X11GlobalKeys : public GlobalKeys, private QAbstractNativeEventFilter {
public:
    // `connection` stays owned by the caller (normally Qt's own, so destroy this object
    // before the application object).
    X11GlobalKeys(xcb_connection_t *connection, xcb_window_t root);
    ~X11GlobalKeys() override;

    bool available() const override { return true; }
    bool registerKey(qint32 id, unsigned modifiers, int virtualKey) override;
    bool unregisterKey(qint32 id) override;
    void install(Handler handler) override;
    bool remove() override;

private:
    struct Grab {
        xcb_keycode_t keycode;
        quint16 modifiers; // including the lock variant
    };
    struct Registration {
        quint16 modifiers; // the combination itself, without lock keys
        quint16 ignored;   // lock modifiers the grabs also cover
        QList<xcb_keycode_t> keycodes;
        QList<Grab> grabs;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    QList<xcb_keycode_t> keycodesOf(quint32 keysym) const;
    quint16 numLockMask() const;
    void ungrab(const QList<Grab> &grabs);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    QMap<qint32, Registration> m_registrations;
    Handler m_handler;
    bool m_filterInstalled = false;
    QObject m_context; // presses are handled from the event queue, not inside X event dispatch
};

} // namespace platform

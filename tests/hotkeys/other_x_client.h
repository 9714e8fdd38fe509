#pragma once
// A second X client on the test display: holds keys the way another program would and
// reports whether a key combination is free.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

class OtherXClient {
public:
    // Connects to `display` (":1"), or to DISPLAY when empty.
    explicit OtherXClient(const QByteArray &display = {});
    ~OtherXClient();
    OtherXClient(const OtherXClient &) = delete;
    OtherXClient &operator=(const OtherXClient &) = delete;

    bool connected() const { return m_connection != nullptr; }

    // True when some key of this keyboard produces `keysym`.
    bool hasKey(quint32 keysym) { return !keycodesOf(keysym).isEmpty(); }
    // Grabs `keysym` with exactly `modifiers` on the root window; false on BadAccess.
    bool grab(quint32 keysym, quint16 modifiers);
    // True when `keysym` with `modifiers`, alone and with CapsLock and NumLock held, can be
    // grabbed by this client, that is, nobody else holds any of those combinations.
    bool isFree(quint32 keysym, quint16 modifiers);
    // True when every lock variant is held by someone else.
    bool isHeldElsewhere(quint32 keysym, quint16 modifiers);
    void releaseAll();

    quint16 numLockMask();
    // Modifiers and locks in effect now (CapsLock: XCB_MOD_MASK_LOCK, NumLock: numLockMask()).
    quint16 modifierState();

private:
    struct Grab {
        xcb_keycode_t keycode;
        quint16 modifiers;
    };
    QList<xcb_keycode_t> keycodesOf(quint32 keysym);
    QList<quint16> lockVariants(quint16 modifiers);
    int grabCount(quint32 keysym, quint16 modifiers);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    QList<Grab> m_grabs;
};

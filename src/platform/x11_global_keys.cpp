/*
 * Provides global hot keys on X11 by passively grabbing key combinations on the root window and
 * catching the resulting key events in a Qt native event filter. registerKey turns a virtual key
 * and modifier flags into every keycode that yields the keysym. It grabs each keycode under each
 * lock-key state and records the grabs in a Registration keyed by id. install() sets the handler
 * and adds the filter; the filter matches events against the registrations and posts the handler
 * call to the event queue. unregisterKey and the destructor release grabs, and remove() detaches
 * the filter.
 */
#include "platform/x11_global_keys.h"

#include "platform/virtual_keys.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// Modifier bits that take part in matching a press; the keyboard group bits do not.
constexpr quint16 kModifierBits = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_CONTROL
                                  | XCB_MOD_MASK_1 | XCB_MOD_MASK_2 | XCB_MOD_MASK_3
                                  | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

// Only Control and Shift are translated. A value with neither gives 0, which registerKey refuses.
quint16 x11Modifiers(unsigned modifiers)
{
    quint16 mask = 0;
    if (modifiers & kModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & kModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t *symbols) const { xcb_key_symbols_free(symbols); }
};

} // namespace

X11GlobalKeys::X11GlobalKeys(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
}

X11GlobalKeys::~X11GlobalKeys()
{
    // The filter is detached and the handler cleared before any grab is released; when nothing was
    // installed this does nothing.
    remove();
    if (!QCoreApplication::instance())
        return; // Qt's connection is gone, and the server dropped our grabs with it
    for (const Registration &registration : std::as_const(m_registrations))
        ungrab(registration.grabs);
    xcb_flush(m_connection);
}

QList<xcb_keycode_t> X11GlobalKeys::keycodesOf(quint32 keysym) const
{
    // Read the keyboard map afresh: it may have changed since the last registration.
    const std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter> symbols(xcb_key_symbols_alloc(m_connection));
    QList<xcb_keycode_t> result;
    if (!symbols)
        return result;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols.get(), keysym);
    // The returned array ends at XCB_NO_SYMBOL. One keysym can sit on several keycodes, and
    // repeats are skipped.
    for (xcb_keycode_t *c = codes; c && *c != XCB_NO_SYMBOL; ++c)
        if (!result.contains(*c))
            result.append(*c);
    // The array is allocated with malloc, so it is freed with std::free.
    std::free(codes);
    return result;
}

// Returns the bit of the modifier row holding a NumLock keycode; for example, row 4 (Mod2) gives 1
// << 4 = 0x10. It returns 0 when NumLock is unmapped or the reply fails.
quint16 X11GlobalKeys::numLockMask() const
{
    const QList<xcb_keycode_t> numLockKeys = keycodesOf(XK_Num_Lock);
    if (numLockKeys.isEmpty())
        return 0;
    xcb_get_modifier_mapping_reply_t *reply =
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    if (!reply)
        return 0;
    quint16 mask = 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // The rows run Shift, Lock, Control, Mod1 to Mod5, each with keycodes_per_modifier entries;
    // the search stops at the first row that holds NumLock.
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (numLockKeys.contains(codes[modifier * perModifier + i]))
                mask = quint16(1u << modifier);
    std::free(reply);
    return mask;
}

// Refuses a repeated id, an unmapped virtual key, a combination without Control or Shift, a key
// this keyboard lacks, or a combination another registration already holds.
bool X11GlobalKeys::registerKey(qint32 id, unsigned modifiers, int virtualKey)
{
    if (m_registrations.contains(id))
        return false;
    const quint32 keysym = keysymForVirtualKey(virtualKey);
    const quint16 mask = x11Modifiers(modifiers);
    if (keysym == 0 || mask == 0)
        return false;
    const QList<xcb_keycode_t> keycodes = keycodesOf(keysym);
    if (keycodes.isEmpty())
        return false; // this keyboard has no such key

    // X lets a client grab its own key again without complaint; a key is ours only once.
    for (const Registration &other : std::as_const(m_registrations))
        if (other.modifiers == mask)
            for (xcb_keycode_t code : keycodes)
                if (other.keycodes.contains(code))
                    return false;

    // Each keycode is grabbed with no lock, CapsLock, NumLock and both. With NumLock at Mod2,
    // Control+F1 is grabbed as 0x04, 0x06, 0x14 and 0x16; when NumLock is unmapped or is the Lock
    // bit itself, only the first two are grabbed.
    const quint16 numLock = numLockMask();
    QList<quint16> variants{0, XCB_MOD_MASK_LOCK};
    if (numLock != 0 && numLock != XCB_MOD_MASK_LOCK)
        variants << numLock << quint16(numLock | XCB_MOD_MASK_LOCK);

    // ignored holds the lock bits that nativeEventFilter masks out when matching; grabs only
    // receives the requests the server accepted.
    Registration registration{mask, quint16(XCB_MOD_MASK_LOCK | numLock), keycodes, {}};
    QList<xcb_void_cookie_t> cookies;
    QList<Grab> requested;
    for (xcb_keycode_t code : keycodes) {
        for (quint16 variant : variants) {
            const Grab grab{code, quint16(mask | variant)};
            cookies.append(xcb_grab_key_checked(m_connection, 0, m_root, grab.modifiers, grab.keycode,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            requested.append(grab);
        }
    }
    // Every request is queued before any is checked, and a single refusal fails the whole
    // registration.
    bool refused = false;
    for (int i = 0; i < cookies.size(); ++i) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookies[i])) {
            refused = true; // BadAccess: another client holds this combination
            std::free(error);
        } else {
            registration.grabs.append(requested[i]);
        }
    }
    // The accepted grabs are released so that no part of a refused combination stays grabbed. The
    // flush sends those ungrabs at once.
    if (refused) {
        ungrab(registration.grabs);
        xcb_flush(m_connection);
        return false;
    }
    m_registrations.insert(id, registration);
    return true;
}

// Only queues the requests; each caller flushes afterwards.
void X11GlobalKeys::ungrab(const QList<Grab> &grabs)
{
    for (const Grab &grab : grabs)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers);
}

// Returns false for an unknown id; otherwise it releases all of that registration's grabs.
bool X11GlobalKeys::unregisterKey(qint32 id)
{
    const auto it = m_registrations.constFind(id);
    if (it == m_registrations.constEnd())
        return false;
    ungrab(it->grabs);
    xcb_flush(m_connection);
    m_registrations.erase(it);
    return true;
}

// Calling install again replaces the handler without adding the filter twice.
void X11GlobalKeys::install(Handler handler)
{
    m_handler = std::move(handler);
    if (!m_filterInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
}

// Returns whether a filter was installed. If the application object is already gone, only the
// state is reset.
bool X11GlobalKeys::remove()
{
    if (!m_filterInstalled)
        return false;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    m_filterInstalled = false;
    m_handler = nullptr;
    return true;
}

bool X11GlobalKeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client with SendEvent; masking it lets those key
    // events match as well.
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (key->event != m_root)
        return false; // an ordinary key press in one of our windows
    for (auto it = m_registrations.constBegin(); it != m_registrations.constEnd(); ++it) {
        const Registration &registration = it.value();
        // The registration's lock bits are removed; for example, state 0x16 with ignored 0x12
        // leaves 0x04, which matches Control.
        const quint16 state = key->state & kModifierBits & ~registration.ignored;
        if (state != registration.modifiers || !registration.keycodes.contains(key->detail))
            continue;
        // A matching release is consumed too, but only a press reaches the handler.
        if (type == XCB_KEY_PRESS) {
            // Commands open dialogs and wait for processes; they must not run inside Qt's
            // dispatch of X events, so the press is handled as a posted event.
            const qint32 id = it.key();
            // The call is bound to the member m_context, so Qt drops a still-queued call when this
            // object is destroyed. The handler is read at delivery time, so a remove() in between
            // silences it.
            QMetaObject::invokeMethod(
                &m_context,
                [this, id] {
                    if (m_handler)
                        m_handler(id);
                },
                Qt::QueuedConnection);
        }
        return true;
    }
    return false;
}

} // namespace platform

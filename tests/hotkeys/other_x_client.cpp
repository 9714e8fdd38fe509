/*
 * Acts as a second X client that probes and holds global key grabs on the root window of its own
 * screen, so a key another client holds shows up as a refused grab. keycodesOf turns a keysym into
 * the keyboard's keycodes, and lockVariants adds the CapsLock and NumLock combinations to a
 * modifier set. grabCount grabs every variant and then ungrabs what it got, so isFree and
 * isHeldElsewhere leave nothing held. Grabs made through grab stay recorded in m_grabs until
 * releaseAll or the destructor gives them back over the same connection.
 */
#include "other_x_client.h"

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

OtherXClient::OtherXClient(const QByteArray &display)
{
    int screenNumber = 0;
    // An empty name passes nullptr so xcb falls back to DISPLAY, and xcb_connect fills
    // screenNumber from the display string.
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    // xcb_connect returns a connection object even when it fails, so it is still disconnected.
    // m_connection stays null, connected() reports false and the destructor does nothing.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Walks to the requested screen, but the rem > 1 test stops at the last one, so it.data stays
    // valid even when the number is too large.
    for (int i = 0; i < screenNumber && it.rem > 1; ++i)
        xcb_screen_next(&it);
    m_connection = connection;
    m_root = it.data->root;
}

OtherXClient::~OtherXClient()
{
    if (m_connection) {
        // The ungrabs are sent and flushed while the connection is still open.
        releaseAll();
        xcb_disconnect(m_connection);
    }
}

QList<xcb_keycode_t> OtherXClient::keycodesOf(quint32 keysym)
{
    QList<xcb_keycode_t> result;
    // The symbol table is built fresh on each call, so it follows the current keyboard mapping,
    // and it is freed before returning.
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
    // The array ends at XCB_NO_SYMBOL and may be null when no key produces the keysym. Duplicates
    // are skipped so each keycode is grabbed once.
    for (xcb_keycode_t *c = codes; c && *c != XCB_NO_SYMBOL; ++c)
        if (!result.contains(*c))
            result.append(*c);
    // The caller owns the array that xcb_key_symbols_get_keycode returns.
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return result;
}

quint16 OtherXClient::numLockMask()
{
    const QList<xcb_keycode_t> numLock = keycodesOf(XK_Num_Lock);
    xcb_get_modifier_mapping_reply_t *reply =
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    quint16 mask = 0;
    if (reply) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
        // The mapping lists keycodes_per_modifier keycodes for each of the eight modifiers, in bit
        // order. The first row holding a NumLock keycode gives the mask, so NumLock on the fifth
        // row (m = 4) gives 0x10. Without NumLock, or without a reply, the mask is 0, and the
        // !mask test ends the search after the first hit.
        for (int m = 0; m < 8 && !mask; ++m)
            for (int i = 0; i < reply->keycodes_per_modifier; ++i)
                if (numLock.contains(codes[m * reply->keycodes_per_modifier + i]))
                    mask = quint16(1u << m);
        std::free(reply);
    }
    return mask;
}

quint16 OtherXClient::modifierState()
{
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    // Only the low byte is kept, which holds the modifier and lock bits; the pointer button bits
    // above it are dropped.
    const quint16 state = reply ? reply->mask & 0xff : 0;
    std::free(reply);
    return state;
}

QList<quint16> OtherXClient::lockVariants(quint16 modifiers)
{
    const quint16 numLock = numLockMask();
    // When the NumLock mask is 0, the last two entries repeat the first two.
    return {modifiers, quint16(modifiers | XCB_MOD_MASK_LOCK), quint16(modifiers | numLock),
            quint16(modifiers | numLock | XCB_MOD_MASK_LOCK)};
}

bool OtherXClient::grab(quint32 keysym, quint16 modifiers)
{
    const QList<xcb_keycode_t> codes = keycodesOf(keysym);
    if (codes.isEmpty())
        return false;
    // Returns true only when every keycode was granted; keycodes granted before a refusal stay
    // held and recorded.
    bool all = true;
    for (xcb_keycode_t code : codes) {
        // The checked request plus xcb_request_check waits for the server's answer, so a
        // conflicting grab is known at once.
        xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 0, m_root, modifiers, code,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            all = false;
        } else {
            m_grabs.append({code, modifiers});
        }
    }
    return all;
}

int OtherXClient::grabCount(quint32 keysym, quint16 modifiers)
{
    // Only grabs added by this probe are undone; grabs made earlier through grab stay held.
    const int before = int(m_grabs.size());
    int granted = 0;
    // A variant counts only when all of its keycodes were granted.
    for (quint16 variant : lockVariants(modifiers))
        granted += grab(keysym, variant) ? 1 : 0;
    // Only a probe: give back what was granted.
    for (int i = before; i < m_grabs.size(); ++i)
        xcb_ungrab_key(m_connection, m_grabs[i].keycode, m_root, m_grabs[i].modifiers);
    m_grabs.resize(before);
    // Without the flush the ungrabs would wait in the output buffer and the key would stay held
    // against the program under test.
    xcb_flush(m_connection);
    return granted;
}

bool OtherXClient::isFree(quint32 keysym, quint16 modifiers)
{
    // All four variants granted means no one else holds any of them. A count from 1 to 3 makes
    // both this and isHeldElsewhere false.
    return grabCount(keysym, modifiers) == 4;
}

bool OtherXClient::isHeldElsewhere(quint32 keysym, quint16 modifiers)
{
    return grabCount(keysym, modifiers) == 0;
}

void OtherXClient::releaseAll()
{
    for (const Grab &g : m_grabs)
        xcb_ungrab_key(m_connection, g.keycode, m_root, g.modifiers);
    m_grabs.clear();
    xcb_flush(m_connection);
}

/*
 * Checks decodeHotKeyNumber against a table that covers zero, the character range, the Ctrl and
 * Shift function-key ranges, the largest qint16 and a negative number, comparing the name, the
 * modifiers and the virtual key for each row.
 */
#include "hotkeys/hotkey_number.h"
#include "platform/global_keys.h"

#include <gtest/gtest.h>

using hotkeys::decodeHotKeyNumber;
using platform::kModControl;
using platform::kModShift;

TEST(HotKeyNumber, DecodesEveryRangeAsTheTableSays)
{
    struct Row {
        qint16 number;
        const char16_t *name;
        unsigned modifiers;
        int virtualKey;
    };
    // The rows expect these rules. Numbers 1 to 90 give Ctrl plus that character, so 65 gives
    // Ctrl+A. Numbers 91 to 199, and negatives, keep the number as the virtual key and are named
    // F(number−111), so 113 gives F2 and -1 gives F-112. From 200 on, Shift is used with virtual
    // key number−100 and the name F(number−211), so 212 gives key 112 and F1.
    const Row rows[] = {
        // number  name in messages   modifiers    virtual key
        {0,        u"",               0,           0},   // no key
        {65,       u"Ctrl+A",         kModControl, 65},
        {90,       u"Ctrl+Z",         kModControl, 90},
        {1,        u"Ctrl+\x01",      kModControl, 1},   // never offered: still Ctrl + that character
        {48,       u"Ctrl+0",         kModControl, 48},
        {112,      u"Ctrl+F1",        kModControl, 112},
        {113,      u"Ctrl+F2",        kModControl, 113}, // default of slot 0
        {118,      u"Ctrl+F7",        kModControl, 118}, // default of slot 5
        {127,      u"Ctrl+F16",       kModControl, 127},
        {91,       u"Ctrl+F-20",      kModControl, 91},  // first of the virtual-key range
        {199,      u"Ctrl+F88",       kModControl, 199},
        {200,      u"Shift+F-11",     kModShift,   100}, // first of the Shift range
        {212,      u"Shift+F1",       kModShift,   112},
        {227,      u"Shift+F16",      kModShift,   127},
        {235,      u"Shift+F24",      kModShift,   135},
        {32767,    u"Shift+F32556",   kModShift,   32667},
        {-1,       u"Ctrl+F-112",     kModControl, -1},  // hand-edited store
    };
    for (const Row &row : rows) {
        const hotkeys::HotKeyCombo combo = decodeHotKeyNumber(row.number);
        const QString name = QString::fromUtf16(row.name);
        // Streaming row.number labels a failure with its input, which the loop would otherwise
        // hide.
        EXPECT_EQ(combo.name, name) << row.number;
        // Only the zero row has an empty name, so this requires isNone for 0 and for no other row.
        EXPECT_EQ(combo.isNone(), name.isEmpty()) << row.number;
        EXPECT_EQ(combo.modifiers, row.modifiers) << row.number;
        EXPECT_EQ(combo.virtualKey, row.virtualKey) << row.number;
    }
}

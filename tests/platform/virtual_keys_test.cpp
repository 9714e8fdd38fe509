/*
 * Checks keysymForVirtualKey against a table. Letters map to lowercase keysyms, digits map to
 * digit keysyms, the tested codes 0x70 to 0x87 map to F1 to F24, and other codes map to 0.
 */
#include "platform/virtual_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using platform::keysymForVirtualKey;

TEST(VirtualKeys, MapsLettersDigitsAndFunctionKeys)
{
    struct Row {
        int virtualKey;
        quint32 keysym;
    };
    // The rows that give 0 sit just outside each range: one below 'A', one above 'Z', lowercase
    // 'a', 0x6F and 0x88.
    const Row rows[] = {
        {'A', XK_a},     {'Q', XK_q},     {'Z', XK_z},   {'0', XK_0},    {'9', XK_9},
        {0x70, XK_F1},   {0x72, XK_F3},   {0x7F, XK_F16}, {0x80, XK_F17}, {0x87, XK_F24},
        // Codes that have no key here.
        {0, 0},          {'A' - 1, 0},    {'Z' + 1, 0},  {'a', 0},       {0x6F, 0},
        {0x88, 0},       {-1, 0},         {32667, 0},
    };
    for (const Row &row : rows)
        EXPECT_EQ(keysymForVirtualKey(row.virtualKey), row.keysym) << "virtual key " << row.virtualKey;
}

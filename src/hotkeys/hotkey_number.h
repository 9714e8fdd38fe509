#pragma once
// A stored hot-key number turned into the key it stands for.
//   0        no key
//   1..90    Ctrl + the character with that code (65..90: Ctrl+A..Ctrl+Z)
//   91..199  Ctrl + the virtual key with that code (112..127: Ctrl+F1..Ctrl+F16)
//   200..    Shift + the virtual key number - 100 (212..227: Shift+F1..Shift+F16)

#include <QString>

namespace hotkeys {

struct HotKeyCombo {
    QString name;           // as shown in messages ("Ctrl+A", "Ctrl+F1", "Shift+F16"); empty: no key
    unsigned modifiers = 0; // platform::kModControl or platform::kModShift
    int virtualKey = 0;

    bool isNone() const { return name.isEmpty(); }
};

HotKeyCombo decodeHotKeyNumber(qint16 number);

} // namespace hotkeys

#pragma once
// The entries of the hot-key boxes: Ctrl+A..Z, Ctrl+F1..F16, Shift+F1..F16 and "無し"
// (not offered for the exit slot, so the exit key cannot be switched off).

#include <QList>
#include <QString>

namespace options {

struct HotKeyEntry {
    QString text;
    qint16 number; // the hotKeyNumber stored for it
};

constexpr int kExitSlot = 5;

QList<HotKeyEntry> hotKeyEntries(int slot);

} // namespace options

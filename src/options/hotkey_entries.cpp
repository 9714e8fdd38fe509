/*
 * Lists each slot's entries in a fixed order: Ctrl+A..Z store their character code, Ctrl+Fn store
 * 111+n and Shift+Fn store 211+n.
 */
#include "options/hotkey_entries.h"

namespace options {

QList<HotKeyEntry> hotKeyEntries(int slot)
{
    QList<HotKeyEntry> entries;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        entries.append({QStringLiteral("Ctrl+") + QLatin1Char(letter), static_cast<qint16>(letter)});
    for (int f = 1; f <= 16; ++f)
        entries.append({QStringLiteral("Ctrl+F%1 キー").arg(f), static_cast<qint16>(111 + f)});
    for (int f = 1; f <= 16; ++f)
        entries.append({QStringLiteral("Shift+F%1 キー").arg(f), static_cast<qint16>(211 + f)});
    // "無し" stores 0, which hotKeysClash treats as no key.
    if (slot != kExitSlot)
        entries.append({QStringLiteral("無し"), 0});
    return entries;
}

} // namespace options

#include "hotkeys/hotkey_number.h"

#include "platform/global_keys.h"

namespace hotkeys {

HotKeyCombo decodeHotKeyNumber(qint16 number)
{
    if (number == 0)
        return {};
    if (number >= 1 && number <= 90)
        return {QStringLiteral("Ctrl+") + QChar(char16_t(number)), platform::kModControl, number};
    if (number >= 200)
        return {QStringLiteral("Shift+F") + QString::number(number - 211), platform::kModShift, number - 100};
    // 91..199, and the negative numbers no editor writes: Ctrl with the number as virtual key,
    // which no key has, so registering them fails with a message naming the slot.
    return {QStringLiteral("Ctrl+F") + QString::number(number - 111), platform::kModControl, number};
}

} // namespace hotkeys

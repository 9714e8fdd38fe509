#pragma once
// The six hot-key slots: the atom name each key is registered under and the label that
// names the command in messages.

#include <QString>

namespace hotkeys {

constexpr int kSlotCount = 6;
constexpr int kQuitSlot = 5; // the key that cannot be switched off

inline QString atomName(int slot)
{
    return QStringLiteral("VBSHOTKEY") + QString::number(slot);
}

inline QString slotLabel(int slot)
{
    switch (slot) {
    case 0: return QStringLiteral("設定");
    case 1: return QStringLiteral("メールチェック");
    case 2: return QStringLiteral("ポップアップ");
    case 3: return QStringLiteral("メーラー1");
    case 4: return QStringLiteral("メーラー2");
    case 5: return QStringLiteral("終了");
    }
    return {};
}

} // namespace hotkeys

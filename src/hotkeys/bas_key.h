#pragma once
// The checker's six global hot keys: registration from the stored numbers, the failure
// messages, and the hook through which a pressed key reaches its command.
//
// The keys belong to the list window in the design; here they are grabs on the X root
// window, so no window is passed around.

#include "hotkeys/hotkey_commands.h"
#include "hotkeys/hotkey_slots.h"
#include "platform/atom_table.h"

#include <QString>

#include <array>

namespace platform {
class Dialogs;
class GlobalKeys;
} // namespace platform

namespace hotkeys {

class BasKey {
public:
    // `keys` and `dialogs` must outlive this object.
    BasKey(platform::GlobalKeys &keys, platform::Dialogs &dialogs, HotKeyCommands commands);
    ~BasKey();
    BasKey(const BasKey &) = delete;
    BasKey &operator=(const BasKey &) = delete;

    // Installs the hook: from now on registered keys reach WindowProc.
    void Hook();
    // Removes the hook; false when none was installed.
    bool Unhook();
    // A hot-key message: runs the command of the first slot registered under `id`.
    void WindowProc(qint32 id);

    // Registers one key under the atom of `atomName`, replacing the slot's earlier key.
    // False when the key could not be registered; the id stays stored until ClearHotKey.
    bool SetHotKey(int slot, const QString &atomName, unsigned modifiers, int virtualKey);
    void ClearHotKey(int slot);
    // 1: register all six keys from hotKeyNumbers, with the failure messages; 0: unregister all.
    void SetHotKeys(qint16 on);

    // Filled from the settings ("Hotkeynum0".."Hotkeynum5") before SetHotKeys(1).
    std::array<qint16, kSlotCount> hotKeyNumbers{113, 114, 115, 116, 117, 118};

    const std::array<qint32, kSlotCount> &hotKeyIds() const { return m_hotKeyIds; }
    int atomsInUse() const { return m_atoms.count(); }

private:
    void runSlot(int slot);
    void askToResetQuitKey();

    platform::GlobalKeys &m_keys;
    platform::Dialogs &m_dialogs;
    HotKeyCommands m_commands;
    platform::AtomTable m_atoms;
    std::array<qint32, kSlotCount> m_hotKeyIds{};
};

} // namespace hotkeys
